#pragma once

#include "options/WaveImage.h"

#include <memory>

// Plays cues through the sound server on a thread of its own, the only
// thread that ever calls the sound library: a sound server that is slow,
// hung or gone can hold up only that thread, never the caller's.
//
// A new cue cuts off one still sounding. While no server answers, a cue is
// dropped rather than kept for later, and the player looks for a server
// again and again, so cues come back once one is there, however long it
// was away. Each time the server cannot be had, one line goes to standard
// error.
class CuePlayer {
public:
    CuePlayer();
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Returns at once, from any thread.
    void play(const WaveImage& cue);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};
