#pragma once

#include "options/WaveImage.h"

#include <QBuffer>
#include <QObject>
#include <memory>

class QAudioSink;

// Plays one cue at a time on the thread it lives in.
class CuePlayer : public QObject {
    Q_OBJECT
public:
    CuePlayer();
    ~CuePlayer() override;
    void play(const WaveImage& cue);

private:
    QBuffer sounding_; // the samples of the cue now playing
    std::unique_ptr<QAudioSink> sink_;
};
