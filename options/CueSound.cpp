/*
 * Reads the cues into a table keyed by name at construction, so that playing is only a lookup; an
 * unknown name is silently ignored.
 */
#include "options/CueSound.h"

#include <QFile>

CueSound::CueSound() {
    for (const char* name : {"LEFT", "RIGHT", "ZEITNOT", "WINS"}) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        // A file that cannot be opened is passed on as empty bytes.
        WaveImage cue =
            readWaveImage(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        if (cue.fault.isEmpty())
            cues_.insert(QLatin1String(name), cue);
        else
            qWarning("Sound %s cannot be played: %s", name, qUtf8Printable(cue.fault));
    }
}

void CueSound::play(const QString& name) {
    const auto cue = cues_.constFind(name);
    if (cue != cues_.constEnd())
        player_.play(*cue);
}
