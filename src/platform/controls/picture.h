#pragma once
// A picture control: shows one picture, sized to it, stretched to the
// control, centred or at the top-left corner. A transparent picture leaves
// out every pixel of the colour of its bottom-left pixel. Without a picture
// the control paints nothing, yet still takes the mouse: the screens' picture
// buttons are exactly that, over a painted background.
//
// The control's canvas is its picture: rectangles copied onto it land there
// exactly (canvas.h); the first copy onto a control without a picture gives
// it a white picture of its own size.

#include "platform/controls/control.h"

#include <QImage>

namespace platform {

class Picture : public Control<QWidget> {
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);

    Q_INVOKABLE void click() { fireClick(); }

    // Kept as RGB32, or ARGB32 when the picture has alpha.
    void setPicture(QImage picture);
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    // Removes the picture: what lies behind shows again.
    void clear();

    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    void setStretch(bool on);
    bool stretch() const { return stretch_; }
    void setCenter(bool on);
    bool center() const { return center_; }
    void setTransparent(bool on);
    bool transparent() const { return transparent_; }

    // Source-copy of sourceRect of source onto destRect of this picture;
    // the control repaints when the event loop next runs (repaint() for at once).
    void copyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect);
    void copyRect(const QRect& destRect, const Picture& source, const QRect& sourceRect);

    // For drawing straight onto the picture (created as for copyRect); call
    // pictureChanged() when done.
    QImage& canvas();
    void pictureChanged();

    // Where the picture is drawn inside the control.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const QImage& shownImage();

    QImage picture_;
    QImage keyed_;  // the transparent look, made when first painted
    bool keyedValid_ = false;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

}  // namespace platform
