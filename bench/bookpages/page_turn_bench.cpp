// A page turn of the book viewer (the next page's picture taken from the
// page library and decoded, its markers placed, the verse list filled)
// against decoding that page's JPEG alone.
#include "bookpages/book.h"
#include "bookpages/page_viewer.h"
#include "content/pictures.h"
#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"
#include "platform/files.h"
#include "library_pages.h"
#include "ratio.h"
#include "shared/state.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using bookpages::kPageCount;
using bookpages::kSuraCount;
constexpr int kVersesPerPage = 10;
// pagePicture and the baseline's decode call share this height; the width of 400 is written out in
// both and must stay equal too.
constexpr int kPageHeight = 900;

// A page as the disc draws them: a cream leaf with lines of dark words.
QImage pagePicture(int seed) {
    QImage page(400, kPageHeight, QImage::Format_RGB32);
    page.fill(qRgb(250, 244, 226));
    QPainter p(&page);
    std::mt19937 rng(static_cast<unsigned>(seed));
    for (int line = 0; line < 19; ++line)
        for (int x = 24; x < 376;) {
            // Words are 4 to 33 pixels wide, and one that starts just before 376 can pass the 400
            // pixel edge, where the painter clips it. Marks reach at most 5 + 23 = 28 pixels below
            // a line's top, less than the 44 between lines, so lines never overlap.
            const int w = 4 + static_cast<int>(rng() % 30);
            p.fillRect(x, 40 + line * 44 + static_cast<int>(rng() % 6), w, 14 + static_cast<int>(rng() % 10),
                       QColor(25, 20, 15));
            x += w + 4 + static_cast<int>(rng() % 8);
        }
    p.end();
    return page;
}

void write(const QTemporaryDir& dir, const std::string& titleName, const std::string& bytes) {
    std::string name = titleName;
    // Titles use backslashes; left in, a POSIX system would take the whole path as one file name.
    for (char& c : name)
        if (c == '\\') c = '/';
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// 604 pages of ten verses; a sura every five pages and a bit, so most page
// turns change the verse list's sura.
struct BookDisc {
    QTemporaryDir dir;

    BookDisc() {
        std::vector<std::string> jpegs;
        for (int i = 0; i < 12; ++i) jpegs.push_back(discwrite::encodeJpeg(pagePicture(i), 85));
        discwrite::PeResourceWriter library;
        for (int page = 1; page <= kPageCount; ++page) {
            // Page 1 takes jpegs[1] and page 12 wraps to jpegs[0], so neighbouring pages never
            // share a picture.
            const std::string& jpeg = jpegs[std::size_t(page) % jpegs.size()];
            library.addResource("JPG", content::resourceName("ak", page), jpeg);
            library.addString(page, std::to_string(jpeg.size()));
        }
        write(dir, bookpages::kPageLibrary, library.build());

        const int verses = kPageCount * kVersesPerPage;
        const int perSura = verses / kSuraCount;
        using Records = std::vector<std::vector<std::int64_t>>;
        Records suraPages, suraVerses, timings, lengths, starts, pages, suras, markers, pageVerses, pageSuras;
        std::string names;
        // The division for perSura can drop a remainder, and verses past perSura * kSuraCount
        // would then land in a sura beyond the last; min keeps them in the last one, as the choice
        // of last does below.
        auto suraOf = [&](int verse) { return std::min(kSuraCount, (verse - 1) / perSura + 1); };
        auto pageOf = [](int verse) { return (verse - 1) / kVersesPerPage + 1; };
        for (int s = 1; s <= kSuraCount; ++s) {
            const int first = (s - 1) * perSura + 1;
            const int last = s == kSuraCount ? verses : s * perSura;
            suraPages.push_back({s, pageOf(first)});
            // Numbering differs between the files: here a count is followed by the first verse
            // counted from 1, while timings holds the first and last verse counted from 0.
            suraVerses.push_back({last - first + 1, first});
            timings.push_back({first - 1, last - 1});
            // Verses start at 300, 1300, 2300 and so on within a sura, so this length is where the
            // last one ends: ten verses give 10300.
            lengths.push_back({300 + (last - first + 1) * 1000});
            names += std::string{char(40 + s % 20), char(48 + s / 20)} + "\r\n";
        }
        for (int v = 1; v <= verses; ++v) {
            const int i = (v - 1) % kVersesPerPage;
            starts.push_back({300 + (v - (suraOf(v) - 1) * perSura - 1) * 1000});
            pages.push_back({pageOf(v)});
            suras.push_back({suraOf(v)});
            markers.push_back({30 + 110 * (i % 3), 60 + 80 * i});
        }
        for (int p = 1; p <= kPageCount; ++p) {
            // Page 2 covers verses 10 to 19, counted from 0. Its sura below is that of its first
            // verse, even when another sura begins further down the page.
            pageVerses.push_back({(p - 1) * kVersesPerPage, p * kVersesPerPage - 1});
            pageSuras.push_back({suraOf((p - 1) * kVersesPerPage + 1)});
        }
        using namespace bookpages;
        write(dir, kSuraPages, discwrite::indexText(suraPages));
        write(dir, kSuraVerses, discwrite::indexText(suraVerses));
        write(dir, kSuraTimings, discwrite::indexText(timings));
        write(dir, kSuraLengths, discwrite::indexText(lengths));
        write(dir, kVerseStarts, discwrite::indexText(starts));
        write(dir, kVersePages, discwrite::indexText(pages));
        write(dir, kVerseSuras, discwrite::indexText(suras));
        write(dir, kVerseMarkers, discwrite::indexText(markers));
        write(dir, kPageVerses, discwrite::indexText(pageVerses));
        write(dir, kPageSuras, discwrite::indexText(pageSuras));
        write(dir, kSuraNames, names);
        write(dir, kGalleryIndex, discwrite::indexText({{0, 0}}));
        write(dir, kGalleryPictures, discwrite::indexText({{0}}));
    }
};

// Built on the first call and shared by both sides, so they decode the same bytes. Both call it
// before their timed loop, which keeps the building out of the measurement.
BookDisc& bookDisc() {
    static BookDisc disc;
    return disc;
}

void pageTurnSubject(benchmark::State& state) {
    BookDisc& disc = bookDisc();
    platform::setDiscRoot(QFile::encodeName(disc.dir.path()).toStdString());
    shared::state.itemSelector = 1;
    // The viewer is created once and its two start-up handlers are called by hand, in this order,
    // before the loop, so only page turns are timed.
    auto viewer = std::make_unique<bookpages::Tform16>();
    viewer->onCreate();
    viewer->onShow();
    bool forward = true;
    for (auto _ : state) {
        // Back and forth over the book: a step back does the same work.
        if (viewer->currentPage == kPageCount) forward = false;
        // On the way back the walk turns round here, at page 3, not at page 1.
        if (viewer->currentPage <= 3) forward = true;
        forward ? viewer->nextPage() : viewer->previousPage();
        benchmark::DoNotOptimize(viewer->pageMarkers.data());
    }
}

void pageTurnBaseline(benchmark::State& state) {
    BookDisc& disc = bookDisc();
    platform::setDiscRoot(QFile::encodeName(disc.dir.path()).toStdString());
    tavenor::bench::decodeLibraryPages(state, bookpages::kPageLibrary, kPageCount, 400, kPageHeight);
}

// Initialising this constant runs the lambda during static initialisation, so the benchmark
// registers itself without a call from elsewhere.
const bool registered = [] {
    tavenor::bench::registerRatio("page_turn", 1.3, pageTurnSubject, pageTurnBaseline);
    return true;
}();

}  // namespace
