// The monkey: a seeded run of random clicks, moves, drags, key presses,
// close requests and clock steps over whatever screen is in front, on the
// full sample disc, from the main menu onward. Whatever the user can reach
// by chance, the monkey reaches too. It fails on a crash (the sanitizer
// build catches memory faults), on more than one error dialog for one
// event, and on an event loop that stops answering (a watchdog thread ends
// the process with the seed and the last events). A failing run prints its
// seed and its last events; TAVENOR_MONKEY_SEED and TAVENOR_MONKEY_EVENTS
// repeat or lengthen it (scripts/monkey sets them).
#include "tour_fixture.h"

#include "platform/screen_stack.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    return std::strtoull(value, nullptr, 10);
}

// What the monkey did last, for the report of a failing run; shared with
// the watchdog thread.
class EventLog {
public:
    void add(std::string what) {
        std::lock_guard lock(mutex_);
        last_.push_back(std::move(what));
        if (last_.size() > kKept) last_.pop_front();
        ++count_;
    }
    std::uint64_t count() const { return count_.load(); }
    std::string tail() const {
        std::lock_guard lock(mutex_);
        std::string out;
        for (const auto& e : last_) out += "  " + e + "\n";
        return out;
    }

private:
    static constexpr std::size_t kKept = 40;
    mutable std::mutex mutex_;
    std::deque<std::string> last_;
    std::atomic<std::uint64_t> count_{0};
};

// Ends the process when the event loop has not finished an event for
// limit of real time: a hang shows as a report, never as a stuck CI job.
class Watchdog {
public:
    Watchdog(const EventLog& log, std::uint64_t seed, std::chrono::seconds limit)
        : thread_([this, &log, seed, limit] {
              std::uint64_t seen = log.count();
              auto since = std::chrono::steady_clock::now();
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  if (log.count() != seen) {
                      seen = log.count();
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > limit) {
                      std::fprintf(stderr, "monkey: no answer for %lld s (seed %llu); last events:\n%s",
                                   static_cast<long long>(limit.count()), static_cast<unsigned long long>(seed),
                                   log.tail().c_str());
                      std::fflush(stderr);
                      std::_Exit(3);
                  }
              }
          }) {}
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

class MonkeyTest : public tour::TourTest {
protected:
    void SetUp() override {
        tour::TourTest::SetUp();
        seed_ = envNumber("TAVENOR_MONKEY_SEED", 20261224);
        events_ = envNumber("TAVENOR_MONKEY_EVENTS", 3000);
        rng_.seed(seed_);
        // The main menu's exit would end the run: the monkey stays.
        shared::screenHooks().endProgram = [this] { log_.add("(the program's end asked for)"); };
    }

