// The occasions menu: its tiles, the keyboard walk of the pointer, Enter
// under the pointer, the mosaic drawn on its own canvas each second, and its
// exits.
#include "section_fixture.h"

#include <vector>

namespace {

using menutest::ProbeScreen;
using menutest::SectionFixture;

class OccasionsTest : public SectionFixture {
protected:
    // A mosaic strip whose slice s is filled with colour s, in the place of
    // the drawn one.
    void writeNumberedMosaic() {
        QImage strip(1600, 480, QImage::Format_RGB32);
        for (int s = 0; s < 25; ++s)
            for (int x = s * 64; x < s * 64 + 64; ++x)
                for (int y = 0; y < 480; ++y) strip.setPixel(x, y, qRgb(s * 10, 255 - s * 10, 7));
        const auto path = discFile("skin\\Tform60\\m1.png");
        ASSERT_TRUE(strip.save(QString::fromStdString(path.string()), "PNG"));
    }
    // The slices shown in the ten columns, left to right (-1: none).
    std::vector<int> shownSlices(menus::Tform60* screen) {
        std::vector<int> slices;
        for (int column = 0; column < 10; ++column) {
            const QRgb px = screen->canvas().pixel(column * 64 + 32, 5);
            slices.push_back(qBlue(px) == 7 ? qRed(px) / 10 : -1);
        }
        return slices;
    }
    QPoint centreOf(menus::Tform60* screen, const char* panel) {
        const QRect r = ui::findControl(screen, panel)->geometry();
        return screen->clientToDesktop(QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2));
    }
};

