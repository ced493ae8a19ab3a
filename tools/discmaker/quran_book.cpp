/*
 * Describes the book as a list of products, each with its output files, a key built from its
 * inputs and a function that makes it. bookProducts finds the data sets, and makeBookProducts
 * reads the verses and plans the recitations at once, since the keys depend on them; drawing,
 * table writing and encoding wait until a product's make is called. Those functions hold shared
 * pointers to the verses and the plan, which therefore outlive the call. When the book cannot be
 * described, keptBook supplies the same ids, switched off.
 */
#include "discmaker/quran_book.h"

#include "discmaker/jobs.h"
#include "discmaker/process.h"
#include "discmaker/quran.h"
#include "discmaker/quran_audio.h"
#include "discmaker/quran_pages.h"
#include "discmaker/sources.h"

#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"

#include "platform/error.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

// Bump when a recipe of the book changes in a way its inputs do not show.
constexpr const char* kBookVersion = "tavenor book 1";
// The recitation keys leave out the disc maker's fingerprint, so rebuilding the tool does not
// encode every sura again. A change to the notes or fades in toneWav alters no start or length
// either, and needs a new text here.
constexpr const char* kToneVersion = "tavenor tones 1";
// The pages are mostly plain leaf: quality 80 keeps the marks crisp.
constexpr int kPageQuality = 70;
// Mono at 24 kbit/s. These arguments are also part of each toned sura's key, so changing one
// encodes those suras again.
const std::vector<std::string> kToneMp3Args = {"--quiet", "-m", "m", "-b", "24"};

// "stage: done/total" about every tenth of the way, and at the end.
class Progress {
public:
    Progress(std::string stage, int total, std::function<void(const std::string&)> log)
        : stage_(std::move(stage)), total_(total), log_(std::move(log)) {}
    void step() {
        // Each call gets its own number from the atomic increment, so exactly one sees done equal
        // to total, even with pages drawn in parallel. For 604 pages the step is 60: lines at 60,
        // 120 and so on to 600, then 604. The log function itself is called without a lock.
        const int done = ++done_;
        if (log_ && (done == total_ || done % std::max(1, total_ / 10) == 0))
            log_(stage_ + ": " + std::to_string(done) + "/" + std::to_string(total_));
    }

private:
    std::string stage_;
    int total_;
    std::function<void(const std::string&)> log_;
    std::atomic<int> done_{0};
};

// Stands for a recording in a key without reading its contents. The folder is not part of it, so
// the same files moved elsewhere with their times kept give the same stamp.
std::string fileStamp(const fs::path& f) {
    std::error_code ec;
    const auto size = fs::file_size(f, ec);
    const auto time = fs::last_write_time(f, ec).time_since_epoch().count();
    return f.filename().string() + ":" + std::to_string(size) + ":" + std::to_string(time);
}

void writePages(const BookInputs& in, const Quran& q) {
    const QFont face = bookFace(amiriQuranFile(), 22);
    // Sized before the jobs start: each job writes only to its own page's slot, so no lock is
    // needed and the vectors must not grow while jobs run.
    std::vector<std::string> jpegs(kPages);
    std::vector<std::vector<VerseMarker>> markers(kPages);
    auto progress = std::make_shared<Progress>("book pages", kPages, in.log);
    std::vector<Job> jobs;
    for (int page = 1; page <= kPages; ++page)
        jobs.push_back({"page " + std::to_string(page), [&, page, progress] {
                            BookPage drawn = drawBookPage(q, page, face);
                            jpegs[static_cast<std::size_t>(page - 1)] = discwrite::encodeJpeg(drawn.image, kPageQuality);
                            markers[static_cast<std::size_t>(page - 1)] = std::move(drawn.markers);
                            progress->step();
                        }});
    const auto failures = runJobs(std::move(jobs), in.jobs);
    // One failed page stops the product before any file is written.
    if (!failures.empty())
        throw platform::Error(platform::ErrorKind::General, failures.front().name + ": " + failures.front().message);

    discwrite::PeResourceWriter library;
    // One row per global verse, left empty until a marker fills it; the check below relies on
    // that.
    Rows places(kVerses);
    for (int page = 1; page <= kPages; ++page) {
        std::string& jpeg = jpegs[static_cast<std::size_t>(page - 1)];
        // The size must be taken before the next statement moves the JPEG away. String n holds the
        // byte count of picture "ak" n as decimal text.
        library.addString(page, std::to_string(jpeg.size()));
        library.addResource("JPG", "ak" + std::to_string(page), std::move(jpeg));
        for (const VerseMarker& m : markers[static_cast<std::size_t>(page - 1)])
            places[static_cast<std::size_t>(m.verse - 1)] = {m.box.x(), m.box.y()};
    }
    // Checked before either file is written, so the page library and the marker table are not
    // replaced by a set with gaps.
    for (int v = 1; v <= kVerses; ++v)
        if (places[static_cast<std::size_t>(v - 1)].empty())
            throw platform::Error(platform::ErrorKind::General, "verse " + std::to_string(v) + " has no marker");
    in.disc.write("data1\\data002.dat", library.build());
    in.disc.write("data2\\ram0088", discwrite::indexText(places));
}

