#include "options/CueSound.h"

#include "options/CuePlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>

CueSound::CueSound() : player_(new CuePlayer) {
    for (const char* name : {"LEFT", "RIGHT", "ZEITNOT", "WINS"}) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        WaveImage cue =
            readWaveImage(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        if (cue.fault.isEmpty())
            cues_.insert(QLatin1String(name), cue);
        else
            qWarning("Sound %s cannot be played: %s", name, qUtf8Printable(cue.fault));
    }
    // Meets the sound server now rather than at the first cue.
    QMediaDevices::defaultAudioOutput();
    player_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, player_, &QObject::deleteLater);
    thread_.start();
}

CueSound::~CueSound() {
    thread_.quit();
    thread_.wait();
}

void CueSound::play(const QString& name) {
    const auto cue = cues_.constFind(name);
    if (cue == cues_.constEnd())
        return;
    QMetaObject::invokeMethod(
        player_, [player = player_, image = *cue] { player->play(image); }, Qt::QueuedConnection);
}
