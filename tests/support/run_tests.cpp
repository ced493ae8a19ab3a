// Every test binary runs with a QApplication on the offscreen platform, so
// widgets can be created, shown, driven and grabbed without a display.
//
// Nor does it need a D-Bus session: with no session bus address set, the
// first QDBusConnection::sessionBus() (Qt's accessibility bridge asks for one
// when the first window is made) lets libdbus autolaunch a bus by forking
// from a threaded process, which can hang. A bus address that leads nowhere
// makes every such connection fail at once; a session the developer runs is
// left alone. The programs the tests start inherit it.
#include "support/run_tests.h"

#include "platform/scale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace testsupport {

int runTestMain(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TAVENOR_SOURCE_DIR", TAVENOR_TREE_SOURCE_DIR, 0);
    setenv("TAVENOR_BINARY_DIR", TAVENOR_TREE_BINARY_DIR, 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavenor-tests/no-session-bus", 0);
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    // TAVENOR_TEST_SCALE=N runs every screen at N times (the screenshots at
    // 2x, for one).
    if (const char* scale = std::getenv("TAVENOR_TEST_SCALE")) platform::prepareScale(std::atoi(scale));
    // The process keeps its state (settings, the artwork kept between runs)
    // in a folder of its own that goes with it: never the developer's, and
    // never what another test process left.
    QTemporaryDir state;
    if (state.isValid()) setenv("XDG_STATE_HOME", state.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace testsupport
