// The pointer on a real X server at 2x: a device pixel on the right half of
// a design pixel must land in that pixel's control, not its neighbour's.
// The test runs itself again under Xvfb, where Qt talks to the server.
#include "platform/scale.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace {

struct Probe final : QWidget {
    using QWidget::QWidget;
    std::vector<QPointF> moves;
    void mouseMoveEvent(QMouseEvent* e) override { moves.push_back(e->position()); }
};

TEST(ScalingX11, DevicePixelsLandInTheControlOfTheirDesignPixel) {
    if (!std::getenv("TAVENOR_X11_PROBE")) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
        QProcess self;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVENOR_X11_PROBE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        self.setProcessEnvironment(env);
        self.setProcessChannelMode(QProcess::MergedChannels);
        self.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 400x300x24"),
                          QCoreApplication::applicationFilePath(),
                          QStringLiteral("--gtest_filter=ScalingX11.DevicePixelsLandInTheControlOfTheirDesignPixel")});
        ASSERT_TRUE(self.waitForFinished(60000));
        const QByteArray out = self.readAll();
        EXPECT_EQ(self.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
        return;
    }
    // Under Xvfb, at 2x (this binary's main).
    ASSERT_EQ(platform::screenScale(), 2);
    platform::snapPointerToDesignPixels();
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 100, 100);
    auto* left = new Probe(&window);
    left->setGeometry(0, 0, 20, 100);
    left->setMouseTracking(true);
    auto* right = new Probe(&window);
    right->setGeometry(20, 0, 80, 100);
    right->setMouseTracking(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11);
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    struct Case {
        int device;      // the pointer's x in device pixels
        Probe* control;  // who receives the move
        double x;        // at this x in its own design pixels
    };
    const Case cases[] = {{30, left, 15}, {39, left, 19}, {40, right, 0}, {43, right, 1}, {38, left, 19}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.device);
        left->moves.clear();
        right->moves.clear();
        xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, std::int16_t(k.device), 51);
        xcb_flush(c);
        QElapsedTimer waited;
        waited.start();
        while (k.control->moves.empty() && waited.elapsed() < 5000) QTest::qWait(10);
        ASSERT_EQ(k.control->moves.size(), 1u);
        EXPECT_EQ(k.control->moves.back(), QPointF(k.x, 25));
        EXPECT_TRUE((k.control == left ? right : left)->moves.empty());
        // Read back in design pixels, as the screens read it.
        EXPECT_EQ(platform::exactPointerPos(), QPoint(k.device / 2, 25));
    }
}

}  // namespace
