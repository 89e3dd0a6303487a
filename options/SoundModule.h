#pragma once

#include <QString>

class Program;

// Starts the named cue ("LEFT", "RIGHT", "ZEITNOT", "WINS") and returns at
// once. It does not look at the options: callers test CheckToMute first.
void PlayWavResource(Program& program, const QString& vName);
