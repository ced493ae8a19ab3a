#pragma once
// The built sample disc as the disc root, for the tests over its book: the
// disc and its book must be there (scripts/setup fetches the data sets the
// book is made from).
#include "disc_test_support.h"

#include "platform/files.h"

#include <gtest/gtest.h>

namespace disctest {

class BookOnDisc : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(builtDisc())) << "build the disc target first";
        ASSERT_TRUE(platform::resolveDiscPath("data2\\ram0078") && platform::resolveDiscPath("data1\\data002.dat"))
            << "the disc holds no book: scripts/setup fetches the Quran data sets";
    }
    DiscRootScope scope_{builtDisc()};
};

}  // namespace disctest
