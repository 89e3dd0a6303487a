#pragma once

#include <QtGlobal>

class Program;

// Puts the clock into its ready state from the current settings: the time
// fields of the time and names dialog and the switches of the options window.
// Exactly -1 asks for a fresh log header, written only while logging is on.
void NewGameSetup(Program& program, qint16 bWriteHeader);
