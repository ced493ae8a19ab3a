#pragma once
// What the control tests share: a shown window to put controls in, mouse
// actions sent to that window (so Qt's hit-testing and stacking decide which
// control receives them), grabs, and an error presenter that records.

#include "platform/guard.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace controls_test {

struct RecordingPresenter : platform::ErrorPresenter {
    std::vector<QString> shown;
    void present(const QString&, const QString& message) override { shown.push_back(message); }
};

// A top-level window of a fixed size, shown, with a black background.
class Host {
public:
    explicit Host(QSize size = QSize(200, 150)) {
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Qt::black);
        window.setPalette(pal);
        window.resize(size);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
};

// Point p of widget w in the coordinates of its window.
inline QPoint inWindow(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }

inline void clickAt(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(w->window()->windowHandle(), b, {}, inWindow(w, p));
}
inline void pressAt(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(w->window()->windowHandle(), b, {}, inWindow(w, p));
}
inline void releaseAt(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(w->window()->windowHandle(), b, {}, inWindow(w, p));
}
inline void doubleClickAt(QWidget* w, QPoint p) {
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, inWindow(w, p));
}
inline void moveTo(QWidget* w, QPoint p) {
    QTest::mouseMove(w->window()->windowHandle(), inWindow(w, p));
}

inline QImage grabRgb(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline QImage filled(QSize size, QRgb colour, QImage::Format f = QImage::Format_RGB32) {
    QImage img(size, f);
    img.fill(colour);
    return img;
}

}  // namespace controls_test
