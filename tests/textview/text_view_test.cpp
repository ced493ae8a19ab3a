// A reading screen laid out like form17 (a text window, its store, two line
// arrows with their pressed pictures, an exit button over a full-screen
// background), driven by real mouse events, keys and the virtual clock.
#include "probe_font.h"
#include "screen_rows.h"
#include "window_fixture.h"

#include "support/ui.h"

#include "textview/scroll_controller.h"
#include "textview/text_view.h"

#include "shared/state.h"

#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/picture.h"
#include "platform/layout.h"
#include "platform/screen.h"

#include <QFontDatabase>
#include <QPainter>

#include <memory>

namespace {

using platform::ControlKind;
using platform::Role;

constexpr QRect kLineUp{556, 160, 40, 40};
constexpr QRect kLineDown{556, 300, 40, 40};
constexpr QRect kExit{20, 420, 60, 40};
// Two plain colours that differ from each other and from the background there, so one pixel at an
// arrow's centre tells which picture is on show.
constexpr QRgb kPressedUp = 0xffd02020;
constexpr QRgb kPressedDown = 0xff20d020;

using probe::row;

// The order of the rows is the stacking order, the background lowest. The memo lies at y 1000,
// outside the 480-high screen, so it holds the text and can take the focus without being seen.
// Each pressed picture shares its arrow's rectangle and so covers it exactly.
const std::vector<platform::ControlSpec> kControls = {
    row("m1", ControlKind::Picture, {0, 0, 640, 480}, Role::Background),
    row("lmtn", ControlKind::Label, {148, 139, 396, 236}, Role::TextWindow, true),
    row("me3", ControlKind::Memo, {0, 1000, 601, 65}, Role::LineStore),
    row("labmtn", ControlKind::Label, {0, 0, 10, 10}, Role::Operation, false, false),
    row("lupmts", ControlKind::Label, kLineUp, Role::Button, true),
    row("ldnmts", ControlKind::Label, kLineDown, Role::Button, true),
    // Built on top; the controller sends them behind the background.
    row("Image4", ControlKind::Picture, kLineUp, Role::PressedPicture),
    row("Image5", ControlKind::Picture, kLineDown, Role::PressedPicture),
    row("m6", ControlKind::Picture, kExit, Role::ExitButton),
};

QImage solid(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class TextViewScreen : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        screen = new platform::Screen(QStringLiteral("Tform17"));
        screen->setGeometry(100, 50, 640, 480);
        platform::buildControls(screen, kControls);
        background = probe::patternedBackground();
        picture("m1")->setPicture(background);
        picture("Image4")->setPicture(solid(kLineUp.size(), kPressedUp));
        picture("Image5")->setPicture(solid(kLineDown.size(), kPressedDown));
        picture("m6")->setOnClick([this](platform::ControlCore&) { ++exits; });

        view = std::make_unique<textview::TextView>(screen, "form17");
        view->label().setFont(probe::font());
        // The lambda looks scroll up when it is called, so it can be bound before the controller
        // exists; a draw before scroll is set below would go through a null pointer.
        view->bindTrigger([this] { return scroll->topLine(); });

        textview::ScrollController::Hooks hooks;
        // A scroll step comes back through this hook: draw() clicks labmtn, the view asks the
        // trigger for the top line, and the window is drawn from there.
        hooks.redrawText = [this] { draw(); };
        scroll = std::make_unique<textview::ScrollController>(textview::scrollParams("form17"), hooks);
        // The view has to be built by now, because the controller is handed its store.
        scroll->attach(screen, &view->store());

        screen->show();
        view->store().setFocus();
        load(40);
    }
    void TearDown() override {
        // The reverse of the building order: the controller was attached to the view's store, so
        // it goes before the view.
        scroll.reset();
        view.reset();
        ui::ScreenFixture::TearDown();
    }

    platform::Picture* picture(const char* name) { return ui::findControl<platform::Picture>(screen, name); }
    QWidget* control(const char* name) { return ui::findControl(screen, name); }

    // Keeps the lines for expectedWindow(), then loads them with a line break after each. The last
    // break adds no empty line: 40 lines give a count of 40. The controller must learn the count
    // before the window is drawn, as the draw asks it for the top line.
    void load(int lineCount) {
        lines = probe::testText(lineCount);
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        view->load(text);
        scroll->textLoaded(view->lineCount());
        draw();
    }

