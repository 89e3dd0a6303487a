#pragma once

#include "clock/Form1.h"
#include "clock/SideState.h"
#include "options/OptionsDialog.h"
#include "support/FakePlatform.h"
#include "support/MessageBoxAnswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <optional>

// A game on fake clocks, shown and active, played as the players and an
// on-time timer would play it.
class GameDriver {
public:
    GameDriver() {
        fake.program->start();
        QApplication::setActiveWindow(&form());
    }

    Program& program() { return *fake.program; }
    Form1& form() { return program().form1(); }
    GameState& state() { return program().state(); }
    QStringList& cues() { return fake.sound.played; }

    void setLogging(bool on) { program().options().CheckToLog->setChecked(on); }
    void setMuted(bool on) { program().options().CheckToMute->setChecked(on); }

    // Both clocks move on; no timer event comes, and nothing reads a clock
    // (so a reading's onRead may jump).
    void jump(qint64 ms) {
        fake.monotonic.advanceMs(ms);
        fake.wallClock.advanceMs(ms);
    }

    // Both clocks move on, and the running countdown's timer fires at each
    // tenth of its running time, on time.
    void pass(qint64 ms) {
        while (ms > 0) {
            const std::optional<Side> running = runningSide();
            if (!running) {
                jump(ms);
                return;
            }
            const Side s = *running;
            const qint64 due = form().side(s).countdown.msToNextTenth(fake.monotonic.elapsedMs());
            const qint64 step = std::min(ms, due);
            jump(step);
            ms -= step;
            if (step == due)
                tick(s);
        }
    }

    void tick(Side s) { s == Side::Left ? form().Timer1_Timer() : form().Timer2_Timer(); }

    std::optional<Side> runningSide() {
        for (Side s : {Side::Left, Side::Right})
            if (form().side(s).timer->isActive())
                return s;
        return std::nullopt;
    }

    FakeProgram fake;
};
