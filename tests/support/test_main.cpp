// Every test binary runs with a QApplication on the offscreen platform, so
// widgets can be created, shown, driven and grabbed without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TAVENOR_SOURCE_DIR", TAVENOR_TREE_SOURCE_DIR, 0);
    setenv("TAVENOR_BINARY_DIR", TAVENOR_TREE_BINARY_DIR, 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
