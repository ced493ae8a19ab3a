// Resource-only libraries: our writer, our reader, and wrestool as an
// independent reader of what we write.
#include "content/resource_library.h"
#include "discwrite/pe_writer.h"
#include "support/disc_fixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>

namespace {

using Format = discwrite::PeResourceWriter::Format;

std::string asString(std::optional<std::span<const std::uint8_t>> bytes) {
    return bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : "<none>";
}

// Each byte is 31 more than the one before, modulo 256, starting from seed * 7: seed 1 gives 7,
// 38, 69 and so on. As 31 is odd, the pattern repeats only after 256 bytes, so a read that starts
// a little off shows up.
std::string blob(int size, int seed) {
    std::string s;
    for (int i = 0; i < size; ++i) s.push_back(static_cast<char>((i * 31 + seed * 7) & 0xFF));
    return s;
}

// Covers mixed-case type names, a resource of no bytes, a bitmap and a numbered type and name. The
// string ids sit at block edges: blocks hold 16 ids, so 0 and 15 share block 0, 16 opens block 1,
// 604 falls in block 37 and 65535 in block 4095.
discwrite::PeResourceWriter sampleLibrary() {
    discwrite::PeResourceWriter w;
    w.addResource("JPG", "ak1", blob(1000, 1));
    w.addResource("jpg", "l007", blob(3, 2));
    w.addResource("JPG", "ak604", "");
    w.addBitmap("ak2", blob(77, 3));
    w.addResource(10, "#7", blob(5, 4));
    for (int id : {0, 15, 16, 604, 65535}) w.addString(id, std::to_string(id * 3));
    return w;
}

class PeLibrary : public ::testing::TestWithParam<Format> {};

TEST_P(PeLibrary, EveryLookupFindsWhatWasWritten) {
    testsupport::DiscFixture disc;
    disc.writeLibrary("data1\\data002.dat", sampleLibrary(), GetParam());
    const auto lib = content::ResourceLibrary::load("DATA1\\Data002.dat");
    ASSERT_TRUE(lib.isLoaded());
    EXPECT_EQ(lib.resourceCount(), 5u + 4u);  // four string blocks
    EXPECT_EQ(asString(lib.find("JPG", "ak1")), blob(1000, 1));
    EXPECT_EQ(asString(lib.find("jpg", "AK1")), blob(1000, 1));
    EXPECT_EQ(asString(lib.find("Jpg", "L007")), blob(3, 2));
    EXPECT_EQ(asString(lib.find("JPG", "ak604")), "");
    EXPECT_EQ(asString(lib.find(content::kBitmapType, "ak2")), blob(77, 3));
    // A "#" before digits spells a numeric id, so "#10" and 10 are the same type, and a leading
    // zero as in "#07" changes nothing.
    EXPECT_EQ(asString(lib.find("#10", "#7")), blob(5, 4));
    EXPECT_EQ(asString(lib.find(10, "#07")), blob(5, 4));
    EXPECT_EQ(asString(lib.find("JPG", "ak2")), "<none>") << "a bitmap is not of type JPG";
    EXPECT_EQ(asString(lib.find("JPEG", "ak1")), "<none>");
    EXPECT_EQ(asString(lib.find("JPG", "ak")), "<none>");
    for (int id : {0, 15, 16, 604, 65535}) EXPECT_EQ(lib.stringEntry(id), std::to_string(id * 3)) << id;
    // Ids sharing a block with a written one hold empty strings; others none.
    EXPECT_EQ(lib.stringEntry(1), "");
    // Id 32 belongs to block 2, where nothing was written, so there is no entry at all. The ids -1
    // and 65536 lie just outside the 16-bit range.
    EXPECT_EQ(lib.stringEntry(32), std::nullopt);
    EXPECT_EQ(lib.stringEntry(-1), std::nullopt);
    EXPECT_EQ(lib.stringEntry(65536), std::nullopt);
}

// wrestool prints what it extracts to standard output.
std::string wrestool(const std::filesystem::path& file, const QString& type, const QString& name) {
    QProcess p;
    // With --raw the resource comes out as stored; otherwise wrestool would put a file header
    // before a bitmap and the bytes would not compare equal.
    p.start("wrestool", {"-x", "--raw", "--type=" + type, "--name=" + name,
                         QString::fromStdString(file.string())});
    // A tool that cannot start, runs past 20 seconds or crashes yields a marker text that matches
    // none of the expected bytes.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit) return "<failed>";
    const QByteArray out = p.readAllStandardOutput();
    return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

TEST_P(PeLibrary, WrestoolExtractsTheSameBytes) {
    // A missing tool fails the test instead of skipping it, so the independent check cannot drop
    // out unnoticed.
    if (QStandardPaths::findExecutable("wrestool").isEmpty()) GTEST_FAIL() << "wrestool (icoutils) missing";
    testsupport::DiscFixture disc;
    disc.writeLibrary("data1\\data002.dat", sampleLibrary(), GetParam());
    const auto file = disc.path("data1\\data002.dat");
    // The "+" tells wrestool to take what follows as a name and not as a number. The names are
    // asked for in upper case although sampleLibrary passes them in lower case.
    EXPECT_EQ(wrestool(file, "+JPG", "+AK1"), blob(1000, 1));
    EXPECT_EQ(wrestool(file, "+JPG", "+L007"), blob(3, 2));
    EXPECT_EQ(wrestool(file, "2", "+AK2"), blob(77, 3));
    EXPECT_EQ(wrestool(file, "10", "7"), blob(5, 4));
    // String block 38 holds ids 592 ... 607; id 604 is the 13th.
    std::string block(16 * 2, '\0');
    // A block is 16 strings, each a two-byte length followed by UTF-16 characters. Twelve empty
    // strings take bytes 0 to 23, the length 4 goes to byte 24, and "1812" (604 * 3) is inserted
    // at byte 26, making 40 bytes in all.
    block.replace(12 * 2, 2, std::string("\x04\x00", 2));
    block.insert(12 * 2 + 2, std::string("1\0" "8\0" "1\0" "2\0", 8));
    EXPECT_EQ(wrestool(file, "6", "38"), block);
}

INSTANTIATE_TEST_SUITE_P(Formats, PeLibrary, ::testing::Values(Format::Pe32, Format::Pe32Plus),
                         [](const auto& info) { return info.param == Format::Pe32 ? "Pe32" : "Pe32Plus"; });

TEST(ResourceLibrary, AnythingButAPeFileIsNoLibrary) {
    testsupport::DiscFixture disc;
    // Nothing has been written yet, so this first load meets a missing file.
    EXPECT_FALSE(content::ResourceLibrary::load("data1\\data001.dat").isLoaded());
    for (const std::string& bytes : {std::string(), std::string("MZ"), std::string(4096, '\0'),
                                     std::string("MZ") + std::string(200, '\xFF')}) {
        disc.writeBytes("data1\\data001.dat", bytes);
        EXPECT_FALSE(content::ResourceLibrary::load("data1\\data001.dat").isLoaded()) << bytes.size();
        EXPECT_FALSE(content::ResourceLibrary::fromBytes(bytes).isLoaded());
    }
    // A valid file without resources still counts as loaded, which keeps it apart from the broken
    // inputs above.
    const auto empty = content::ResourceLibrary::fromBytes(discwrite::PeResourceWriter().build());
    EXPECT_TRUE(empty.isLoaded());
    EXPECT_EQ(empty.resourceCount(), 0u);
}

// Every cut of a library loads without reading past the cut: whatever is
// still found is the start of what was written.
TEST(ResourceLibrary, TruncatedLibraryYieldsPrefixesOrNothing) {
    const std::string full = sampleLibrary().build();
    const std::string whole = blob(1000, 1);
    bool sawPartial = false;
    for (std::size_t cut = 0; cut <= full.size(); cut += 7) {
        const auto lib = content::ResourceLibrary::fromBytes(full.substr(0, cut));
        const auto found = lib.find("JPG", "ak1");
        if (!found) continue;
        const std::string got = asString(found);
        EXPECT_EQ(got, whole.substr(0, got.size())) << cut;
        sawPartial |= got.size() < whole.size();
    }
    // Without this the loop would also pass if every cut library found either nothing or the whole
    // resource.
    EXPECT_TRUE(sawPartial);
}

// The directory of a one-resource library as the writer lays it out: the
// section starts at 0x200, the root at 0, the name directory at 24.
TEST(ResourceLibrary, LoopsInTheDirectoryAreRefused) {
    discwrite::PeResourceWriter w;
    w.addResource("JPG", "ak1", "x");
    const std::string good = w.build();
    ASSERT_EQ(asString(content::ResourceLibrary::fromBytes(good).find("JPG", "ak1")), "x");
    const std::size_t section = 0x200;
    // A directory has a 16-byte header followed by 8-byte entries, whose second four bytes hold
    // the target. The root's first entry is therefore at 16 and its target at 20; the name
    // directory at 24 has its first target at 24 + 16 + 4.
    const struct {
        const char* what;
        std::size_t at;
    } loops[] = {{"type entry points at the root", section + 16 + 4},
                 {"name entry points at the root", section + 24 + 16 + 4}};
    for (const auto& loop : loops) {
        std::string bad = good;
        // Little-endian 0x80000000: the high bit marks a subdirectory and the remaining offset 0
        // is the root, so following it leads back to the start.
        bad.replace(loop.at, 4, std::string("\x00\x00\x00\x80", 4));
        const auto lib = content::ResourceLibrary::fromBytes(bad);
        EXPECT_TRUE(lib.isLoaded()) << loop.what;
        EXPECT_EQ(asString(lib.find("JPG", "ak1")), "<none>") << loop.what;
    }
}

// A type listed twice in the root is one type: a name is looked for in
// both listings, and the first listing wins where both hold it.
TEST(ResourceLibrary, ATypeListedTwiceIsSearchedInOrder) {
    discwrite::PeResourceWriter w;
    w.addResource("JPG", "ak1", "first");
    w.addResource("JPX", "ak1", "second");
    w.addResource("JPX", "ak2", "only in the second");
    std::string bytes = w.build();
    // Type names are stored as UTF-16. Swapping X for G keeps the length, so no offset in the file
    // moves and the root now lists JPG twice.
    const std::string jpx("J\0P\0X\0", 6);
    const auto at = bytes.find(jpx);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, jpx.size(), std::string("J\0P\0G\0", 6));
    const auto lib = content::ResourceLibrary::fromBytes(bytes);
    EXPECT_EQ(asString(lib.find("JPG", "ak1")), "first");
    EXPECT_EQ(asString(lib.find("jpg", "AK2")), "only in the second");
    EXPECT_EQ(asString(lib.find("JPX", "ak2")), "<none>");
    // Three resources were written, but the second ak1 is hidden by the first and is not counted.
    EXPECT_EQ(lib.resourceCount(), 2u);
}

TEST(ResourceLibrary, OffsetsPointingOutsideTheFileFindNothing) {
    discwrite::PeResourceWriter w;
    w.addResource("JPG", "ak1", "x");
    const std::string good = w.build();
    const std::size_t section = 0x200;
    // The header offsets follow the 32-bit layout: the PE header is at 0x40, its signature and
    // file header take 24 bytes, the data directories start 96 bytes into the optional header and
    // the section table follows after 224. For the directory entries the high bit is a flag, so
    // 0xFFFF0000 means a subdirectory at 0x7FFF0000. With the entry count at 0xFFFF the real entry
    // is still intact, yet the lookup has to find nothing.
    const struct {
        const char* what;
        std::size_t at;
        std::string value;
    } cases[] = {{"type directory far away", section + 16 + 4, std::string("\x00\x00\xFF\xFF", 4)},
                 {"type name far away", section + 16, std::string("\x00\x00\x00\xFF", 4)},
                 {"entry count past the end", section + 14, std::string("\xFF\xFF", 2)},
                 {"resource directory address nowhere", 0x40 + 24 + 96 + 16, std::string("\x00\x00\x00\x70", 4)},
                 {"section raw data past the end", 0x40 + 24 + 224 + 20, std::string("\x00\x00\x00\x70", 4)}};
    for (const auto& c : cases) {
        std::string bad = good;
        bad.replace(c.at, c.value.size(), c.value);
        const auto lib = content::ResourceLibrary::fromBytes(bad);
        EXPECT_EQ(asString(lib.find("JPG", "ak1")), "<none>") << c.what;
    }
}

TEST(ResourceLibrary, WriterRefusesDuplicatesAndBadIds) {
    discwrite::PeResourceWriter w;
    w.addResource("JPG", "ak1", "x");
    // Names that differ only in case are duplicates, since lookups ignore case and could not tell
    // them apart.
    EXPECT_THROW(w.addResource("jpg", "AK1", "y"), std::invalid_argument);
    EXPECT_THROW(w.addString(70000, "1"), std::invalid_argument);
    w.addString(3, "1");
    EXPECT_THROW(w.addString(3, "2"), std::invalid_argument);
    EXPECT_THROW(w.addResource("JPG", "", "x"), std::invalid_argument);
}

}  // namespace