    void TearDown() override {
        std::fprintf(stderr, "monkey: seed %llu, %llu events, %zu error dialogs; events by screen:\n",
                     static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(log_.count()),
                     errorsSeen_.size() + errors.shown.size());
        for (const auto& [name, n] : perScreen_) std::fprintf(stderr, "  %-10s %d\n", name.c_str(), n);
        if (HasFailure())
            std::fprintf(stderr, "monkey: failed with seed %llu; last events:\n%s",
                         static_cast<unsigned long long>(seed_), log_.tail().c_str());
        tour::TourTest::TearDown();
    }

    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A visible control of the screen (some strips lie beyond the window's
    // edge and only their window-side part counts), or the screen itself.
    QWidget* someTarget(QWidget* screen) {
        std::vector<QWidget*> visible;
        for (QWidget* w : screen->findChildren<QWidget*>())
            if (w->isVisible() && !onScreen(w).isEmpty()) visible.push_back(w);
        if (visible.empty() || below(4) == 0) return screen;
        return visible[std::size_t(below(int(visible.size())))];
    }
    // The part of w inside its window, in w's own coordinates.
    static QRect onScreen(QWidget* w) {
        QWidget* top = w->window();
        const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
        return inTop.intersected(top->rect()).translated(-inTop.topLeft());
    }
    QPoint somePoint(QWidget* w) {
        const QRect r = onScreen(w);
        return QPoint(r.left() + below(r.width()), r.top() + below(r.height()));
    }

    static std::string describe(QWidget* w, QPoint p) {
        return (w->objectName().isEmpty() ? std::string("(unnamed)") : w->objectName().toStdString()) + " at " +
               std::to_string(p.x()) + "," + std::to_string(p.y());
    }

    // One random event on screen; returns false when the screen went away
    // under it (a modal dialog that closed).
    void step(platform::Screen* screen) {
        const std::string where = screen->className().toStdString();
        ++perScreen_[where];
        const std::size_t errorsBefore = errors.shown.size();
        const int kind = below(100);
        std::string what;
        // A mouse action on a random control, at a random point of it.
        const auto pointed = [&](const char* verb, const std::function<void(QWidget*, QPoint)>& act) {
            QWidget* w = someTarget(screen);
            const QPoint p = somePoint(w);
            what = std::string(verb) + " " + describe(w, p);
            log_.add(where + ": " + what);
            act(w, p);
        };
        try {
            if (kind < 38) {
                pointed("click", [](QWidget* w, QPoint p) { ui::click(w, p); });
            } else if (kind < 58) {
                pointed("move", [](QWidget* w, QPoint p) { ui::moveOver(w, p); });
            } else if (kind < 63) {
                QWidget* w = someTarget(screen);
                const QPoint a = somePoint(w);
                const QPoint b = somePoint(screen);
                what = "drag " + describe(w, a) + " to " + std::to_string(b.x()) + "," + std::to_string(b.y());
                log_.add(where + ": " + what);
                ui::press(w, a);
                if (screen->isVisible()) ui::moveOver(screen, b);
                if (screen->isVisible()) ui::release(screen, b);
            } else if (kind < 66) {
                pointed("double click", [this, screen](QWidget* w, QPoint p) { doubleClickAsUser(screen, w, p); });
            } else if (kind < 84) {
                static const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left,   Qt::Key_Right,
                                               Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape, Qt::Key_Backspace,
                                               Qt::Key_Delete, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home,
                                               Qt::Key_End,    Qt::Key_Space,    Qt::Key_Tab};
                const Qt::Key key = keys[below(int(std::size(keys)))];
                what = "key " + std::to_string(int(key));
                log_.add(where + ": " + what);
                ui::pressKey(screen, key);
            } else if (kind < 90) {
                // Arabic letters as the standard keyboard gives them, a digit
                // or a Latin letter (the word game tells the user to switch).
                static const char16_t letters[] = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءآأإةىئؤ0123456789ae";
                const QString text{QChar(letters[below(int(std::size(letters)) - 1)])};
                what = "type U+" + QString::number(text.at(0).unicode(), 16).toStdString();
                log_.add(where + ": " + what);
                ui::typeText(screen, text);
            } else if (kind < 92) {
                what = "close request";
                log_.add(where + ": " + what);
                QCloseEvent close;
                QCoreApplication::sendEvent(screen, &close);
                ui::processDeferredDeletes();
            } else {
                const int ms = below(4) == 0 ? 1000 + below(20000) : 10 + below(1000);
                what = "clock +" + std::to_string(ms) + " ms";
                log_.add(where + ": " + what);
                // In steps, as the timers would fire, with libmpv's reports
                // taken in between.
                for (int t = 0; t < ms; t += 100) {
                    advance(std::min(100, ms - t));
                    QCoreApplication::processEvents();
                }
            }
        } catch (const ui::ControlMissing&) {
            // The control went away between choosing and acting: no event.
        }
        // What led to a dialog is kept for the summary: a dialog the monkey
        // allows may still point at a way through the title worth a look.
        if (errors.shown.size() > errorsBefore)
            dialogTrails_.push_back({errors.shown.back().message.toStdString(), log_.tail()});
        if (errors.shown.size() > errorsBefore + 1)
            ADD_FAILURE() << errors.shown.size() - errorsBefore << " error dialogs for one event (" << where << ": "
                          << what << "), the last: " << lastError();
    }

