// Runs the real main window for a minute of low time, with the real cues and
// every CPU busy, and reports how far the countdown lags behind the monotonic
// clock (next to what counting 100 ms timer events would give) and how long a
// push takes from its key event to the start of the other countdown, each push
// made while a low-time cue sounds.
//
// Usage: countdown_bench [busy threads]   (default: one per CPU)
#include "app/Program.h"
#include "app/SystemPlatform.h"
#include "clock/Form1.h"
#include "setup/Dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProperty>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr qint32 GameTenths = 600; // one minute a side: all of it low time
constexpr int Pushes = 40;

// Threads that keep every CPU busy until destroyed.
class BusyCpus {
public:
    explicit BusyCpus(int count) {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this] {
                volatile double x = 1.0;
                while (!stop_.load(std::memory_order_relaxed))
                    x = x * 1.0000001 + 1e-9;
            });
    }
    ~BusyCpus() {
        stop_ = true;
        for (std::thread& t : threads_)
            t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// Hands every cue to the real player, timing the call, and tells the bench
// when a low-time cue starts.
class WatchedSound : public SoundOutput {
public:
    explicit WatchedSound(SoundOutput& real) : real_(real) {}

    void play(const QString& name) override {
        QElapsedTimer call;
        call.start();
        real_.play(name);
        callMs.push_back(double(call.nsecsElapsed()) / 1e6);
        if (name == QLatin1String("ZEITNOT") && onZeitnot)
            onZeitnot();
    }

    std::vector<double> callMs; // one per cue asked for
    std::function<void()> onZeitnot;

private:
    SoundOutput& real_;
};

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1))];
}

