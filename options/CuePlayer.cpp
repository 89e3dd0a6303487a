#include "options/CuePlayer.h"

#include <QAudioSink>
#include <QMediaDevices>

CuePlayer::CuePlayer() = default;

CuePlayer::~CuePlayer() = default;

void CuePlayer::play(const WaveImage& cue) {
    // Looked up for every cue, so a change of the default output is followed.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    // The newest cue replaces one still sounding. A finished cue's sink is let
    // run dry, never stopped: a stop throws away what the sound server still
    // holds, which for a cue this short is all of it.
    sink_.reset();
    sounding_.close();
    sounding_.setData(cue.samples);
    sounding_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(output, cue.format);
    sink_->start(&sounding_);
}
