#pragma once
// The video picture of a media player inside a panel: a child widget that
// always fills its panel and paints the last frame the player rendered into
// it. It stays hidden until the first frame of a file arrives, so an
// audio-only file leaves the panel's own look untouched.

#include <QImage>
#include <QWidget>

namespace platform {

class MpvVideoSurface final : public QWidget {
    Q_OBJECT

public:
    explicit MpvVideoSurface(QWidget* panel);

    // The buffer the next frame is rendered into: the widget's size in device
    // pixels, 32-bit BGRX. Reallocated when the size changed.
    QImage& canvas();
    // The canvas holds a new frame: show it.
    void presentFrame();
    // The file was closed: hide until a new frame arrives.
    void clear();

    const QImage& frame() const { return frame_; }
    int framesPresented() const { return framesPresented_; }

signals:
    void framePresented();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize pixelSize() const;

    QImage frame_;
    int framesPresented_ = 0;
};

}  // namespace platform