    // As the screens draw their window: through the hidden label's click.
    void draw() { ui::findControl<platform::Label>(screen, "labmtn")->fireClick(); }

    // What the screen shows at the centre of a rectangle.
    QRgb shownAt(QRect r) { return ui::grab(screen).pixel(r.center()); }

    // The probe window is not drawn with here; it works out the pixels from the lines load() kept,
    // so a test that loads the view directly must build its own image.
    QImage expectedWindow(int topLine) {
        probe::Window window(textview::textWindowParams("form17"));
        return window.expected(lines, topLine, 0);  // the label starts clear
    }

    // For the 40-pixel line-up arrow this gives (576, 180) on the screen, one pixel right of and
    // below QRect::center().
    QPoint desktopCentre(QRect r) {
        return screen->mapToGlobal(QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2));
    }

    platform::Screen* screen = nullptr;
    QImage background;
    std::unique_ptr<textview::TextView> view;
    std::unique_ptr<textview::ScrollController> scroll;
    std::vector<std::string> lines;
    int exits = 0;
};

TEST_F(TextViewScreen, LoadedTextIsDrawnFromTheTop) {
    EXPECT_EQ(view->lineCount(), 40);
    EXPECT_EQ(scroll->maxTopLine(), 31);
    EXPECT_EQ(probe::firstDifference(view->label().surface(), expectedWindow(0)), "");
}

TEST_F(TextViewScreen, HoldingLineDownForOneSecondMovesTenLinesAndOneAtRelease) {
    QWidget* down = control("ldnmts");
    // Before the press the background shows here, which proves that the pressed picture, built
    // above it, was sent behind.
    EXPECT_EQ(shownAt(kLineDown), background.pixel(kLineDown.center()));

    ui::press(down);
    EXPECT_EQ(shownAt(kLineDown), kPressedDown);  // the pressed arrow shows at once
    // The press itself takes no step. The repeat steps every 100 ms, so 1000 ms give ten.
    advance(1000);
    EXPECT_EQ(scroll->topLine(), 10);
    EXPECT_EQ(shownAt(kLineDown), kPressedDown);

    // A release over the arrow counts as a click and adds the eleventh step.
    ui::release(down);
    EXPECT_EQ(scroll->topLine(), 11);
    EXPECT_EQ(shownAt(kLineDown), background.pixel(kLineDown.center()));
    EXPECT_EQ(probe::firstDifference(view->label().surface(), expectedWindow(11)), "");
    // Another second without a step shows that the release stopped the repeat.
    advance(1000);
    EXPECT_EQ(scroll->topLine(), 11);
}

TEST_F(TextViewScreen, ReleaseOffTheButtonTakesNoStep) {
    QWidget* down = control("ldnmts");
    ui::press(down);
    // Steps fall at 100, 200 and 300 ms, so 350 ms give three.
    advance(350);
    // The point lies 30 pixels left of the arrow, so the release is no click and the count stays
    // at three, yet the timer stops and the picture goes back.
    ui::release(down, QPoint(-30, 10));
    EXPECT_EQ(scroll->topLine(), 3);
    EXPECT_FALSE(scroll->repeatTimer().enabled());
    EXPECT_EQ(shownAt(kLineDown), background.pixel(kLineDown.center()));
}

TEST_F(TextViewScreen, QuickClickMovesOneLine) {
    // No virtual time passes between press and release, so the repeat adds nothing and the one
    // step is the click's.
    ui::click(control("ldnmts"));
    EXPECT_EQ(scroll->topLine(), 1);
    ui::click(control("lupmts"));
    EXPECT_EQ(scroll->topLine(), 0);
}

TEST_F(TextViewScreen, OtherMouseButtonsDoNotRepeat) {
    QWidget* down = control("ldnmts");
    ui::press(down, QPoint(-1, -1), Qt::RightButton);
    // With the left button 500 ms would have given five steps.
    advance(500);
    ui::release(down, QPoint(-1, -1), Qt::RightButton);
    EXPECT_EQ(scroll->topLine(), 0);
    EXPECT_EQ(shownAt(kLineDown), background.pixel(kLineDown.center()));
}

TEST_F(TextViewScreen, HoldingAtTheBoundRepeatsTheRefusal) {
    QWidget* up = control("lupmts");
    ui::press(up);
    EXPECT_EQ(shownAt(kLineUp), kPressedUp);
    // Five repeats and the click at release all ask for a line above the first, and the top line
    // stays 0.
    advance(500);
    ui::release(up);
    EXPECT_EQ(scroll->topLine(), 0);
}

