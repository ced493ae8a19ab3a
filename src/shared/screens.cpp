#include "shared/screens.h"

#include "platform/desktop.h"
#include "platform/guard.h"
#include "platform/media_player.h"
#include "platform/screen_stack.h"

#include <QCoreApplication>
#include <QPointer>

namespace shared {

namespace {
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
}  // namespace

void placeScreen(QWidget* screen) {
    screen->setWindowTitle(QString::fromLatin1(platform::kProductCaption));
    screen->setWindowState(Qt::WindowNoState);
    screen->resize(kClientWidth, kClientHeight);
    const QSize desktop = platform::desktopSize();
    // Division truncates toward zero, as the placement always did; negative
    // edges stay.
    screen->move((desktop.width() - screen->width()) / 2,
                 (desktop.height() - screen->height()) / 2);
}

QPointer<platform::Screen>& screenSlot(const QString& className) {
    return state.screenSlots[className];
}

ScreenHooks& screenHooks() {
    static ScreenHooks hooks;
    return hooks;
}

void adoptScreen(platform::Screen* screen) {
    screenSlot(screen->className()) = screen;
    screen->runCreate();
}

bool adoptOpenedScreen(platform::Screen* screen, platform::Screen* caller) {
    screenSlot(screen->className()) = screen;
    if (screen->runCreate()) return true;
    screen->release();
    // The caller stopped its timers to make way; they start again.
    platform::screenStack().reactivate(caller);
    if (platform::insideGuard()) throw platform::AlreadyReported();
    return false;
}

void leaveCaller(platform::Screen* caller) {
    if (!caller) return;
    caller->stopNarrationTimer();
    caller->stopBannerTimers();
}

void showOpened(platform::Screen* target) {
    platform::screenStack().show(target);
    if (!target->isReleased()) target->repaint();
}

int runModal(platform::Screen* dialog) {
    QPointer<platform::Screen> alive(dialog);
    const int result = platform::screenStack().showModal(dialog);
    if (alive && !alive->isReleased() && !alive->isVisible()) alive->deleteLater();
    return result;
}

void exitScreen(platform::Screen* screen) {
    if (!screen) return;
    screen->stopBannerTimers();
    // The narration timer too: a tick between the exit and the screen's end
    // must not open its narration again.
    screen->stopNarrationTimer();
    if (auto& stop = screenHooks().stopExitAnimation) stop();
    if (state.sharedPlayer && state.sharedPlayer->isOpen()) state.sharedPlayer->close();
    screen->release();
}

void endProgram() {
    if (auto& end = screenHooks().endProgram) {
        end();
    } else {
        // Not quit(): in Qt 6 it first asks every window to close, and the
        // screens answer a close request with their exit, which ends here.
        QCoreApplication::exit(0);
    }
}

}  // namespace shared
