#pragma once

#include "app/Platform.h"
#include "options/WaveImage.h"

#include <QHash>
#include <QThread>

class CuePlayer;

// The four cues, read once from the program's resources so that each starts
// without delay. Playing never waits: the cues are handed to a thread of their
// own, so a slow or hanging sound server cannot hold the clock's event loop.
// A new cue cuts off one still sounding. Without an audio output nothing is
// heard and nothing waits.
class CueSound : public SoundOutput {
public:
    CueSound();
    ~CueSound() override;
    void play(const QString& name) override;

private:
    QHash<QString, WaveImage> cues_;
    QThread thread_;
    CuePlayer* player_; // lives in thread_
};
