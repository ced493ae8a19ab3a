#pragma once
// A small book of the real shape on a fixture disc: 604 pages and 114 suras,
// page 2 opening sura 2 as in the mushaf, sura 2 filling pages 2 to 4 (a
// three-page sura), sura 4 beginning below the top of page 6 (whose first
// verse is sura 3's last). Every other page holds three verses. A verse's
// marker box stands in one of three columns and three rows of the page, so
// the third verse of a page lies below the 358-pixel view. The recitation
// of every sura is a file of its own whose verses last a second each.
//
// The tables are written once per test into the test's disc root, from one
// model the tests also read their expectations from.

#include "bookpages/page_viewer.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "support/ui.h"

#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

namespace booktest {

inline constexpr int kPageHeight = 620;

struct BookModel {
    std::vector<int> suraVerses;       // [sura - 1]
    std::vector<int> suraFirst;        // [sura - 1], global verse
    std::vector<int> pageFirst;        // [page - 1], global verse
    std::vector<int> pageLast;         // [page - 1]
    std::vector<int> versePage;        // [verse - 1]
    std::vector<int> verseSura;        // [verse - 1]
    std::vector<QPoint> marker;        // [verse - 1], corner of the box
    std::vector<int> verseStart;       // [verse - 1], ms in its sura's recitation
    std::vector<int> nominal;          // [sura - 1], ms
    int verseCount = 0;

    int suraFirstPage(int sura) const { return versePage[std::size_t(suraFirst[std::size_t(sura - 1)] - 1)]; }
    int suraLastVerse(int sura) const { return suraFirst[std::size_t(sura - 1)] + suraVerses[std::size_t(sura - 1)] - 1; }
    // Hizb n begins at the first verse of page 1 + 10 (n - 1).
    int hizbPage(int n) const { return n == 1 ? 1 : 10 * (n - 1) + 1; }
};

const BookModel& model();

// Writes the whole book under the current disc root.
void writeBook();

// The glyph bytes of sura n's name.
std::string suraName(int sura);

// The screen the viewer is opened from.
class Caller final : public platform::Screen {
public:
    Caller() : platform::Screen(QStringLiteral("TForm1")) { resize(640, 480); }
};

class ViewerTest : public ui::ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the viewer as its openers do, with itemSelector = selector.
    bookpages::Tform16* openViewer(int selector = 0);
    bookpages::Tform16* viewer() const { return viewer_.data(); }
    template <class T = QWidget>
    T* control(const char* name) const {
        return ui::findControl<T>(viewer(), QString::fromUtf8(name));
    }
    // The page's recitation file as the player knows it.
    static std::string recitation(int sura) { return bookpages::recitationFileName(sura); }

    Caller* caller = nullptr;

private:
    QPointer<bookpages::Tform16> viewer_;
};

}  // namespace booktest
