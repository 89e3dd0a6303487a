#include "options/CueSound.h"

#include "app/Resources.h"

#include <QUrl>

CueSound::CueSound() {
    LoadResources();
    for (const char* name : {"LEFT", "RIGHT", "ZEITNOT", "WINS"}) {
        auto effect = std::make_shared<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name))));
        cues_.insert(QLatin1String(name), effect);
    }
}

void CueSound::play(const QString& name) {
    const auto cue = cues_.constFind(name);
    if (cue == cues_.constEnd())
        return;
    for (const auto& other : std::as_const(cues_))
        if (other != *cue)
            other->stop();
    (*cue)->play();
}
