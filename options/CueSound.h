#pragma once

#include "app/Platform.h"
#include "options/WaveImage.h"

#include <QBuffer>
#include <QHash>
#include <memory>

class QAudioSink;

// The four cues, read once from the program's resources so that each starts
// without delay. Playing never waits; a new cue cuts off one still sounding.
// Without an audio output nothing is heard and nothing waits.
class CueSound : public SoundOutput {
public:
    CueSound();
    ~CueSound() override;
    void play(const QString& name) override;

private:
    QHash<QString, WaveImage> cues_;
    QBuffer sounding_; // the samples of the cue now playing
    std::unique_ptr<QAudioSink> sink_;
};