void writeTables(const BookInputs& in, const Quran& q) {
    const auto index = [&](const char* name, const Rows& rows) { in.disc.write(name, discwrite::indexText(rows)); };
    index("data2\\ram0078", suraVerseRows(q));
    index("data2\\ram0080", suraPageRows(q));
    index("data2\\ram00800", pageSuraRows(q));
    index("data2\\ram0089", pageVerseRows(q));
    index("data2\\ram0099", hizbRows(q));
    index("data2\\ram0100", versePageRows(q));
    index("data2\\ram0104", verseSuraRows(q));
    index("data2\\ram0105", suraTimingRows(q));
    std::vector<std::string> names;
    // Only the names go through in.shape; quran.txt below keeps the verses in UTF-8. A file added
    // to this function must also be added to the outputs of "book tables".
    for (const std::string& name : q.suraNames) names.push_back(in.shape(name));
    in.disc.write("data2\\ram0079", discwrite::listText(names));
    in.disc.write("data2\\quran.txt", verseTextFile(q));
}

void encodeTones(const Quran& q, int sura, const SuraRecitation& r, const DiscFolder& disc) {
    // Removed with both files when the function returns, so the MP3 is read back into the disc
    // folder before then.
    QTemporaryDir temp;
    if (!temp.isValid()) throw platform::Error(platform::ErrorKind::File, "Cannot make a temporary folder");
    const std::string wav = QDir(temp.path()).filePath("tones.wav").toStdString();
    const std::string mp3 = QDir(temp.path()).filePath("tones.mp3").toStdString();
    DiscFolder(temp.path().toStdString()).write("tones.wav", toneWav(q, sura, r));
    std::vector<std::string> args = kToneMp3Args;
    args.insert(args.end(), {wav, mp3});
    runChecked("lame", args);
    disc.write(recitationTitleName(sura), readFileBytes(mp3));
}

}  // namespace

