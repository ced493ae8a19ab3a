// screen_open: a screen change as the user makes it, on the sample disc: from
// the opener's click to the end of the new screen's first complete paint
// (its widgets built, its artwork and text drawn, its narration bar set up),
// against painting a prepared 640 by 480 picture of the same screen into a
// window of the same size. Each kind of screen is measured on its own; the
// target is the worst of their ratios, and every screen's ratio is listed.
// Beside them: each screen's first opening (<Class>_first_ms, painting its
// artwork) and its first opening in a later run (<Class>_kept_ms, the
// artwork read back from the state directory), and <Class>_bare_widgets: the
// ratio of a window with the same number of plain widgets, shown and painted
// over the prepared picture, the floor of a screen built of one widget per
// control.
#include "ratio.h"

#include "app/program.h"
#include "app/service_screen.h"
#include "games/puzzle.h"
#include "games/quiz.h"
#include "menus/main_menu.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/mpv_player.h"
#include "platform/screen_stack.h"
#include "readers/topic_reader.h"
#include "shared/screens.h"
#include "skin/skin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 21;

platform::Screen* active() { return platform::screenStack().activeScreen(); }

void clickOn(platform::Screen* screen, const char* control) {
    QWidget* c = screen->findChild<QWidget*>(QString::fromLatin1(control));
    if (!c) throw std::runtime_error(std::string("no control ") + control + " on " +
                                     screen->className().toStdString());
    platform::clickControl(c);
}

// Everything a screen change finds in place in the program: the fonts, the
// service screen with its start-up tables and player, the main menu.
// An error dialog on the way spoils the measurement: it is kept to be reported.
struct Errors final : platform::ErrorPresenter {
    void present(const QString&, const QString& message) override {
        if (first.isEmpty()) first = message;
    }
    QString first;
};

struct Program {
    QTemporaryDir state;
    Errors errors;
    menus::TForm1* menu = nullptr;

    Program() {
        platform::setStateDir(state.path().toStdString());
        platform::setDiscRoot(TAVENOR_SAMPLE_DISC);
        platform::setErrorPresenter(&errors);
        platform::registerFonts(app::titleFontFiles());
        platform::MpvOptions options;
        options.nullAudio = true;
        options.nullVideo = true;
        shared::createScreen<app::ServiceScreen>(std::make_unique<platform::MpvPlayer>(options),
                                                 app::ServiceOptions{.backdrop = false});
        menu = shared::createScreen<menus::TForm1>();
        menu->showScreen();
        if (!QTest::qWaitForWindowExposed(menu)) throw std::runtime_error("the main menu was never shown");
    }
};

Program& program() {
    static Program p;
    return p;
}

// Leaves every screen above the main menu by its exit, as the user would.
void backToMenu() {
    Program& p = program();
    for (int guard = 0; active() && active() != p.menu && guard < 8; ++guard) {
        shared::exitScreen(active());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Counts the paints that reach a window or its controls.
class PaintWatch : public QObject {
public:
    explicit PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    // Before each measured change: a new window may take the place of one gone.
    void reset() { painted_.clear(); }
    int paintsOf(QWidget* top) const { return top && painted_.count(top) ? painted_.at(top) : 0; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) ++painted_[static_cast<QWidget*>(o)->window()];
        return false;
    }

private:
    std::map<QWidget*, int> painted_;
};

struct ScreenCase {
    const char* name;
    // Untimed: brings the opener to the front.
    std::function<void()> reach;
    // Timed: what the opener's click does.
    std::function<void()> open;
};

std::vector<ScreenCase> cases() {
    auto menuClick = [](const char* control) { return [control] { clickOn(program().menu, control); }; };
    auto activeClick = [](const char* control) { return [control] { clickOn(active(), control); }; };
    return {
        {"TForm1", {}, [] {
             // The main menu as start-up hands it over: created, shown, painted.
             shared::showOpened(shared::createScreen<menus::TForm1>());
         }},
        {"Tform17", {}, menuClick("Img1")},
        {"Tform21", {}, menuClick("Img7")},
        {"Tform16", {}, menuClick("Img4")},
        {"Tform55", {}, menuClick("Img11")},
        {"TForm2", {}, menuClick("Img5")},
        {"Tform26", {}, [] {
             shared::state.groupSelector = 11;
             shared::openScreen<readers::Tform26>(active());
         }},
        {"Tform24", menuClick("Img6"), activeClick("Img6")},
        {"Tform35", menuClick("Img6"), activeClick("Img1")},
        {"Tform34", menuClick("Img6"), activeClick("Img2")},
        {"Tform37", menuClick("Img9"), activeClick("Img2")},
        {"Tform49", menuClick("Img9"), activeClick("Img4")},
    };
}

// The least a screen change could cost: a prepared picture of the screen
// painted into a window of its size.
class PreparedPicture final : public QWidget {
public:
    explicit PreparedPicture(QImage image) : image_(std::move(image)) {
        setWindowFlag(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(640, 480);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), image_);
    }

private:
    QImage image_;
};

// The widgets of an opened screen, as plain widgets of the same sizes,
// places, nesting and visibility: what Qt itself needs to build, show and
// paint them with nothing to draw, whatever the screen does.
struct WidgetShape {
    int parent;  // index of the parent's shape; -1: the window
    QRect geometry;
    bool hidden;
};

void collectShapes(const QWidget* widget, int parent, std::vector<WidgetShape>& shapes) {
    for (QObject* o : widget->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow()) continue;
        shapes.push_back({parent, child->geometry(), child->isHidden()});
        collectShapes(child, int(shapes.size()) - 1, shapes);
    }
}

