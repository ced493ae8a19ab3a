// The picture viewer: an item's pictures from its range of the number list,
// the first shown at once, centred in the 450 by 340 frame at 41,96; the
// arrows step within the list and do nothing at its ends.
#include "section_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/picture.h"

namespace {

using sectiontest::SectionFixture;

// Tests the picture viewer on galleries whose pictures are each one flat colour, so a single pixel
// tells which picture is up. A test writes a gallery to the disc, then opens an item; the selector
// and the files have to be in place before the viewer is made. It then clicks the arrows and
// checks the viewer's list, its position and the picture control. Positions in the viewer count
// from 1, with 0 for an empty list, while the ranges on disc count from 0. The two parameterised
// fixtures reuse the same helpers for ranges and for centring.
class ViewerTest : public SectionFixture {
protected:
    readers::Tform31* openItem(int item) {
        shared::state.itemSelector = item;
        return openOver<readers::Tform31>();
    }
    // Null once the screen has been deleted, or if it is of another class, so call it only while
    // the viewer is open.
    readers::Tform31* viewer() { return dynamic_cast<readers::Tform31*>(shown.data()); }
    platform::Picture* mpic() { return named<platform::Picture>("mpic"); }
    // The colour in the middle of what mpic shows: which picture it is.
    QColor shownColour() {
        const QImage& image = mpic()->picture();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
    // The pictures go through JPEG, which is lossy, so each channel may be off by up to 11 instead
    // of having to match exactly.
    static bool near(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
               std::abs(a.blue() - b.blue()) < 12;
    }
    // Colours come from colourOf(), whose hue is 47 * n mod 360. Numbers 23 apart differ by one
    // degree (23 * 47 = 1081) and look the same to near(), so pictures compared in one test must
    // not be 23 apart.
    void expectShowing(int picture) {
        EXPECT_TRUE(near(shownColour(), colourOf(picture)))
            << "expected picture " << picture << ", shows " << shownColour().name().toStdString();
    }
};

// Item 1: positions 0 to 2; item 2: none; item 3: one picture; item 4:
// first and last both 0, which is no picture at all.
TEST_F(ViewerTest, TheArrowsStepWithinTheItemsPictures) {
    writeGalleries({{0, 2}, {0, 0}, {3, 3}}, {5, 6, 7, 8}, {{5, {100, 80}}, {6, {120, 90}}, {7, {60, 40}}, {8, {50, 50}}});
    shared::state.screenTitle = readertest::glyphLine(12);
    openItem(1);
    // Positions 0 to 2 of the number list {5, 6, 7, 8}; the 8 at position 3 belongs to item 3 and
    // must not leak in.
    EXPECT_EQ(viewer()->pictureList(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(viewer()->pictureIndex(), 1);
    expectShowing(5);
    EXPECT_EQ(named<platform::Label>("Label3")->glyphCaption(), readertest::glyphLine(12));
    ui::click(named("l5"));
    EXPECT_EQ(viewer()->pictureIndex(), 1) << "previous at the first does nothing";
    ui::click(named("l6"));
    ui::click(named("l6"));
    EXPECT_EQ(viewer()->pictureIndex(), 3);
    expectShowing(7);
    ui::click(named("l6"));
    EXPECT_EQ(viewer()->pictureIndex(), 3) << "next at the last does nothing";
    expectShowing(7);
    ui::click(named("l5"));
    expectShowing(6);
    EXPECT_TRUE(errors.shown.empty());
}

// One range of the number list and the pictures it must yield. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct Gallery {
    const char* name;
    std::pair<int, int> range;
    std::vector<int> pictures;
};

class ViewerGallery : public ViewerTest, public ::testing::WithParamInterface<Gallery> {};

TEST_P(ViewerGallery, HoldsThePicturesOfItsRange) {
    // Position p holds picture p + 1, so the expected lists can be read off the range: {4, 4}
    // gives picture 5.
    std::vector<int> numbers;
    std::map<int, QSize> sizes;
    for (int n = 1; n <= 60; ++n) {
        numbers.push_back(n);
        sizes[n] = QSize(30 + n, 20 + n);
    }
    writeGalleries({GetParam().range}, numbers, sizes);
    openItem(1);
    EXPECT_EQ(viewer()->pictureList(), GetParam().pictures);
    // An empty gallery still opens, without a picture and with index 0; otherwise the first
    // picture is up at index 1.
    const bool any = !GetParam().pictures.empty();
    EXPECT_EQ(mpic()->hasPicture(), any);
    // With none or one picture, both arrows do nothing.
    if (GetParam().pictures.size() <= 1) {
        ui::click(named("l6"));
        ui::click(named("l5"));
        EXPECT_EQ(viewer()->pictureIndex(), any ? 1 : 0);
    }
    EXPECT_TRUE(errors.shown.empty());
}

std::vector<int> upTo(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

// A first position of 0 is valid by itself: {0, 2} gives three pictures, and only the pair {0, 0}
// means none. The cut falls between {0, 49}, which is exactly fifty positions, and {0, 50}, which
// is one more.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ViewerGallery,
    ::testing::Values(Gallery{"ZeroAndZeroIsNone", {0, 0}, {}}, Gallery{"FirstZeroLastTwo", {0, 2}, {1, 2, 3}},
                      Gallery{"OnePicture", {4, 4}, {5}}, Gallery{"LastBeforeFirstIsNone", {5, 3}, {}},
                      Gallery{"FiftyFit", {0, 49}, upTo(50)},
                      // More than fifty: the first fifty are shown.
                      Gallery{"FiftyOneAreCutToFifty", {0, 50}, upTo(50)},
                      Gallery{"SixtyAreCutToFifty", {0, 59}, upTo(50)}),
    [](const auto& info) { return std::string(info.param.name); });

struct Centring {
    QSize size;
    QPoint at;
};

class ViewerCentring : public ViewerTest, public ::testing::WithParamInterface<Centring> {};

TEST_P(ViewerCentring, CentresThePictureInTheFrame) {
    // The picture sits at position 1 under item 2 because a lone picture at position 0 would need
    // the range {0, 0}, which means no picture. The first record and the number 0 only fill the
    // places before it.
    writeGalleries({{0, 0}, {1, 1}}, {0, 9}, {{9, GetParam().size}});
    openItem(2);
    // A picture larger than the frame is neither scaled nor clipped but starts further up and
    // left: 500 by 400 gives -50 / 2 + 41 = 16 and -60 / 2 + 96 = 66. For 451 by 341 both halves
    // of -1 round to 0, leaving 41,96; rounding down would give 40,95.
    EXPECT_EQ(mpic()->geometry(), QRect(GetParam().at, GetParam().size));
}

// left = (450 - width) div 2 + 41, top = (340 - height) div 2 + 96, the
// division rounding toward zero.
INSTANTIATE_TEST_SUITE_P(Sizes, ViewerCentring,
                         ::testing::Values(Centring{{450, 340}, {41, 96}}, Centring{{200, 100}, {166, 216}},
                                           Centring{{201, 101}, {165, 215}}, Centring{{500, 400}, {16, 66}},
                                           Centring{{451, 341}, {41, 96}}, Centring{{453, 343}, {40, 95}}));

TEST_F(ViewerTest, AHeldArrowShowsItsPressedLook) {
    writeGalleries({{0, 1}}, {1, 2}, {{1, {40, 40}}, {2, {40, 40}}});
    openItem(1);
    auto* look = named("m6");
    auto* background = named("m1");
    // Qt keeps sibling widgets in stacking order in children(), and raising one moves it to the
    // end, so a later index means nearer the front. Both widgets must be direct children of the
    // screen, or indexOf gives -1.
    auto above = [&](QWidget* a, QWidget* b) {
        const auto children = shown->children();
        return children.indexOf(a) > children.indexOf(b);
    };
    EXPECT_FALSE(above(look, background));
    ui::press(named("l6"));
    EXPECT_TRUE(above(look, background));
    EXPECT_TRUE(above(named("l6"), look)) << "the arrow stays over its look";
    ui::release(named("l6"));
    EXPECT_FALSE(above(look, background));
    // The release completes a click, so the hold has also made one step, from 1 to 2.
    EXPECT_EQ(viewer()->pictureIndex(), 2);
}

TEST_F(ViewerTest, TheExitAndACloseRequestLeave) {
    writeGalleries({{0, 0}}, {1}, {{1, {40, 40}}});
    openItem(1);
    ui::moveOver(named("m2"));
    // Hovering starts an animation owned by the service, which outlives the viewer, so leaving has
    // to stop it.
    EXPECT_TRUE(service->exitAnimation.running());
    ui::click(named("m2"));
    EXPECT_TRUE(shownReleased());
    EXPECT_FALSE(service->exitAnimation.running());
    ui::processDeferredDeletes();
    openItem(1);
    shown->close();
    EXPECT_TRUE(shownReleased());
}

TEST_F(ViewerTest, AMissingPictureIsReportedAndTheViewerStaysUsable) {
    // The list names picture 2 but the library holds only picture 1. Opening raises no error
    // because picture 2 is not loaded until the arrow asks for it.
    writeGalleries({{0, 1}}, {1, 2}, {{1, {40, 40}}});
    openItem(1);
    ASSERT_TRUE(errors.shown.empty());
    ui::click(named("l6"));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("ak2"), Qt::CaseInsensitive) ||
                errors.shown[0].message.contains(QStringLiteral("data003"), Qt::CaseInsensitive))
        << errors.shown[0].message.toStdString();
    EXPECT_EQ(viewer()->pictureIndex(), 1) << "the step that failed does not count";
    expectShowing(1);
    // Still at the first picture, so this click loads nothing and the dialog count stays at one.
    ui::click(named("l5"));
    EXPECT_EQ(viewer()->pictureIndex(), 1);
    EXPECT_EQ(errors.shown.size(), 1u);
}

TEST_F(ViewerTest, AMissingGalleryIndexIsReportedByName) {
    writeGalleries({{0, 0}}, {1}, {{1, {40, 40}}});
    // The whole gallery is written first and then only the index is removed, so the index is the
    // one thing that can be reported.
    std::filesystem::remove(discFile(readers::kGalleryIndex));
    shared::state.itemSelector = 1;
    caller = shared::createScreen<readertest::Caller>();
    caller->showScreen();
    // Opened by hand because openOver() expects the window to be exposed, and this viewer never
    // shows. The result may be null or a released screen; shownReleased() accepts both.
    shown = shared::openScreen<readers::Tform31>(caller.data());
    ASSERT_EQ(errors.shown.size(), 1u) << "one fault, one dialog";
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("ram0068"), Qt::CaseInsensitive));
    // A viewer that could not be made is not shown: the caller is in front.
    EXPECT_TRUE(shownReleased());
    EXPECT_EQ(platform::screenStack().activeScreen(), caller.data());
}

}  // namespace