TEST_F(TextViewScreen, FourteenDownsPutThePointerOnLineUpAndEnterScrollsUp) {
    // Three lines down first, so that the Enter on line up has something to scroll back.
    for (int i = 0; i < 3; ++i) ui::click(control("ldnmts"));
    // The clicks left the walk at line down's code; without the reset the presses below would not
    // count from 0.
    scroll->resetKeyFocus();
    for (int i = 0; i < 13; ++i) ui::pressKey(screen, Qt::Key_Down);
    // Indexes 1 to 13 have no control on this screen, so the walk passes them without moving the
    // pointer.
    EXPECT_TRUE(pointer.moves().empty());
    ui::pressKey(screen, Qt::Key_Down);
    EXPECT_EQ(scroll->keyFocusIndex(), 14);
    ASSERT_EQ(pointer.moves().size(), 1u);
    EXPECT_EQ(pointer.pos(), desktopCentre(kLineUp));

    ui::pressKey(screen, Qt::Key_Return);
    // Enter clicked the arrow under the pointer and took the top line from 3 to 2.
    EXPECT_EQ(scroll->topLine(), 2);
    EXPECT_EQ(probe::firstDifference(view->label().surface(), expectedWindow(2)), "");

    // Three more reach line down, two more the exit button.
    for (int i = 0; i < 3; ++i) ui::pressKey(screen, Qt::Key_Down);
    EXPECT_EQ(pointer.pos(), desktopCentre(kLineDown));
    ui::pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(scroll->topLine(), 3);
    // Tab leaves the index at 17, so the two presses after it reach 18 and 19.
    ui::pressKey(screen, Qt::Key_Tab);
    EXPECT_EQ(scroll->keyFocusIndex(), 17);
    ui::pressKey(screen, Qt::Key_Down);
    ui::pressKey(screen, Qt::Key_Down);
    EXPECT_EQ(pointer.pos(), desktopCentre(kExit));
    ui::pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(exits, 1);
    // The walk wraps round both ways.
    ui::pressKey(screen, Qt::Key_Down);
    // From 19 the walk goes to 1, not 0, and from 1 back to 19; 0 is where it stands after a
    // reset.
    EXPECT_EQ(scroll->keyFocusIndex(), 1);
    ui::pressKey(screen, Qt::Key_Up);
    EXPECT_EQ(scroll->keyFocusIndex(), 19);
}

TEST_F(TextViewScreen, EnterOverNoButtonOnlyResetsTheWalk) {
    // The press left line down's code, from which the walk counts on.
    ui::click(control("ldnmts"));
    EXPECT_EQ(scroll->repeatAction(), textview::kCodeLineDown);
    // The code counts as index 4, and 4 + 14 = 18.
    for (int i = 0; i < 14; ++i) ui::pressKey(screen, Qt::Key_Down);
    EXPECT_EQ(scroll->keyFocusIndex(), 18);
    pointer.setPos(screen->mapToGlobal(QPoint(300, 60)));  // over the background only
    ui::pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(scroll->keyFocusIndex(), 0);
    // The 1 comes from the click at the start; Enter scrolled nothing.
    EXPECT_EQ(scroll->topLine(), 1);
    EXPECT_EQ(exits, 0);
}

// Containment is strict: the pointer on a button's edge is not over it.
TEST_F(TextViewScreen, EnterOnAButtonsEdgeIsNotOverIt) {
    ui::click(control("ldnmts"));
    // Row 0 of the arrow is its edge and does not count; row 1, tried next, is inside and scrolls
    // back to 0.
    pointer.setPos(screen->mapToGlobal(kLineUp.topLeft() + QPoint(10, 0)));
    ui::pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(scroll->topLine(), 1);
    pointer.setPos(screen->mapToGlobal(kLineUp.topLeft() + QPoint(10, 1)));
    ui::pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(scroll->topLine(), 0);
}

