// This binary runs every test at twice the design size, as the program does
// with --scale 2; the rest of the suite stays at 1x.
#include "support/run_tests.h"

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("TAVENOR_TEST_SCALE", "2", 1);
    return testsupport::runTestMain(argc, argv);
}