// Presses Enter on the button, as a player at the keyboard would on the
// focused one.
void postEnter(QWidget* button) {
    QCoreApplication::postEvent(button,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(button,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}

class Bench : public QObject {
public:
    Bench(Program& program, WatchedSound& sound, unsigned busyThreads)
        : program_(program), form_(program.form1()), monotonic_(program.platform().monotonic),
          sound_(sound), busyThreads_(busyThreads) {
        clock_.start();
        for (Side s : {Side::Left, Side::Right}) {
            QTimer* timer = form_.side(s).timer;
            startWatch_.push_back(timer->bindableActive().addNotifier([this, s, timer] {
                if (timer->isActive())
                    countdownStarted(s);
            }));
        }
        connect(form_.Timer1, &QTimer::timeout, this, [this] { afterTick(); });
        sound_.onZeitnot = [this] { zeitnotStarted(); };
        // What a plain port would count: a 100 ms timer of Qt's default type.
        naiveTimer_.setInterval(100);
        connect(&naiveTimer_, &QTimer::timeout, this, [this] { ++naiveEvents_; });
        // The flag fall's box: its showing marks the fall, and it is answered at once.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show) {
            if (phase_ == Phase::Countdown)
                flagFell();
            QTimer::singleShot(0, box, &QMessageBox::accept);
        }
        return false;
    }

    void run() {
        // The right player starts the clock: the left minute runs down to its flag fall.
        phase_ = Phase::Countdown;
        push(form_.Command1, Side::Left, false);
    }

private:
    enum class Phase { Countdown, Pushes };

    void push(QWidget* button, Side starts, bool intoCue) {
        expected_ = starts;
        pushIntoCue_ = intoCue;
        keyAtNs_ = clock_.nsecsElapsed();
        postEnter(button);
    }

    void countdownStarted(Side s) {
        if (s != expected_ || keyAtNs_ < 0)
            return;
        if (pushIntoCue_)
            latenciesMs_.push_back(double(clock_.nsecsElapsed() - keyAtNs_) / 1e6);
        keyAtNs_ = -1;
        if (phase_ == Phase::Countdown) {
            startMs_ = monotonic_.elapsedMs();
            naiveTimer_.start();
        } else {
            awaitingCue_ = true;
        }
    }

    // The next push comes while this cue sounds (it lasts 163 ms).
    void zeitnotStarted() {
        if (phase_ != Phase::Pushes || !awaitingCue_)
            return;
        awaitingCue_ = false;
        QTimer::singleShot(intoCue_(random_), this, [this] { nextPush(); });
    }

    // Below 0 once the flag is due: the counter's lag then shows how late it fell.
    qint32 trueTenths(qint64 nowMs) const { return GameTenths - qint32((nowMs - startMs_) / 100); }

    void afterTick() {
        if (phase_ != Phase::Countdown || startMs_ < 0)
            return;
        const qint64 now = monotonic_.elapsedMs();
        ++tickEvents_;
        maxGapMs_ = std::max(maxGapMs_, now - std::max(previousTickMs_, startMs_));
        previousTickMs_ = now;
        maxLag_ = std::max(maxLag_, program_.state().LeftTenths - trueTenths(now));
    }

    void flagFell() {
        const qint64 now = monotonic_.elapsedMs();
        naiveTimer_.stop();
        std::printf("Countdown of %d tenths in low time, %u busy threads:\n", GameTenths,
                    busyThreads_);
        std::printf("  flag fell after %.3f s of running\n", double(now - startMs_) / 1000.0);
        std::printf("  counter lag behind the monotonic clock at the end: %d tenths "
                    "(at most %d at any timer event; longest gap between events %lld ms)\n",
                    program_.state().LeftTenths - trueTenths(now), maxLag_, maxGapMs_);
        const qint32 naive = GameTenths - naiveEvents_;
        std::printf("  a count of 100 ms timer events would show %d tenths left: lag %d tenths "
                    "(%d events)\n",
                    naive, naive - trueTenths(now), naiveEvents_);
        std::printf("  timer events of the countdown: %d\n", tickEvents_ + 1);
        phase_ = Phase::Pushes;
        QTimer::singleShot(0, this, [this] { startPushes(); });
    }

    void startPushes() {
        form_.CommReset_Click();
        pushesLeft_ = Pushes;
        // The starting push, then one into each low-time cue.
        push(form_.Command1, Side::Left, false);
    }

    void nextPush() {
        if (pushesLeft_-- == 0) {
            report();
            return;
        }
        QPushButton* button = form_.Command1->isEnabled() ? form_.Command1 : form_.Command2;
        push(button, button == form_.Command1 ? Side::Left : Side::Right, true);
    }

    void report() {
        std::printf("Push latency, key event to the other countdown's start, %zu pushes, each "
                    "%d-%d ms into a low-time cue:\n"
                    "  median %.3f ms, 95th percentile %.3f ms, max %.3f ms\n",
                    latenciesMs_.size(), intoCue_.a(), intoCue_.b(), percentile(latenciesMs_, 0.5),
                    percentile(latenciesMs_, 0.95), percentile(latenciesMs_, 1.0));
        std::printf("Cues asked for: %zu; starting one took median %.3f ms, max %.3f ms\n",
                    sound_.callMs.size(), percentile(sound_.callMs, 0.5),
                    percentile(sound_.callMs, 1.0));
        QCoreApplication::quit();
    }

    Program& program_;
    Form1& form_;
    MonotonicClock& monotonic_;
    WatchedSound& sound_;
    unsigned busyThreads_;
    QElapsedTimer clock_;
    std::vector<QPropertyNotifier> startWatch_;
    QTimer naiveTimer_;
    Phase phase_ = Phase::Countdown;
    Side expected_ = Side::Left;
    qint64 keyAtNs_ = -1;
    bool pushIntoCue_ = false;
    bool awaitingCue_ = false;
    qint64 startMs_ = -1;
    int naiveEvents_ = 0;
    int tickEvents_ = 0;
    qint64 previousTickMs_ = -1;
    qint64 maxGapMs_ = 0;
    qint32 maxLag_ = 0;
    int pushesLeft_ = 0;
    std::vector<double> latenciesMs_;
    std::mt19937 random_{2002};
    std::uniform_int_distribution<int> intoCue_{10, 120};
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const unsigned busy =
        argc > 1 ? unsigned(std::atoi(argv[1])) : std::max(1u, std::thread::hardware_concurrency());

    SystemPlatform system;
    Platform& real = system.platform();
    WatchedSound sound(real.sound);
    Platform platform{real.wallClock, real.monotonic,  sound,
                      real.browser,   real.programEnd, real.logDirectory};
    Program program(platform);
    program.start();
    program.dialog().Text2->setText(QStringLiteral("1"));
    program.dialog().Text4->setText(QStringLiteral("1"));
    program.form1().CommReset_Click();

    BusyCpus cpus{int(busy)};
    Bench bench(program, sound, busy);
    QTimer::singleShot(500, &bench, [&bench] { bench.run(); });
    return QApplication::exec();
}
