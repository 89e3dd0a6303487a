/*
 * Hands a cue's name straight to the platform's sound player.
 */
#include "options/SoundModule.h"

#include "app/Program.h"

void PlayWavResource(Program& program, const QString& vName) {
    program.platform().sound.play(vName);
}