TEST_F(OccasionsTest, EachTileWritesItsSelectorsAndOpensItsScreen) {
    struct Case {
        const char* image;
        const char* opens;
        int item;
        int titleIndex;  // from 0; -1: screenTitle left alone
    } cases[] = {
        {"Image2", "Tform28", 1, 197}, {"Image3", "Tform28", 2, 348},  {"Image12", "Tform28", 3, 349},
        {"Image7", "Tform28", 4, 196}, {"Image6", "Tform28", 5, 192},  {"Image4", "Tform32", 1, -1},
        {"Image9", "Tform32", 2, -1},  {"Image10", "Tform32", 3, -1}, {"Image11", "Tform32", 4, -1},
        {"Image8", "TForm9", -77, -1}, {"Image1", "TForm10", -77, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        auto* screen = show<menus::Tform60>();
        shared::state.itemSelector = -77;
        shared::state.screenTitle = "unset";
        // The occasion texts' reader and the menus are wired; the
        // four-section reader is stood in for by a probe of its class.
        if (std::string_view(c.opens) == "Tform32")
            probe(screen, c.opens);
        else
            EXPECT_TRUE(screen->hasOpener(c.opens));
        ui::click(screen, c.image);
        ASSERT_NE(active(), screen);
        EXPECT_EQ(active()->className(), c.opens);
        EXPECT_FALSE(screen->mosaicTimer().enabled());
        EXPECT_FALSE(screen->narration().timer().enabled());
        EXPECT_EQ(shared::state.itemSelector, c.item);
        EXPECT_EQ(shared::state.screenTitle,
                  c.titleIndex < 0 ? "unset" : "title " + std::to_string(c.titleIndex + 1));
        errors.shown.clear();  // the fixture disc has no occasion texts
        leaveFront();
        EXPECT_EQ(active(), screen);
        EXPECT_TRUE(screen->mosaicTimer().enabled()) << "coming back starts the mosaic again";
        shared::exitScreen(screen);
        ui::processDeferredDeletes();
    }
}

TEST_F(OccasionsTest, TheDownKeyWalksThePointerOverTheTilesAndTheExit) {
    auto* screen = show<menus::Tform60>();
    const char* panels[16] = {nullptr,   nullptr,  "Panel12", nullptr,   "Panel1",  "Panel9", "Panel8", "Panel7",
                              "Panel5",  "Panel4", "Panel6",  "Panel11", "Panel2", "Panel10", nullptr, "Panel3"};
    std::vector<QPoint> expected;
    for (int position = 1; position <= 15; ++position) {
        ui::pressKey(screen, Qt::Key_Down);
        EXPECT_EQ(screen->keyboardPosition(), position);
        if (panels[position]) expected.push_back(centreOf(screen, panels[position]));
        EXPECT_EQ(pointer.moves(), expected) << "at position " << position;
    }
    ui::pressKey(screen, Qt::Key_Tab);
    EXPECT_EQ(screen->keyboardPosition(), 1) << "after 15 comes 1";
    EXPECT_EQ(pointer.moves().size(), expected.size()) << "position 1 leaves the pointer alone";
    ui::pressKey(screen, Qt::Key_Up);
    EXPECT_EQ(screen->keyboardPosition(), 15);
    EXPECT_EQ(pointer.pos(), centreOf(screen, "Panel3"));
    ui::pressKey(screen, Qt::Key_Up);
    EXPECT_EQ(screen->keyboardPosition(), 14);
    EXPECT_EQ(active(), screen);
}

TEST_F(OccasionsTest, EnterActivatesTheTileUnderThePointerOrTheLastOneWalkedTo) {
    discFile(menus::kOccasionsNarration);
    auto* screen = show<menus::Tform60>();
    auto& reader = probe(screen, "Tform28");
    // Walk to position 4 (the first tile), then put the pointer where no
    // control lies.
    for (int i = 0; i < 4; ++i) ui::pressKey(screen, Qt::Key_Down);
    pointer.setPos(screen->clientToDesktop(QPoint(300, 40)));
    ui::pressKey(screen, Qt::Key_Return);
    ASSERT_TRUE(reader);
    EXPECT_EQ(shared::state.itemSelector, 1);
    leaveFront();

    // Over another tile, that tile: its position becomes the walk's.
    pointer.setPos(centreOf(screen, "Panel12"));
    ui::pressKey(screen, Qt::Key_Enter);
    EXPECT_EQ(screen->keyboardPosition(), 2);
    EXPECT_EQ(shared::state.itemSelector, 3);
    leaveFront();

    // Over the narration bar, nothing.
    advance(1000);
    QWidget* bar = ui::findControl(screen, "Panel13");
    ASSERT_TRUE(bar->isVisible());
    pointer.setPos(screen->clientToDesktop(bar->geometry().center()));
    ui::pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(screen->keyboardPosition(), 0);
    EXPECT_EQ(active(), screen);

    // On a tile's edge the point is not strictly inside.
    const QRect tile = ui::findControl(screen, "Panel2")->geometry();
    pointer.setPos(screen->clientToDesktop(tile.topLeft()));
    ui::pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(active(), screen);

    // At the exit, the exit.
    QPointer<menus::Tform60> alive(screen);
    pointer.setPos(centreOf(screen, "Panel3"));
    ui::pressKey(screen, Qt::Key_Return);
    ui::processDeferredDeletes();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(player.isOpen()) << "the exit closes the player";
}

TEST_F(OccasionsTest, TheMosaicMovesOneSliceRightEachSecondAndIsBackAfter24) {
    writeNumberedMosaic();
    auto* screen = show<menus::Tform60>();
    EXPECT_EQ(screen->mosaicCounter(), 25);
    advance(1);
    const std::vector<int> first = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    EXPECT_EQ(shownSlices(screen), first);
    advance(1000);
    EXPECT_EQ(shownSlices(screen), (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    advance(14000);  // fifteen drawings on: slice 24 follows slice 1 on the left
    EXPECT_EQ(shownSlices(screen), (std::vector<int>{24, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    advance(9000);  // 24 s after the first drawing
    EXPECT_EQ(shownSlices(screen), first);
    // What is drawn is on the screen, under the tiles.
    const QImage seen = ui::grab(screen).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(seen.pixel(300, 5), screen->canvas().pixel(300, 5));
}

TEST_F(OccasionsTest, ActivationRestartsTheMosaicAndTheNarration) {
    writeNumberedMosaic();
    discFile(menus::kOccasionsNarration);
    auto* screen = show<menus::Tform60>();
    advance(5001);
    EXPECT_EQ(opens(menus::kOccasionsNarration), 1);
    auto& menu9 = probe(screen, "TForm9");
    ui::click(screen, "Image8");
    ASSERT_TRUE(menu9);
    advance(3000);
    EXPECT_EQ(shownSlices(screen), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}))
        << "the mosaic stands still beneath";
    leaveFront();
    EXPECT_EQ(screen->mosaicCounter(), 25);
    advance(1);
    EXPECT_EQ(shownSlices(screen), (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    advance(1000);
    EXPECT_EQ(opens(menus::kOccasionsNarration), 2);
    screen->hide();
    EXPECT_FALSE(screen->mosaicTimer().enabled()) << "hiding stops the mosaic";
}

TEST_F(OccasionsTest, AShortTitleListGivesOneErrorAndTheMenuStaysAsItWas) {
    shared::state.textTitleList.resize(300);
    auto* screen = show<menus::Tform60>();
    auto& reader = probe(screen, "Tform28");
    ui::click(screen, "Image3");  // its title is line 349
    EXPECT_FALSE(reader);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(active(), screen);
    EXPECT_TRUE(screen->mosaicTimer().enabled());
    ui::click(screen, "Image2");  // line 198 is there
    EXPECT_TRUE(reader);
}

TEST_F(OccasionsTest, EscapeAndCloseRequestsExitAndTheExitButtonAnimates) {
    QPointer<menus::Tform60> screen = show<menus::Tform60>();
    auto* exitImage = ui::findControl<platform::Picture>(screen, "Image5");
    ui::moveOver(exitImage);
    EXPECT_TRUE(service->exitAnimation.running());
    ui::moveOver(screen, QPoint(300, 40));
    EXPECT_FALSE(service->exitAnimation.running()) << "the screen itself stops it";
    ui::pressKey(screen, Qt::Key_Escape);
    ui::processDeferredDeletes();
    EXPECT_FALSE(screen);

    screen = show<menus::Tform60>();
    screen->close();
    ui::processDeferredDeletes();
    EXPECT_FALSE(screen);
}

}  // namespace
