/*
 * Builds the sample book that the tests read and the fixture that opens the viewer over it. One
 * model is computed once per process, and writeBook turns it into index tables, names, recitation
 * files and a page library below the disc root. SetUp writes the book afresh, gives the player the
 * model's lengths and shows a caller, which openViewer needs. The model numbers verses, pages and
 * suras from 1 but indexes its vectors from 0, and some tables store verses from 0.
 */
#include "book_fixture.h"

#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"
#include "effects/service.h"
#include "platform/files.h"
#include "platform/screen_stack.h"

#include <QPainter>

#include <filesystem>
#include <fstream>

namespace booktest {

namespace {

// In milliseconds: sura 1 with its seven verses lasts 300 + 7 * 1000 + 200 = 7500.
constexpr int kLeadIn = 300;
constexpr int kVerseMs = 1000;
constexpr int kTail = 200;

BookModel makeModel() {
    BookModel m;
    // Page 1: sura 1 (7 verses); then three verses a page.
    std::vector<int> perPage{7};
    for (int p = 2; p <= bookpages::kPageCount; ++p) perPage.push_back(3);
    for (int n : perPage) m.verseCount += n;
    m.suraVerses = {7, 9, 4};
    // Suras 1 to 3 use up 20 verses, and 110 suras of 16 bring that to 1780. The last sura takes
    // the rest of 7 + 603 * 3 = 1816, which is 36; other page sizes must keep that remainder
    // positive.
    int given = 20;
    for (int s = 4; s <= 113; ++s) {
        m.suraVerses.push_back(16);
        given += 16;
    }
    m.suraVerses.push_back(m.verseCount - given);
    int verse = 1;
    for (int s = 1; s <= bookpages::kSuraCount; ++s) {
        m.suraFirst.push_back(verse);
        m.nominal.push_back(kLeadIn + m.suraVerses[std::size_t(s - 1)] * kVerseMs + kTail);
        for (int k = 0; k < m.suraVerses[std::size_t(s - 1)]; ++k, ++verse) {
            m.verseSura.push_back(s);
            m.verseStart.push_back(kLeadIn + k * kVerseMs);
        }
    }
    verse = 1;
    for (int p = 1; p <= bookpages::kPageCount; ++p) {
        const int n = perPage[std::size_t(p - 1)];
        m.pageFirst.push_back(verse);
        // The i / 3 term shifts the row with each round of columns, so page 1's seven boxes stay
        // apart: verses 1, 4 and 7 share x 340 but stand at y 100, 300 and 500.
        for (int i = 0; i < n; ++i, ++verse) {
            m.versePage.push_back(p);
            // Right to left, three rows: 100, 300, 500 (below the view).
            m.marker.emplace_back(340 - 110 * (i % 3), 100 + 200 * ((i / 3 + i) % 3));
        }
        m.pageLast.push_back(verse - 1);
    }
    return m;
}

std::string pageJpeg(int page) {
    QImage image(400, kPageHeight, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((page * 37) % 360, 40, 240));
    QPainter p(&image);
    p.setPen(Qt::darkGreen);
    p.drawRect(4, 4, 391, kPageHeight - 9);
    p.drawText(QRect(0, kPageHeight - 40, 400, 30), Qt::AlignCenter, QString::number(page));
    p.end();
    return discwrite::encodeJpeg(image, 60);
}

const std::string& library() {
    static const std::string bytes = [] {
        discwrite::PeResourceWriter writer;
        for (int page = 1; page <= bookpages::kPageCount; ++page) {
            std::string jpeg = pageJpeg(page);
            // The size has to be read before the next line moves the bytes away.
            writer.addString(page, std::to_string(jpeg.size()));
            writer.addResource("JPG", "AK" + std::to_string(page), std::move(jpeg));
        }
        return writer.build();
    }();
    return bytes;
}

// Replaces the file whole, so calling writeBook again restores a table that a test removed or
// damaged. Binary mode keeps the CR LF line ends as given.
void write(std::string_view titleName, const std::string& bytes) {
    std::string name(titleName);
    for (char& c : name)
        if (c == '\\') c = '/';
    const auto file = platform::discRoot() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

using Records = std::vector<std::vector<std::int64_t>>;

}  // namespace

const BookModel& model() {
    static const BookModel m = makeModel();
    return m;
}

// The remainder and quotient by 20 already make the first two bytes unique: sura 114 gives the
// codes 54, 53 and 56.
std::string suraName(int sura) {
    // Three glyphs of the body face that differ from sura to sura.
    return {char(40 + sura % 20), char(48 + sura / 20), char(56 + sura % 3)};
}

void writeBook() {
    const BookModel& m = model();
    Records suraPages, suraVerses, timings, lengths, names;
    std::string nameList;
    for (int s = 1; s <= bookpages::kSuraCount; ++s) {
        const auto i = std::size_t(s - 1);
        suraPages.push_back({s, m.suraFirstPage(s)});
        suraVerses.push_back({m.suraVerses[i], m.suraFirst[i]});
        // Verses count from 0 here but from 1 in the table above: sura 2 gives {7, 15} here and
        // {9, 8} there.
        timings.push_back({m.suraFirst[i] - 1, m.suraLastVerse(s) - 1});
        lengths.push_back({m.nominal[i]});
        nameList += suraName(s) + "\r\n";
        write(bookpages::recitationFileName(s), "recitation");
    }
    Records starts, pages, suras, markers;
    for (int v = 1; v <= m.verseCount; ++v) {
        const auto i = std::size_t(v - 1);
        starts.push_back({m.verseStart[i]});
        pages.push_back({m.versePage[i]});
        suras.push_back({m.verseSura[i]});
        markers.push_back({m.marker[i].x(), m.marker[i].y()});
    }
    Records pageVerses, pageSuras;
    for (int p = 1; p <= bookpages::kPageCount; ++p) {
        const auto i = std::size_t(p - 1);
        pageVerses.push_back({m.pageFirst[i] - 1, m.pageLast[i] - 1});
        pageSuras.push_back({m.verseSura[std::size_t(m.pageFirst[i] - 1)]});
    }
    Records divisions;
    for (int h = 1; h <= 60; ++h) {
        std::vector<std::int64_t> quarters;
        for (int q = 0; q < 4; ++q) {
            // The hizb's start, then three quarters a page apart.
            const int page = m.hizbPage(h) + q;
            const int verse = m.pageFirst[std::size_t(page - 1)];
            // Each hizb becomes one record of twelve numbers; hizb 2 starts with page 11, sura 4,
            // verse 35.
            quarters.insert(quarters.end(), {page, m.verseSura[std::size_t(verse - 1)], verse});
        }
        divisions.push_back(quarters);
    }
    using namespace bookpages;
    write(kSuraPages, discwrite::indexText(suraPages));
    write(kSuraVerses, discwrite::indexText(suraVerses));
    write(kSuraTimings, discwrite::indexText(timings));
    write(kSuraLengths, discwrite::indexText(lengths));
    write(kVerseStarts, discwrite::indexText(starts));
    write(kVersePages, discwrite::indexText(pages));
    write(kVerseSuras, discwrite::indexText(suras));
    write(kVerseMarkers, discwrite::indexText(markers));
    write(kPageVerses, discwrite::indexText(pageVerses));
    write(kPageSuras, discwrite::indexText(pageSuras));
    write(kDivisions, discwrite::indexText(divisions));
    write(kSuraNames, nameList);
    write(kGalleryIndex, discwrite::indexText({{0, 0}}));
    write(kGalleryPictures, discwrite::indexText({{0}}));
    write(kPageLibrary, library());
}

void ViewerTest::SetUp() {
    ui::ScreenFixture::SetUp();
    ui::registerBuiltFonts();
    writeBook();
    const BookModel& m = model();
    // The player's lengths equal the nominal ones, so verse times scale by 1 until a test sets
    // another length.
    for (int s = 1; s <= bookpages::kSuraCount; ++s) player.setLength(recitation(s), m.nominal[std::size_t(s - 1)]);
    caller = shared::createScreen<Caller>();
    platform::screenStack().show(caller);
}

void ViewerTest::TearDown() {
    viewer_ = nullptr;
    ui::ScreenFixture::TearDown();
}

bookpages::Tform16* ViewerTest::openViewer(int selector) {
    // The selector must be set before the screen opens, because it decides which sura the viewer
    // starts on.
    shared::state.itemSelector = selector;
    viewer_ = shared::openScreen<bookpages::Tform16>(caller);
    return viewer_.data();
}

}  // namespace booktest
