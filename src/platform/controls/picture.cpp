/*
 * Shows one image and lets callers draw on it. Changes to the image end in pictureChanged(), which
 * drops the cached transparent copy and schedules a repaint; paintEvent() then takes the image
 * from shownImage() and its place from pictureRect(). The keyed copy is rebuilt only when a
 * transparent picture is painted after a change.
 */
#include "platform/controls/picture.h"

#include "platform/controls/canvas.h"

#include <QPainter>

namespace platform {

namespace {

// Every pixel of the colour of the bottom-left pixel left out.
QImage keyedOut(const QImage& picture) {
    // The picture must not be null, which paintEvent() ensures. The key is read before the loop
    // because the loop clears that pixel too, and alpha is masked off so that colour alone
    // decides.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1) & 0x00ffffffu;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0x00ffffffu) == key) row[x] = 0;
    }
    return out;
}

}  // namespace

Picture::Picture(QWidget* parent) : Control(parent, Layer::Graphic) {}

void Picture::setPicture(QImage picture) {
    picture_ = toPictureFormat(std::move(picture));
    if (autoSize_ && hasPicture()) resize(picture_.size());
    pictureChanged();
}

void Picture::clear() {
    picture_ = QImage();
    pictureChanged();
}

// Turning this off leaves the control at its present size.
void Picture::setAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_ && hasPicture()) resize(picture_.size());
}

void Picture::setStretch(bool on) {
    stretch_ = on;
    update();
}

void Picture::setCenter(bool on) {
    center_ = on;
    update();
}

void Picture::setTransparent(bool on) {
    transparent_ = on;
    update();
}

// An existing picture keeps its own size, whatever the control's. A control without a picture and
// without an area gets a null image back.
QImage& Picture::canvas() {
    if (!hasPicture() && width() > 0 && height() > 0) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    keyedValid_ = false;
    return picture_;
}

void Picture::copyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect) {
    QImage& target = canvas();
    if (platform::copyRect(target, destRect, source, sourceRect).isEmpty()) return;
    pictureChanged();
}

void Picture::copyRect(const QRect& destRect, const Picture& source, const QRect& sourceRect) {
    // Copy the source's image first: a control may copy from itself.
    const QImage from = source.picture();
    copyRect(destRect, from, sourceRect);
}

void Picture::pictureChanged() {
    keyedValid_ = false;
    update();
}

QRect Picture::pictureRect() const {
    if (!hasPicture()) return {};
    // Stretching wins over centring. When centred, a picture 61 wide starts at 19 in a control 100
    // wide, and at -5 in one 50 wide.
    if (stretch_) return rect();
    QRect r(QPoint(0, 0), picture_.size());
    // An odd difference rounds towards the top-left, as integer halves do.
    if (center_) r.moveTopLeft(QPoint((width() - r.width()) / 2, (height() - r.height()) / 2));
    return r;
}

const QImage& Picture::shownImage() {
    if (!transparent_) return picture_;
    if (!keyedValid_) {
        keyed_ = keyedOut(picture_);
        keyedValid_ = true;
    }
    return keyed_;
}

void Picture::paintEvent(QPaintEvent*) {
    if (!hasPicture()) return;
    QPainter p(this);
    const QImage& image = shownImage();
    const QRect target = pictureRect();
    if (target.size() == image.size())
        p.drawImage(target.topLeft(), image);
    else
        p.drawImage(target, image);  // nearest pixel, as a bitmap stretch
}

}  // namespace platform
