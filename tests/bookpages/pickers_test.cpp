// The three index pickers over the viewer: their cells and scrolling, the
// divisions they lead to, and their ways out.
#include "book_fixture.h"

#include "bookpages/pickers.h"
#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/screen_stack.h"

#include <QApplication>
#include <QPointer>

#include <filesystem>

namespace booktest {
namespace {

using bookpages::IndexPicker;

// The tests work through the viewer's own buttons and compare where it stands afterwards with the
// model. A picker pointer is good only until the picker is replaced or a chosen cell dismisses it.
class Pickers : public ViewerTest {
protected:
    // Opens a picker through its button on the viewer.
    IndexPicker* openPicker(const char* button, const char* className) {
        // The click runs the viewer's own handler, and the picker is then looked up by class name.
        // EXPECT_NE is used because a gtest ASSERT cannot stand in a function that returns a
        // value, so a failed lookup still returns null.
        ui::click(viewer(), QString::fromLatin1(button));
        auto* picker = shared::slotScreen<IndexPicker>(QString::fromLatin1(className));
        EXPECT_NE(picker, nullptr);
        return picker;
    }
    static QWidget* cell(IndexPicker* picker, int n) {
        return ui::findControl(picker, QStringLiteral("L%1").arg(n));
    }
    // Where a cell lies in the picker's window.
    static QRect cellInWindow(IndexPicker* picker, int n) {
        // Mapping to the window takes in the scrolling of the parents between, which the cell's
        // own geometry would not show.
        QWidget* c = cell(picker, n);
        return QRect(c->mapTo(picker, QPoint()), c->size());
    }
    struct Place {
        int page, sura, verse;
        bool operator==(const Place&) const = default;
    };
    Place place() const { return {viewer()->currentPage, viewer()->currentSura, viewer()->currentVerse}; }
};

TEST_F(Pickers, EachButtonOpensItsPickerAboveTheViewer) {
    openViewer(0);
    struct Kind {
        const char* button;
        const char* className;
        bool* flag;
        QSize client;
        int cells;
    };
    // The flag is kept as a pointer so that the loop reads the live state twice, once with the
    // picker open and once after it closes.
    const Kind kinds[] = {
        {"Image8", "TForm43", &shared::state.picker114Open, {408, 273}, 114},
        {"Image9", "TForm44", &shared::state.picker60Open, {392, 391}, 60},
        {"Image10", "TForm45", &shared::state.picker30Open, {392, 232}, 30},
    };
    for (const Kind& k : kinds) {
        IndexPicker* picker = openPicker(k.button, k.className);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(*k.flag);
        EXPECT_EQ(platform::screenStack().activeScreen(), picker);
        EXPECT_TRUE(picker->alwaysOnTop());
        EXPECT_EQ(picker->size(), k.client);
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("tavenor"));
        for (int n = 1; n <= k.cells; ++n) {
            EXPECT_EQ(platform::controlOf(cell(picker, n))->tag(), n);
            EXPECT_EQ(platform::controlOf(cell(picker, n))->cursorNumber(), platform::kHandCursor);
        }
        // The close box hides it and leaves the viewer where it was.
        picker->close();
        EXPECT_FALSE(*k.flag);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(platform::screenStack().activeScreen(), viewer());
        EXPECT_EQ(place(), (Place{1, 1, 1}));
    }
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Pickers, ASecondClickReplacesThePickerItOpenedBefore) {
    openViewer(0);
    QPointer<IndexPicker> first = openPicker("Image9", "TForm44");
    IndexPicker* second = openPicker("Image9", "TForm44");
    // Deletion is deferred, so the QPointer turns null only after this call.
    ui::processDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second->isVisible());
    viewer()->exitViewer();
    ui::processDeferredDeletes();
    // The slot lookup gives one picker per class name, so the application's windows are searched
    // to find any other left on show.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<IndexPicker*>(w) && w->isVisible()) << "a picker outlived the viewer";
}

TEST_F(Pickers, SuraOneFromThePicker) {
    // Starting at sura 7 (page 22, verse 69) makes the jump visible; a viewer opened with 0 would
    // already stand at the expected place.
    openViewer(7);
    IndexPicker* picker = openPicker("Image8", "TForm43");
    ui::click(cell(picker, 1));
    ui::processDeferredDeletes();
    EXPECT_EQ(shared::slotScreen<IndexPicker>(QStringLiteral("TForm43")), nullptr);
    EXPECT_FALSE(shared::state.picker114Open);
    EXPECT_EQ(place(), (Place{1, 1, 1}));
    EXPECT_EQ(ui::findControl<platform::ComboBox>(viewer(), QStringLiteral("Com2"))->currentText(),
              QStringLiteral("1"));
    const QPoint box = model().marker[0];
    // The box corner (340, 100) puts the marker shape at (343, 88).
    EXPECT_EQ(ui::findControl(viewer(), QStringLiteral("shp1"))->pos(), QPoint(box.x() + 3, box.y() - 12));
    EXPECT_EQ(platform::screenStack().activeScreen(), viewer());
}