std::vector<WidgetShape> shapesOf(const QWidget* window) {
    std::vector<WidgetShape> shapes;
    collectShapes(window, -1, shapes);
    return shapes;
}

// A new window is painted once the window system has exposed it: the first
// paint is the one that follows, whatever the screen did before.
bool untilPainted(QWidget* window, const PaintWatch& watch) {
    QElapsedTimer waited;
    waited.start();
    while (watch.paintsOf(window) == 0) {
        if (waited.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// The timed part of an opening: the click and the new screen's first paint.
// Apart from the untimed way there and back, so that a profiler can tell
// them apart.
[[gnu::noinline]] void clickAndPaint(const ScreenCase& c, PaintWatch& watch) {
    platform::Screen* opener = active();
    c.open();
    platform::Screen* opened = active();
    if (opened == opener || !opened || opened->className() != QLatin1String(c.name))
        throw std::runtime_error(std::string(c.name) + " did not open");
    if (!untilPainted(opened, watch)) throw std::runtime_error(std::string(c.name) + " was not painted");
}

// One opening, from the click to the end of the first paint, in nanoseconds.
[[gnu::always_inline]] inline double openOnce(const ScreenCase& c, PaintWatch& watch) {
    backToMenu();
    if (c.reach) c.reach();
    watch.reset();
    QElapsedTimer t;
    t.start();
    clickAndPaint(c, watch);
    const double ns = double(t.nsecsElapsed());
    if (!program().errors.first.isEmpty())
        throw std::runtime_error("error dialog: " + program().errors.first.toStdString());
    return ns;
}

// The first opening of a class in the run, which also paints its artwork.
// Apart from the others, so that a profiler can leave it out.
[[gnu::noinline]] double firstOpen(const ScreenCase& c, QImage* picture, std::vector<WidgetShape>* shapes,
                                   PaintWatch& watch) {
    const double ns = openOnce(c, watch);
    *picture = active()->grab().toImage();
    *shapes = shapesOf(active());
    return ns;
}

[[gnu::noinline]] double againOpen(const ScreenCase& c, PaintWatch& watch) { return openOnce(c, watch); }

// One screen's open time in nanoseconds (median of kRounds openings after
// the first) and a picture of it.
double timeOpen(const ScreenCase& c, QImage* picture, std::vector<WidgetShape>* shapes, double* first,
                PaintWatch& watch) {
    *first = firstOpen(c, picture, shapes, watch);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) times.push_back(againOpen(c, watch));
    backToMenu();
    return tavenor::bench::median(times);
}

// The same way into a window of the same size, with nothing to build; with
// shapes, the screen's widgets are made as plain widgets over the picture:
// the least a screen whose every control is a widget can cost.
double timePicture(const QImage& picture, PaintWatch& watch, const std::vector<WidgetShape>& shapes = {}) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        watch.reset();
        QElapsedTimer t;
        t.start();
        auto window = std::make_unique<PreparedPicture>(picture);
        std::vector<QWidget*> made;
        made.reserve(shapes.size());
        for (const WidgetShape& shape : shapes) {
            auto* w = new QWidget(shape.parent < 0 ? window.get() : made[std::size_t(shape.parent)]);
            w->setGeometry(shape.geometry);
            if (shape.hidden) w->hide();
            made.push_back(w);
        }
        window->show();
        if (!untilPainted(window.get(), watch)) throw std::runtime_error("the prepared picture was not painted");
        times.push_back(double(t.nsecsElapsed()));
        window.reset();
        QCoreApplication::processEvents();
    }
    return tavenor::bench::median(times);
}

void screenOpen(benchmark::State& state) {
    for (auto _ : state) {
        try {
            program();
            PaintWatch watch;
            double worst = 0;
            // TAVENOR_SCREEN_OPEN=Tform17,TForm1 measures only those (for a profiler).
            const QStringList only =
                qEnvironmentVariable("TAVENOR_SCREEN_OPEN").split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const ScreenCase& c : cases()) {
                if (!only.isEmpty() && !only.contains(QLatin1String(c.name))) continue;
                QImage picture;
                std::vector<WidgetShape> shapes;
                double first = 0;
                const double open = timeOpen(c, &picture, &shapes, &first, watch);
                const double base = timePicture(picture, watch);
                const double ratio = open / base;
                state.counters[c.name] = ratio;
                // Beside each ratio, the ratio its widgets alone would give.
                state.counters[std::string(c.name) + "_widgets"] = double(shapes.size());
                state.counters[std::string(c.name) + "_bare_widgets"] = timePicture(picture, watch, shapes) / base;
                state.counters[std::string(c.name) + "_ms"] = open / 1e6;
                state.counters[std::string(c.name) + "_first_ms"] = first / 1e6;
                worst = std::max(worst, ratio);
            }
            // The first openings of a later run: the artwork this run painted
            // kept and read back, none of it in memory.
            skin::keepPictures();
            skin::clearCache();
            for (const ScreenCase& c : cases()) {
                if (!only.isEmpty() && !only.contains(QLatin1String(c.name))) continue;
                state.counters[std::string(c.name) + "_kept_ms"] = openOnce(c, watch) / 1e6;
                backToMenu();
            }
            state.counters["ratio"] = worst;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

const bool registered = [] {
    tavenor::bench::registerMeasured("screen_open", 3.0, screenOpen);
    return true;
}();

}  // namespace