TEST_F(TextViewScreen, EscapePressesTheExitButton) {
    ui::pressKey(screen, Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
}

TEST_F(TextViewScreen, PointerOverTheBackgroundResetsTheWalk) {
    for (int i = 0; i < 5; ++i) ui::pressKey(screen, Qt::Key_Down);
    EXPECT_EQ(scroll->keyFocusIndex(), 5);
    // The point is above the text window and clear of the arrows, so the background itself gets
    // the move.
    ui::moveOver(control("m1"), QPoint(300, 60));
    EXPECT_EQ(scroll->keyFocusIndex(), 0);
}

TEST_F(TextViewScreen, ArrowsShowTheirHints) {
    auto* up = platform::controlOf(control("lupmts"));
    auto* down = platform::controlOf(control("ldnmts"));
    EXPECT_EQ(up->hint(), QStringLiteral("line up"));
    EXPECT_TRUE(up->showHint());
    EXPECT_EQ(down->hint(), QStringLiteral("line down"));
}

// Whatever repaints the screen, the window shows the same pixels; the
// bands are painted over the background and nothing below the label.
TEST_F(TextViewScreen, WindowSurvivesARepaintAndStaysInsideItsLabel) {
    // Moves off the first line, so a repaint that fell back to the freshly loaded window would
    // show.
    ui::click(control("ldnmts"));
    const QImage before = ui::grab(screen);
    screen->repaint();
    const QImage after = ui::grab(screen);
    EXPECT_EQ(probe::firstDifference(after, before), "");
    const QRect label = view->params().labelRect;
    // bottom() is the last row inside the label, so bottom() + 1 is the first row outside it.
    // Every seventh pixel is sampled.
    for (int x = label.left(); x <= label.right(); x += 7)
        EXPECT_EQ(after.pixel(x, label.bottom() + 1), background.pixel(x, label.bottom() + 1));
}

// The title's own body face, registered as the program registers it: each
// glyph of a line with marks lands where its one-character string, drawn
// with the face's own advances, lands.
TEST_F(TextViewScreen, BodyFaceDrawsEachGlyphWhereItsAdvancesPutIt) {
#ifndef TEXTVIEW_BODY_FONT
    GTEST_SKIP() << "the font builder is not part of this build";
#else
    // A failed registration returns -1. The family name is checked too, because Qt would silently
    // put another face in place of an unknown one.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(TEXTVIEW_BODY_FONT));
    ASSERT_GE(id, 0) << TEXTVIEW_BODY_FONT;
    ASSERT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Varo01 Zedad")));
    view->label().setFont(QStringLiteral("Varo01 Zedad"), 27);
    // beh final, fatha, beh medial, damma and fatha, beh initial, space,
    // alef, and a line-ending damma: marks alone, in pairs and at the end.
    const std::string line = {char(41), char(198), char(42), char(199), char(198),
                              char(43), char(32),  char(30), char(199)};
    // Loads and renders directly rather than through load(), which would build its own test text.
    view->load(line);
    scroll->textLoaded(view->lineCount());
    view->render(0);

    const QFont font = view->label().font();
    const QFontMetrics metrics(font);
    const QRect label = view->params().labelRect;
    // The same pixel format as the label's surface, so the two can be compared without rounding
    // from a conversion.
    QImage expected(label.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        // The block ends the painter before the image is compared.
        QPainter p(&expected);
        p.drawImage(QPoint(0, 0), background, QRect(label.topLeft(), label.size()));
        p.setFont(font);
        p.setPen(QColor(0, 0, 128));
        int x = label.width() - 5;
        // Works from the right edge inwards, the last character first. A mark does not move x, so
        // it lands at the x of the glyph placed just before it: here 199 is drawn at the right
        // margin, 30, 32 and 43 each move left by their advance, 198 and 199 share the x of 43,
        // then 42 moves on and the next 198 shares its x.
        for (auto it = line.rbegin(); it != line.rend(); ++it) {
            // The face's glyphs are reached at 0xF000 plus the byte, 41 becoming U+F029. The cast
            // to unsigned char matters because 198 is negative where char is signed.
            const QString glyph(QChar(char16_t(0xF000 + static_cast<unsigned char>(*it))));
            if (!shared::state.markGlyphSet.test(static_cast<unsigned char>(*it)))
                x -= metrics.horizontalAdvance(glyph);
            // drawText() takes the baseline, so the ascent is added to the slot's top of 5.
            p.drawText(QPointF(x, 5 + metrics.ascent()), glyph);
        }
    }
    EXPECT_EQ(probe::firstDifference(view->label().surface(), expected), "");
    // The glyphs are there: the first band is not the bare background.
    EXPECT_NE(probe::firstDifference(view->label().surface().copy(0, 5, label.width(), 25),
                                     background.copy(label.left(), label.top() + 5, label.width(), 25)
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied)),
              "");
#endif
}

}  // namespace
