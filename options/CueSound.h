#pragma once

#include "app/Platform.h"
#include "options/CuePlayer.h"
#include "options/WaveImage.h"

#include <QHash>

// The four cues, read once from the program's resources so that each starts
// without delay, and played by a CuePlayer: playing never waits, whatever
// the sound server does.
class CueSound : public SoundOutput {
public:
    CueSound();
    void play(const QString& name) override;

private:
    QHash<QString, WaveImage> cues_;
    CuePlayer player_;
};
