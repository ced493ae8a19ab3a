/*
 * Keeps one image that the player fills and the widget paints. Each frame takes canvas() for the
 * buffer, then presentFrame(), which reveals the widget if hidden and queues a repaint. The event
 * filter follows the panel's resizes, and clear() hides the widget and blackens the image.
 */
#include "platform/mpv_video.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

MpvVideoSurface::MpvVideoSurface(QWidget* panel) : QWidget(panel) {
    setObjectName(QStringLiteral("mpvVideo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The panel keeps its clicks (the intro skips on a click into it).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(panel->rect());
    panel->installEventFilter(this);
    hide();
}

QSize MpvVideoSurface::pixelSize() const {
    const qreal ratio = devicePixelRatioF();
    // A width of 321 at ratio 1.5 gives lround(481.5) = 482; the minimum of 1 keeps an empty
    // widget from producing a null image.
    return QSize(std::max(1, int(std::lround(width() * ratio))),
                 std::max(1, int(std::lround(height() * ratio))));
}

QImage& MpvVideoSurface::canvas() {
    const QSize size = pixelSize();
    if (frame_.size() != size) {
        frame_ = QImage(size, QImage::Format_RGB32);
        frame_.setDevicePixelRatio(devicePixelRatioF());
        // A newly allocated QImage has uninitialised pixels.
        frame_.fill(Qt::black);
    }
    return frame_;
}

void MpvVideoSurface::presentFrame() {
    ++framesPresented_;
    if (isHidden()) {
        show();
        raise();
    }
    update();
    emit framePresented();
}

void MpvVideoSurface::clear() {
    hide();
    if (!frame_.isNull()) frame_.fill(Qt::black);
}

void MpvVideoSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // After a resize the old frame is stretched until canvas() reallocates.
    if (frame_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), frame_);
}

bool MpvVideoSurface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