namespace {

std::vector<BookProduct> makeBookProducts(const BookInputs& in, const QuranSources& sources,
                                          std::vector<std::string>& warnings) {
    const fs::path script = in.source / "quran" / "structure.mjs";
    // Done while the list is being made, even if no product turns out to need making; an error
    // here leaves no list at all and is caught in bookProducts.
    auto q = std::make_shared<const Quran>(loadQuran(script, sources));
    auto plan = std::make_shared<const RecitationPlan>(in.recitations.empty() ? tonePlan(*q)
                                                                               : folderPlan(*q, in.recitations));
    warnings.insert(warnings.end(), plan->warnings.begin(), plan->warnings.end());

    KeyBuilder data;
    // Shared by the tables and the pages: a change to the script, to either data set or to the
    // disc maker itself remakes both.
    data.add(kBookVersion).add(in.fingerprint).addFile(script).addFile(sources.textFile());
    data.addFile(sources.structure / "dist" / "hafs.js");
    const std::string dataKey = data.hex();

    std::vector<BookProduct> out;
    // The code page file is in this key and not in that of the pages, because the sura names are
    // the only text here that is shaped.
    out.push_back({"book tables",
                   {"data2\\ram0078", "data2\\ram0079", "data2\\ram0080", "data2\\ram00800", "data2\\ram0089",
                    "data2\\ram0099", "data2\\ram0100", "data2\\ram0104", "data2\\ram0105", "data2\\quran.txt"},
                   KeyBuilder().add(dataKey).addFile(in.source / "codepage.tsv").hex(),
                   false,
                   [in, q] { writeTables(in, *q); }});
    // amiriQuranFile throws when the font is not installed, and it is called here for the key, so
    // a missing font ends the whole list and not just the pages.
    out.push_back({"book pages",
                   {"data1\\data002.dat", "data2\\ram0088"},
                   KeyBuilder().add(dataKey).addFile(amiriQuranFile()).hex(),
                   false,
                   [in, q] { writePages(in, *q); }});

    // The finished texts serve as both key and contents, so a change in the data sets that leaves
    // every time as it was does not remake these two files.
    const std::string starts = discwrite::indexText(verseStartRows(*plan));
    const std::string lengths = discwrite::indexText(suraLengthRows(*plan));
    out.push_back({"recitation timing",
                   {"data2\\ram0106", "data2\\ram0107"},
                   KeyBuilder().add(kBookVersion).add(starts).add(lengths).hex(),
                   false,
                   [in, starts, lengths] {
                       in.disc.write("data2\\ram0106", starts);
                       in.disc.write("data2\\ram0107", lengths);
                   }});

    auto progress = std::make_shared<Progress>("recitations", kSuras, in.log);
    for (int s = 1; s <= kSuras; ++s) {
        const SuraRecitation& r = plan->suras[static_cast<std::size_t>(s - 1)];
        KeyBuilder key;
        // The starts and the length also settle each tone's length, so the verse text need not be
        // in the key.
        key.add(r.length);
        for (int start : r.verseStart) key.add(start);
        if (r.files.empty()) {
            key.add(kToneVersion);
            for (const auto& a : kToneMp3Args) key.add(a);
        } else {
            for (const fs::path& f : r.files) key.add(fileStamp(f));
        }
        // Index 10 is just past "data3\datq", so sura 7 gives "recitation 007".
        out.push_back({"recitation " + recitationTitleName(s).substr(10, 3),
                       {recitationTitleName(s)},
                       key.hex(),
                       true,
                       [in, q, plan, s, progress] {
                           // Found again through the captured plan, which keeps the record alive
                           // after the loop and makeBookProducts have ended.
                           const SuraRecitation& r = plan->suras[static_cast<std::size_t>(s - 1)];
                           if (r.files.empty()) encodeTones(*q, s, r, in.disc);
                           else in.disc.write(recitationTitleName(s), joinedMp3(r));
                           progress->step();
                       },
                       in.media});
    }

    // The viewer also loads the picture viewer's two lists at creation; the
    // library's galleries make them (sections.cpp).
    return out;
}

// The book's products with nothing to make them from: left out of this
// build, so the files an earlier build made stay.
std::vector<BookProduct> keptBook() {
    // These ids must stay the same as those in makeBookProducts, or the builder would see
    // different products. They carry no outputs, key or make function, so they must stay disabled.
    std::vector<BookProduct> out = {
        {"book tables", {}}, {"book pages", {}}, {"recitation timing", {}}};
    for (int s = 1; s <= kSuras; ++s) out.push_back({"recitation " + recitationTitleName(s).substr(10, 3), {}});
    for (BookProduct& p : out) p.enabled = false;
    return out;
}

}  // namespace

std::vector<BookProduct> bookProducts(const BookInputs& in, std::vector<std::string>& warnings,
                                      std::vector<std::string>& failures) {
    const QuranSources sources = findQuranSources(in.cache);
    // Testing one path is enough: findQuranSources leaves both empty when either data set is
    // absent. This case is a warning, while data that is present but cannot be read is a failure.
    if (sources.structure.empty()) {
        warnings.push_back("no Quran data sets in " + in.cache.string() +
                           " (scripts/setup fetches them): the book is not made");
        return keptBook();
    }
    try {
        return makeBookProducts(in, sources, warnings);
    } catch (const std::exception& e) {
        failures.push_back(std::string("book: ") + e.what());
        return keptBook();
    }
}

std::uintmax_t folderBytes(const fs::path& root) {
    std::uintmax_t total = 0;
    std::error_code ec;
    // A root that does not exist sets ec and gives 0 instead of throwing; an error while stepping
    // ends the walk with the total so far.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) total += it->file_size(ec);
    return total;
}

}  // namespace discmaker
