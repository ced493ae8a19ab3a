// Every reader on fixture discs where one of the files it reads is missing,
// empty, cut in half or garbled: one fault gives one dialog (never more), it
// names the file at fault in readable text, and a file the reader cannot
// work without always gives that dialog.
#include "reader_fixture.h"

#include "content/text.h"
#include "discwrite/text_writer.h"
#include "platform/files.h"
#include "platform/guard.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using readertest::ReaderFixture;

enum class Damage { Missing, Empty, Cut, Garbled };

const char* damageName(Damage d) {
    switch (d) {
    case Damage::Missing: return "Missing";
    case Damage::Empty: return "Empty";
    case Damage::Cut: return "Cut";
    case Damage::Garbled: return "Garbled";
    }
    return "";
}

// The write and open callbacks take the base fixture so that this type can be declared ahead of
// DamagedDisc; the callbacks in kReaders cast it back. write must leave an undamaged disc and the
// selector that leads to an existing record, so that the injected damage is the only fault.
struct ReaderDisc {
    const char* name;
    std::vector<const char*> files;  // every file the reader reads
    std::function<void(ReaderFixture&)> write;
    std::function<void(ReaderFixture&)> open;  // from inside a handler, as an item does
};

// Points into kReaders instead of copying the entry, so the table must outlive the cases.
struct DamageCase {
    const ReaderDisc* reader;
    const char* file;
    Damage damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.reader->name << " " << c.file << " " << damageName(c.damage); }

// The using declarations make these fixture members public here, because the free function and the
// lambdas below call them from outside the class.
class DamagedDisc : public ReaderFixture, public ::testing::WithParamInterface<DamageCase> {
public:
    using ReaderFixture::discFile;
    using ReaderFixture::storeTexts;
    using ReaderFixture::writeIndex;
    using ReaderFixture::writeTextStore;

    // The caller is shown first, then the reader is opened over it inside guard. If creation
    // fails, control leaves the handler before the assignment and screen keeps its earlier value,
    // which is why the test checks it before use.
    template <class T>
    void openFromHandler() {
        caller = shared::createScreen<readertest::Caller>();
        caller->showScreen();
        platform::guard([this] { screen = shared::openScreen<T>(caller.data()); });
    }

    // Needs the file to be on the disc already, since its own bytes are the starting point for the
    // damage.
    void damage(const char* file, Damage d) {
        const auto path = *platform::resolveDiscPath(file);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        std::string bytes = s.str();
        // Closed before the file is removed or rewritten, since Windows can refuse to do either
        // while a handle is open.
        in.close();
        switch (d) {
        // Returns instead of breaking, since the discFile call below would create the file again.
        case Damage::Missing: std::filesystem::remove(path); return;
        case Damage::Empty: bytes.clear(); break;
        // Integer division rounds down: 7 bytes leave 3, and a single byte leaves an empty file.
        case Damage::Cut: bytes.resize(bytes.size() / 2); break;
        case Damage::Garbled: {
            // The fixed seed makes each run garble a file identically. It must not be zero,
            // because the xor and shift steps would then yield only zeros.
            std::uint32_t x = 2463534242u;
            for (char& b : bytes) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                // The old byte is overwritten, not mixed in, so only the length of the file
                // survives.
                b = char(x & 0xff);
            }
            break;
        }
        }
        discFile(file, bytes);
    }
};

void writeStore(ReaderFixture& f) { static_cast<DamagedDisc&>(f).writeTextStore(static_cast<DamagedDisc&>(f).storeTexts(9)); }

