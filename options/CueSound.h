#pragma once

#include "app/Platform.h"

#include <QHash>
#include <QSoundEffect>
#include <memory>

// The four cues, loaded once from the program's resources so that each starts
// without delay. Playing never waits; a new cue cuts off one still sounding.
class CueSound : public SoundOutput {
public:
    CueSound();
    void play(const QString& name) override;

private:
    QHash<QString, std::shared_ptr<QSoundEffect>> cues_;
};
