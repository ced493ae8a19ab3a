/*
 * Reports the override when one is set, else the primary screen's size, else 640 by 480 when there
 * is no screen.
 */
#include "platform/desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
std::optional<QSize> sizeOverride;
}

QSize desktopSize() {
    if (sizeOverride) return *sizeOverride;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry().size();
    return QSize(640, 480);
}

void setDesktopSizeOverride(std::optional<QSize> size) { sizeOverride = size; }

}  // namespace platform