TEST_F(Pickers, TheSuraColumnScrolledToItsEndShowsTheLastSuras) {
    openViewer(0);
    IndexPicker* picker = openPicker("Image8", "TForm43");
    auto* bar = ui::findControl<platform::ScrollBar>(picker, QStringLiteral("ScrollBar1"));
    // The range is the plate picture's height less the window's: 1750 - 273 = 1477.
    EXPECT_EQ(bar->max(), 1477);
    EXPECT_EQ(bar->largeStep(), 200);
    EXPECT_EQ(bar->smallStep(), 100);
    const QRect clip = ui::findControl(picker, QStringLiteral("Panel1"))->geometry();
    EXPECT_FALSE(clip.contains(cellInWindow(picker, 114)));
    bar->setPosition(bar->max());
    for (int n : {113, 114}) EXPECT_TRUE(clip.contains(cellInWindow(picker, n))) << n;
    // A cell counts as shown only when it lies wholly inside the panel, and as gone only when no
    // part of it does.
    EXPECT_FALSE(clip.intersects(cellInWindow(picker, 1)));
    // A real click where sura 114's plate now shows.
    ui::click(picker, cellInWindow(picker, 114).center());
    ui::processDeferredDeletes();
    EXPECT_EQ(place(), (Place{model().suraFirstPage(114), 114, model().suraFirst[113]}));
}

// Both routes are compared with each other and then with the model, since two pickers could agree
// on a wrong place. Juz 2 and hizb 3 both give page 21, sura 6, verse 65. Even juz 30 lands in
// sura 111, so nextSura can still move the viewer away between the two clicks.
TEST_F(Pickers, JuzNLeadsWhereHizbTwoNMinusOneDoes) {
    openViewer(0);
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(n);
        ui::click(cell(openPicker("Image10", "TForm45"), n));
        ui::processDeferredDeletes();
        const Place juz = place();
        viewer()->nextSura();  // somewhere else
        ui::click(cell(openPicker("Image9", "TForm44"), 2 * n - 1));
        ui::processDeferredDeletes();
        EXPECT_EQ(place(), juz);
        const int page = model().hizbPage(2 * n - 1);
        const int verse = model().pageFirst[std::size_t(page - 1)];
        EXPECT_EQ(juz, (Place{page, model().verseSura[std::size_t(verse - 1)], verse}));
        EXPECT_EQ(ui::findControl<platform::Label>(viewer(), QStringLiteral("Label5"))->caption(),
                  QString::number(page));
    }
    // The last hizb reads its own entry, not a juz's.
    ui::click(cell(openPicker("Image9", "TForm44"), 60));
    // Hizb 60 begins on page 591, while the last juz leads to hizb 59 on page 581.
    EXPECT_EQ(viewer()->currentPage, model().hizbPage(60));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Pickers, ABrokenDivisionTableKeepsThePickerOpen) {
    openViewer(0);
    // The file goes after the viewer has opened, so the test relies on the table not having been
    // read by then.
    std::filesystem::remove(platform::discRoot() / "data2/ram0099");
    IndexPicker* picker = openPicker("Image9", "TForm44");
    ui::click(cell(picker, 3));
    ui::processDeferredDeletes();
    // This has to be an ASSERT because the next line indexes the first error.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("ram0099")));
    // A failed lookup must change nothing: the same picker stays in its slot, its flag stays set
    // and the viewer keeps its place.
    EXPECT_EQ(shared::slotScreen<IndexPicker>(QStringLiteral("TForm44")), picker);
    EXPECT_TRUE(shared::state.picker60Open);
    EXPECT_EQ(place(), (Place{1, 1, 1}));
    // The viewer's exit still takes it away.
    viewer()->exitViewer();
    ui::processDeferredDeletes();
    EXPECT_EQ(shared::slotScreen<IndexPicker>(QStringLiteral("TForm44")), nullptr);
    EXPECT_FALSE(shared::state.picker60Open);
}

TEST_F(Pickers, PlatesLieUnderTheCellsUnlessTheDiscBringsItsOwnPicture) {
    openViewer(0);
    IndexPicker* picker = openPicker("Image8", "TForm43");
    const QImage plates = ui::findControl<platform::Picture>(picker, QStringLiteral("Image1"))->picture();
    ASSERT_EQ(plates.size(), QSize(392, 1750));
    for (int n : {1, 4, 5, 112, 113, 114}) {
        // The cell's geometry serves directly as picture coordinates, so cell and plate must share
        // one origin. A gray value above 180 two pixels inside the corner means a light plate lies
        // there.
        const QRect r = cell(picker, n)->geometry();
        EXPECT_GT(qGray(plates.pixel(r.left() + 2, r.top() + 2)), 180) << n;
    }
    picker->close();

    QImage own(392, 480, QImage::Format_RGB32);
    own.fill(Qt::darkRed);
    std::filesystem::create_directories(platform::discRoot() / "skin/TForm44");
    // The picture must be on the disc before the picker opens. PNG is lossless, which lets the
    // pixel below be compared exactly.
    ASSERT_TRUE(own.save(QString::fromStdString((platform::discRoot() / "skin/TForm44/Image1.png").string())));
    IndexPicker* hizbs = openPicker("Image9", "TForm44");
    EXPECT_EQ(ui::findControl<platform::Picture>(hizbs, QStringLiteral("Image1"))->picture().pixel(5, 5),
              QColor(Qt::darkRed).rgb());
}

}  // namespace
}  // namespace booktest
