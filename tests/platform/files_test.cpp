/*
 * Checks how backslashed names in another letter case find files under the disc root, and that
 * names or links leading out of it find nothing. The fixture builds a small disc in a temporary
 * folder and makes it the global root for one test, then puts the old root back.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class DiscNames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The disc is a subfolder, so "..\outside" names a file that really exists. Finding
        // nothing then shows that the name was refused, not that the file was absent.
        root = fs::path(dir.path().toStdString()) / "disc";
        fs::create_directories(root / "DATA2");
        std::ofstream(root / "DATA2" / "Ram0060") << "x";
        std::ofstream(fs::path(dir.path().toStdString()) / "outside") << "secret";
        fs::create_symlink(fs::path(dir.path().toStdString()) / "outside", root / "DATA2" / "link");
        // A folder link out of the disc, and a link that stays on it.
        fs::create_directories(fs::path(dir.path().toStdString()) / "elsewhere");
        std::ofstream(fs::path(dir.path().toStdString()) / "elsewhere" / "f") << "secret";
        fs::create_directory_symlink(fs::path(dir.path().toStdString()) / "elsewhere", root / "Away");
        fs::create_symlink(root / "DATA2" / "Ram0060", root / "DATA2" / "Near");
        saved = platform::discRoot();
        platform::setDiscRoot(root);
    }
    void TearDown() override { platform::setDiscRoot(saved); }
    QTemporaryDir dir;
    fs::path root, saved;
};

TEST_F(DiscNames, TitleNamesResolveCaseInsensitivelyAndNeverLeaveTheRoot) {
    struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"data2\\ram0060", true},     {"DATA2/RAM0060", true},   {"data2\\\\ram0060", true},
        {"data2\\ram0061", false},    {"..\\outside", false},    {"data2\\..\\..\\outside", false},
        {"\\data2\\ram0060", false},  {"c:\\data2\\ram0060", false},
        {"data2\\link", false},  // a link on the disc that points outside it
        {"away\\f", false},      // a folder link out of it, matched in another case
        {"AWAY\\f", false},
        {"data2\\near", true},   // a link that stays on the disc
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::discFileExists(c.name), c.found);
    }
    // The path that comes back has the spelling found on disk, not the one asked for.
    EXPECT_EQ(*platform::resolveDiscPath("data2\\ram0060"), root / "DATA2" / "Ram0060");
}

TEST_F(DiscNames, NamesForWritingKeepExistingFoldersAndStayInside) {
    // The folder exists and takes its spelling from the disk. The last part does not exist yet and
    // is kept as given.
    EXPECT_EQ(*platform::discPathForWriting("data2\\new"), root / "DATA2" / "new");
    EXPECT_FALSE(platform::discPathForWriting("..\\new").has_value());
}

}  // namespace
