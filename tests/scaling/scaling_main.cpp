// This binary runs every test at twice the design size, as the program does
// with --scale 2; the rest of the suite stays at 1x.
#include "platform/scale.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TAVENOR_SOURCE_DIR", TAVENOR_TREE_SOURCE_DIR, 0);
    setenv("TAVENOR_BINARY_DIR", TAVENOR_TREE_BINARY_DIR, 0);
    // As the common test main: no D-Bus session bus to autolaunch.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavenor-tests/no-session-bus", 0);
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    platform::prepareScale(2);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
