#pragma once
// The body of every test binary's main (test_main.cpp); a binary with a main
// of its own, such as one that fixes the scale first, calls it too.

namespace testsupport {

int runTestMain(int argc, char** argv);

}  // namespace testsupport