const ReaderDisc kReaders[] = {
    {"Tform17",
     {readers::kTopicGroupIndex, readers::kGroupMemberList, readers::kTextStoreIndex, readers::kTextStoreRecords},
     [](ReaderFixture& f) {
         auto& d = static_cast<DamagedDisc&>(f);
         writeStore(f);
         d.writeIndex(readers::kTopicGroupIndex, {{1, 0}, {3, 0}});
         d.writeIndex(readers::kGroupMemberList, {{5}, {9}, {7}});
         // Group 1 takes the index record {1, 0}, whose first field leads to member record {5},
         // and so to text 5 of the nine in the store.
         shared::state.groupSelector = 1;
     },
     [](ReaderFixture& f) { static_cast<DamagedDisc&>(f).openFromHandler<readers::Tform17>(); }},
    {"Tform25",
     {readers::kWholeTextFile},
     [](ReaderFixture& f) {
         static_cast<DamagedDisc&>(f).discFile(readers::kWholeTextFile,
                                               discwrite::storedWholeText(readertest::glyphLines(12)));
     },
     [](ReaderFixture& f) { static_cast<DamagedDisc&>(f).openFromHandler<readers::Tform25>(); }},
    {"Tform28",
     {readers::kOccasionIndex, readers::kOccasionRecords},
     [](ReaderFixture& f) {
         auto& d = static_cast<DamagedDisc&>(f);
         discwrite::RecordFileWriter writer;
         // The second argument changes with n, so the records differ; record 5, selected below, is
         // built with 50.
         for (int n = 1; n <= 6; ++n) writer.add(readertest::glyphText(readertest::glyphLines(4, 10 * n)));
         d.discFile(readers::kOccasionRecords, writer.bytes());
         d.discFile(readers::kOccasionIndex, discwrite::indexText(writer.indexRecords()));
         shared::state.itemSelector = 5;
     },
     [](ReaderFixture& f) { static_cast<DamagedDisc&>(f).openFromHandler<readers::Tform28>(); }},
    {"Tform48",
     {readers::kTextStoreIndex, readers::kTextStoreRecords},
     [](ReaderFixture& f) {
         writeStore(f);
         shared::state.textSelector = 8;
     },
     [](ReaderFixture& f) { static_cast<DamagedDisc&>(f).openFromHandler<readers::Tform48>(); }},
    {"Tform53",
     {readers::kTextStoreIndex, readers::kTextStoreRecords},
     [](ReaderFixture& f) {
         writeStore(f);
         shared::state.narratedTextSelector = 8;
     },
     [](ReaderFixture& f) { static_cast<DamagedDisc&>(f).openFromHandler<readers::Tform53>(); }},
};

// Crosses each reader's files with the four damages: 4 + 1 + 2 + 2 + 2 files make 44 cases.
std::vector<DamageCase> allCases() {
    std::vector<DamageCase> cases;
    // Iterates by reference because the address of the entry is kept; a copy would leave the
    // pointer dangling.
    for (const ReaderDisc& reader : kReaders)
        for (const char* file : reader.files)
            for (Damage d : {Damage::Missing, Damage::Empty, Damage::Cut, Damage::Garbled})
                cases.push_back({&reader, file, d});
    return cases;
}

// Rejects control characters, line breaks included: 0x0a and 0x85 fail, while an accented letter
// such as 0xe9 passes.
bool printable(const QString& message) {
    for (QChar c : message)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0)) return false;
    return true;
}

TEST_P(DamagedDisc, OneFaultGivesAtMostOneDialogNamingTheFile) {
    const DamageCase& c = GetParam();
    c.reader->write(*this);
    damage(c.file, c.damage);

    c.reader->open(*this);
    advance(1500);
    // Covered and shown again: the reader redraws from what it loaded.
    if (screen && !screen->isReleased()) {
        // Were the damaged file read again on the way back to the front, a second dialog would
        // break the counts below.
        QPointer<platform::Screen> cover = shared::openScreen<readertest::Caller>(screen.data());
        cover->release();
        ui::processDeferredDeletes();
        advance(200);
    }

    // A missing or empty file, or a garbled index (its fields are no
    // numbers), is a fault the reader must report; garbled text is only
    // other glyphs, and a cut file may still hold the record it reads.
    const std::string file = c.file;
    // file is a std::string, so these comparisons go by content and not by pointer.
    const bool index = file == readers::kTopicGroupIndex || file == readers::kGroupMemberList ||
                       file == readers::kTextStoreIndex || file == readers::kOccasionIndex;
    const bool fault = c.damage == Damage::Missing || c.damage == Damage::Empty ||
                       (c.damage == Damage::Garbled && index);
    if (fault) {
        ASSERT_EQ(errors.shown.size(), 1u) << "one fault, one dialog";
    } else if (c.damage == Damage::Garbled) {
        // The streamed message is evaluated only when the assertion fails, so front() is never
        // called on an empty list.
        ASSERT_EQ(errors.shown.size(), 0u) << errors.shown.front().message.toStdString();
    } else {
        ASSERT_LE(errors.shown.size(), 1u);
    }
    // Also covers a cut file that did raise a dialog; with none shown, the loop checks nothing.
    for (const auto& shown : errors.shown) {
        EXPECT_TRUE(shown.message.contains(QString::fromLatin1(c.file))) << shown.message.toStdString();
        EXPECT_TRUE(printable(shown.message)) << "raw disc bytes in: " << shown.message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDisc, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             // Test names must be unique, and several readers share the text store
                             // files, so the reader's name comes first.
                             std::string name = std::string(info.param.reader->name) + "_" + info.param.file + "_" +
                                                damageName(info.param.damage);
                             // Test names allow no path punctuation: data2\ram0004 becomes
                             // data2_ram0004. The cast matters because isalnum is undefined for
                             // negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