    // A double click whose first click brings another screen up: the
    // second click would land on the screen in front, where the window
    // system delivers it, not on the covered control (sent there, it
    // opened the same screen a second time under the first one's feet).
    // What still comes for the covered window is dropped.
    class CoveredWindowFilter final : public QObject {
    public:
        CoveredWindowFilter(QObject* window, platform::Screen* screen) : window_(window), screen_(screen) {
            qApp->installEventFilter(this);
        }
        ~CoveredWindowFilter() override { qApp->removeEventFilter(this); }

    protected:
        bool eventFilter(QObject* o, QEvent* e) override {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return o == window_ && platform::screenStack().activeScreen() != screen_;
            default:
                return false;
            }
        }

    private:
        QObject* window_;
        QPointer<platform::Screen> screen_;
    };

    void doubleClickAsUser(platform::Screen* screen, QWidget* w, QPoint p) {
        CoveredWindowFilter filter(w->window()->windowHandle(), screen);
        ui::doubleClick(w, p);
    }

    // Inside a modal dialog's own loop: the monkey goes on there, and
    // releases the dialog itself should chance not close it.
    void runModal(platform::Screen* dialog) {
        log_.add("modal " + dialog->className().toStdString());
        QPointer<platform::Screen> alive(dialog);
        for (int i = 0; i < 30 && remaining_ > 0 && alive && alive->isVisible() && !alive->isReleased(); ++i) {
            --remaining_;
            step(alive);
        }
        if (alive && !alive->isReleased() && alive->isVisible()) alive->release();
    }

    void run() {
        platform::screenStack().setModalHook([this](platform::Screen* dialog) { runModal(dialog); });
        Watchdog watchdog(log_, seed_, std::chrono::seconds(envNumber("TAVENOR_MONKEY_HANG_SECONDS", 30)));
        remaining_ = events_;
        runTour(
            [this] {
                while (remaining_ > 0 && !HasFatalFailure()) {
                    --remaining_;
                    platform::Screen* screen = active();
                    if (!screen || !screen->isVisible()) {
                        ADD_FAILURE() << "no screen in front";
                        break;
                    }
                    step(screen);
                }
                // Back to the main menu for the run's end: every screen
                // above it leaves by its own exit, as a close request.
                for (int i = 0; i < 50 && active() && active() != menu(); ++i) {
                    QCloseEvent close;
                    QCoreApplication::sendEvent(active(), &close);
                    ui::processDeferredDeletes();
                    if (active() && active() != menu() && !active()->isReleased()) active()->release();
                    ui::processDeferredDeletes();
                }
                shared::screenHooks().endProgram = {};
                // The run's own errors are the monkey's verdict, not the tour's.
                errorsSeen_ = errors.shown;
                errors.shown.clear();
            },
            int(envNumber("TAVENOR_MONKEY_BUDGET_MS", 600000)));
        for (const auto& [message, trail] : dialogTrails_)
            std::fprintf(stderr, "monkey: error dialog: %s; the events before it:\n%s", message.c_str(), trail.c_str());
    }

    std::uint64_t seed_ = 0;
    std::uint64_t events_ = 0;
    std::uint64_t remaining_ = 0;
    std::mt19937_64 rng_;
    EventLog log_;
    std::map<std::string, int> perScreen_;
    std::vector<ui::RecordingErrorPresenter::Shown> errorsSeen_;
    struct DialogTrail {
        std::string message;
        std::string events;
    };
    std::vector<DialogTrail> dialogTrails_;
};

TEST_F(MonkeyTest, SeededRandomInputOverEveryReachableScreen) { run(); }

}  // namespace
