#include "options/CueSound.h"

#include "app/Resources.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

CueSound::CueSound() {
    LoadResources();
    for (const char* name : {"LEFT", "RIGHT", "ZEITNOT", "WINS"}) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        WaveImage cue =
            ReadWaveImage(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        if (cue.fault.isEmpty())
            cues_.insert(QLatin1String(name), cue);
        else
            qWarning("Sound %s cannot be played: %s", name, qUtf8Printable(cue.fault));
    }
    // Meets the sound server now rather than at the first cue.
    QMediaDevices::defaultAudioOutput();
}

CueSound::~CueSound() = default;

void CueSound::play(const QString& name) {
    const auto cue = cues_.constFind(name);
    if (cue == cues_.constEnd())
        return;
    // Looked up for every cue, so a change of the default output is followed.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    // The newest cue replaces one still sounding. A finished cue's sink is let
    // run dry, never stopped: a stop throws away what the sound server still
    // holds, which for a cue this short is all of it.
    sink_.reset();
    sounding_.close();
    sounding_.setData(cue->samples);
    sounding_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(output, cue->format);
    sink_->start(&sounding_);
}
