// Every test binary runs with a QApplication on the offscreen platform, so
// widgets can be created, shown, driven and grabbed without a display.
#include "platform/scale.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TAVENOR_SOURCE_DIR", TAVENOR_TREE_SOURCE_DIR, 0);
    setenv("TAVENOR_BINARY_DIR", TAVENOR_TREE_BINARY_DIR, 0);
    // TAVENOR_TEST_SCALE=N runs every screen at N times (the screenshots at
    // 2x, for one).
    if (const char* scale = std::getenv("TAVENOR_TEST_SCALE")) platform::prepareScale(std::atoi(scale));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
