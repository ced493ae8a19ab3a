#include "app/program.h"

#include "app/intro_screen.h"
#include "app/service_screen.h"
#include "shared/screens.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/mpv_library.h"
#include "platform/mpv_player.h"
#include "platform/scale.h"
#include "platform/screen_stack.h"
#include "platform/timer.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <utility>
#include <system_error>

namespace app {

namespace {

std::unique_ptr<platform::MediaPlayer> realPlayer() { return std::make_unique<platform::MpvPlayer>(); }

void printTo(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

bool useDisc(const Options& options) {
    if (!options.disc) return true;
    std::error_code ec;
    if (!std::filesystem::is_directory(*options.disc, ec)) {
        printTo(stderr, QStringLiteral("tavenor: the disc folder '%1' does not exist\n")
                            .arg(QString::fromStdString(options.disc->string())));
        return false;
    }
    platform::setDiscRoot(*options.disc);
    return true;
}

// Runs a call once the watched window has painted for the first time: the
// paint itself runs first.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> call) : QObject(window), call_(std::move(call)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && call_) {
            QMetaObject::invokeMethod(this, std::exchange(call_, nullptr), Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> call_;
};

// --quit-after-first-paint: prints the monotonic time of the main menu's
// first paint (the startup benchmark compares it with the time it started
// the process) and ends the run.
void printFirstPaintAndQuit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    shared::endProgram();
}

// Every screen still alive, the service screen last: it owns the player the
// others may still hold open.
void destroyScreens() {
    platform::screenStack().reset();
    std::vector<QPointer<platform::Screen>> screens, service;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* s = dynamic_cast<platform::Screen*>(w))
            (dynamic_cast<ServiceScreen*>(s) ? service : screens).emplace_back(s);
    }
    for (auto& s : screens) delete s.data();
    for (auto& s : service) delete s.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

const std::vector<std::string>& titleFontFiles() {
    static const std::vector<std::string> files = {"dera01.fon", "read02.fon", "zere09.fon", "dera01.ttf",
                                                   "dera01b.ttf"};
    return files;
}

int runProgram(QApplication& app, const Options& options, const ProgramParts& parts) {
    if (!useDisc(options)) return 2;
    // Error dialogs may be the only window left for a moment; closing one
    // must not end the run, only the main menu's exit does.
    app.setQuitOnLastWindowClosed(false);
    const auto makePlayer = parts.makePlayer ? parts.makePlayer : realPlayer;

    // A font that is missing or that cannot be loaded is passed over, and
    // said once: without its own face every glyph text would be drawn as
    // nonsense in a substitute. Said from the running loop, so that the
    // start-up goes on beneath the dialog.
    std::vector<std::string> notLoaded;
    platform::registerFonts(titleFontFiles(), &notLoaded);
    if (!notLoaded.empty()) {
        QString names;
        for (const auto& name : notLoaded)
            names += (names.isEmpty() ? "" : ", ") + QString::fromStdString(name);
        const QString message =
            QStringLiteral("Cannot open font file %1: the texts of the title cannot be shown in their own letters")
                .arg(names);
        QMetaObject::invokeMethod(&app, [message] { platform::reportError(message); }, Qt::QueuedConnection);
    }
    // Without the intro the run starts where the intro would hand over.
    IntroScreen* intro = options.noIntro ? nullptr : shared::createScreen<IntroScreen>(makePlayer());
    platform::Screen* menu = parts.createMainMenu ? parts.createMainMenu() : nullptr;
    if (menu) {
        // The media library is opened once the menu is up, not before it.
        new AfterFirstPaint(menu, [quit = options.quitAfterFirstPaint] {
            platform::preloadMpv();
            if (quit) printFirstPaintAndQuit();
        });
    }
    shared::createScreen<ServiceScreen>(makePlayer(), ServiceOptions{.backdrop = !options.windowed});
    if (intro)
        intro->showScreen();
    else if (menu)
        shared::showOpened(menu);

    platform::Timer quitTimer(options.quitAfterMs.value_or(0));
    quitTimer.setOnTick([&quitTimer] {
        quitTimer.stop();
        shared::endProgram();
    });
    if (options.quitAfterMs) quitTimer.start();
    const int status = app.exec();
    quitTimer.stop();

    destroyScreens();
    platform::unregisterFonts();
    platform::finishMpvPreload();
    return status;
}

int programMain(int argc, char** argv, const ProgramParts& parts) {
    switch (earlyRequest(argc, argv)) {
    case EarlyRequest::Help: printTo(stdout, helpText()); return 0;
    case EarlyRequest::Version: printTo(stdout, versionText()); return 0;
    case EarlyRequest::None: break;
    }
    platform::prepareScale(earlyScale(argc, argv));
    QApplication app(argc, argv);
    platform::snapPointerToDesignPixels();
    QApplication::setApplicationName(QStringLiteral("tavenor"));
    QApplication::setApplicationVersion(QStringLiteral(TAVENOR_VERSION));
    const ParsedOptions parsed = parseOptions(QApplication::arguments().mid(1));
    if (!parsed.ok()) {
        printTo(stderr, QStringLiteral("tavenor: %1\nTry 'tavenor --help'.\n").arg(parsed.error));
        return 2;
    }
    Options options = parsed.options;
    if (!options.disc) {
        std::error_code ec;
        options.disc = defaultDiscRoot(std::filesystem::current_path(ec),
                                       QApplication::applicationDirPath().toStdString());
    }
    try {
        return runProgram(app, options, parts);
    } catch (const std::exception& e) {
        printTo(stderr, QStringLiteral("tavenor: %1\n").arg(QString::fromUtf8(e.what())));
        return 1;
    }
}

}  // namespace app
