// The main of every test binary; what it sets up is in run_tests.cpp.
#include "support/run_tests.h"

int main(int argc, char** argv) { return testsupport::runTestMain(argc, argv); }
