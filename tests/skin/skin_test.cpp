// The drawn artwork, painted from a control table: what part each row plays,
// the looks agreeing with the background pixel for pixel outside the
// controls they are for, captions painted where their controls lie, strips
// that join without a seam, and a disc picture taking a drawn one's place.
#include "menus/main_menu.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "skin/art.h"
#include "skin/ornament.h"
#include "skin/palette.h"
#include "skin/scene.h"
#include "skin/skin.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <cstdlib>
#include <vector>

namespace {

using skin::Part;

std::span<const platform::ControlSpec> table() { return menus::mainMenuControls(); }

QImage drawn(const char* control) { return skin::picture("TForm1", table(), QString::fromUtf8(control)); }

QRect rectOf(const char* control) {
    const skin::Scene scene = skin::sceneOf("TForm1", table());
    const skin::Element* e = scene.find(QString::fromUtf8(control));
    return e ? e->rect : QRect();
}

// Every pixel where a and b differ, as rectangles of one pixel.
std::vector<QPoint> differences(const QImage& a, const QImage& b) {
    std::vector<QPoint> out;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j)) out.push_back({i, j});
    return out;
}

class SkinTest : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        skin::clearCache();
    }
    void TearDown() override {
        skin::clearCache();
        ui::ScreenFixture::TearDown();
    }
};

TEST_F(SkinTest, EachRowPlaysThePartItsRoleAndNeighboursGiveIt) {
    const skin::Scene scene = skin::sceneOf("TForm1", table());
    struct Case {
        const char* name;
        Part part;
        QRect rect;
    } cases[] = {
        {"Image1", Part::Background, {0, 0, 640, 480}},
        {"Image3", Part::HighlightLook, {518, 0, 122, 480}},
        {"Image4", Part::HoverPanel, {15, 3, 106, 116}},
        {"Image5", Part::HoverPanel, {0, 408, 103, 72}},
        {"Image6", Part::ToggleOnLook, {127, 29, 48, 48}},
        {"Img1", Part::Button, {518, 83, 35, 35}},
        {"Img11", Part::Button, {560, 5, 73, 97}},
        {"Label1", Part::Caption, {322, 83, 190, 35}},   // the title of button 1
        {"Label10", Part::LabelButton, {32, 32, 73, 65}},
        {"Label12", Part::Toggle, {130, 32, 44, 44}},
        {"mout", Part::ExitButton, {585, 427, 50, 50}},
        {"PAN", Part::BannerLabel, {199, 15, 300, 60}},
        {"PANN", Part::BannerStrip, {199, 15, 750, 60}},
        {"Panel1", Part::PictureWindow, {47, 128, 225, 225}},
        {"Panel2", Part::NarrationBar, {136, 419, 189, 53}},
    };
    for (const auto& c : cases) {
        const skin::Element* e = scene.find(QString::fromUtf8(c.name));
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->part, c.part) << c.name;
        EXPECT_EQ(e->rect, c.rect) << c.name;
    }
    EXPECT_EQ(scene.find("Image2"), nullptr) << "the rotating picture has no drawn picture";
    EXPECT_EQ(scene.size, QSize(640, 480));
}

TEST_F(SkinTest, TheHighlightPictureDiffersFromTheBackgroundOnlyOnTheButtons) {
    const QImage background = drawn("Image1");
    const QImage lit = drawn("Image3");
    ASSERT_EQ(background.size(), QSize(640, 480));
    const QRect at = rectOf("Image3");
    ASSERT_EQ(lit.size(), at.size());
    std::vector<QRect> buttons;
    for (const char* b : {"Img1", "Img2", "Img3", "Img4", "Img5", "Img6", "Img7", "Img8", "Img9", "Img11"})
        buttons.push_back(rectOf(b).translated(-at.topLeft()));
    const auto diff = differences(lit, background.copy(at));
    ASSERT_FALSE(diff.empty());
    std::vector<bool> lights(buttons.size());
    for (QPoint p : diff) {
        bool onAButton = false;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].contains(p)) {
                onAButton = true;
                lights[i] = true;
            }
        }
        ASSERT_TRUE(onAButton) << "differs at " << p.x() << "," << p.y();
    }
    for (size_t i = 0; i < lights.size(); ++i) EXPECT_TRUE(lights[i]) << "button " << i << " is not lit";
}

TEST_F(SkinTest, PanelsAndTheSwitchedOnLookDifferOnlyWhereTheyLie) {
    // Each is a part of the background with one control drawn otherwise;
    // its outer ring of pixels still matches the background around it.
    const QImage background = drawn("Image1");
    for (const char* name : {"Image4", "Image5", "Image6"}) {
        const QImage look = drawn(name);
        const QRect at = rectOf(name);
        ASSERT_EQ(look.size(), at.size()) << name;
        EXPECT_FALSE(differences(look, background.copy(at)).empty()) << name << " looks like the background";
    }
    // The speaker-on look differs from the speaker at rest only where the
    // speaker is.
    const QRect speaker = rectOf("Label12").translated(-rectOf("Image6").topLeft());
    for (QPoint p : differences(drawn("Image6"), background.copy(rectOf("Image6"))))
        ASSERT_TRUE(speaker.contains(p)) << p.x() << "," << p.y();
}

// The about and credits panels rise over their plaques at the screen's
// edges: the caption stays whole inside the plate, and nothing of the lit
// look (its glow) reaches the panel's edges, where the ground goes on
// around it.
TEST_F(SkinTest, RaisedPanelsKeepTheirCaptionWholeAndFadeOutBeforeTheirEdges) {
    const skin::Scene scene = skin::sceneOf("TForm1", table());
    const QImage background = drawn("Image1").convertToFormat(QImage::Format_RGB32);
    for (const char* panel : {"Image4", "Image5"}) {
        SCOPED_TRACE(panel);
        const skin::Element* look = scene.find(QString::fromUtf8(panel));
        ASSERT_TRUE(look);
        ASSERT_EQ(look->part, Part::HoverPanel);
        const skin::Element* label = nullptr;
        for (const auto& e : scene.elements)
            if (e.part == Part::LabelButton && look->rect.contains(e.rect)) label = &e;
        ASSERT_TRUE(label);
        const auto layout = skin::plaqueLayout(QRectF(look->rect), label->caption, skin::Look::Lit);
        EXPECT_TRUE(layout.plate.contains(layout.caption))
            << "caption " << layout.caption.top() << ".." << layout.caption.bottom() << " outside the plate "
            << layout.plate.top() << ".." << layout.plate.bottom();

        // Outside the plaque's arch (and a little room for its edge), the
        // raised panel is the ground it covers, up to the panel's edges.
        const QImage raised = drawn(panel).convertToFormat(QImage::Format_RGB32);
        const QImage under = background.copy(look->rect);
        const QPainterPath arch =
            skin::ornament::pointedArch(layout.plate, 0.5).translated(-QPointF(look->rect.topLeft()));
        QPainterPathStroker edge;
        edge.setWidth(8);
        const QPainterPath nearArch = arch.united(edge.createStroke(arch));
        int worst = 0, compared = 0;
        for (int y = 0; y < raised.height(); ++y)
            for (int x = 0; x < raised.width(); ++x) {
                if (nearArch.contains(QPointF(x + 0.5, y + 0.5))) continue;
                const QRgb a = raised.pixel(x, y), b = under.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
                ++compared;
            }
        EXPECT_GT(compared, 50);
        EXPECT_LE(worst, 6) << "the glow shows beside the plaque, out to the panel's edges";
    }
}

TEST_F(SkinTest, CaptionsArePaintedWhereTheirTransparentControlsLie) {
    // The background with one caption taken out differs from the real one
    // inside that control's rectangle and nowhere else.
    std::vector<platform::ControlSpec> rows(table().begin(), table().end());
    for (const char* name : {"Label4", "Label10"}) {
        auto copy = rows;
        for (auto& r : copy)
            if (std::string_view(r.name) == name) r.arabicCaption = "";
        skin::clearCache();
        const QImage without = skin::picture("TForm1", copy, "Image1");
        skin::clearCache();
        const QImage with = drawn("Image1");
        const auto diff = differences(with, without);
        ASSERT_FALSE(diff.empty()) << name;
        const QRect where = rectOf(name);
        for (QPoint p : diff) ASSERT_TRUE(where.contains(p)) << name << " at " << p.x() << "," << p.y();
    }
}

TEST_F(SkinTest, BannerStripsHave750SlicesAndJoinWithoutASeam) {
    struct Case {
        QSize size;
        bool vertical;
    } cases[] = {{{750, 60}, false}, {{1500, 60}, false}, {{72, 750}, true}, {{72, 1500}, true}};
    for (const auto& c : cases) {
        const QImage strip = skin::art::bannerStrip(c.size, c.vertical, {QString::fromUtf8("شهر الصيام")});
        ASSERT_EQ(strip.size(), c.size);
        const int slice = (c.vertical ? c.size.height() : c.size.width()) / 750;
        auto sliceAt = [&](int n) {
            return c.vertical ? strip.copy(0, n * slice, strip.width(), slice)
                              : strip.copy(n * slice, 0, slice, strip.height());
        };
        // The slice never shown repeats the last one, which the banner
        // follows with slice 1: the band is one loop.
        EXPECT_EQ(sliceAt(0), sliceAt(749));
        // A band, not a flat fill: the slices differ along it.
        int distinct = 0;
        for (int n = 2; n < 750; ++n) distinct += sliceAt(n) != sliceAt(n - 1);
        EXPECT_GT(distinct, 300) << c.size.width() << "x" << c.size.height();
    }
    // A strip too short for 750 slices is only its ground.
    const QImage tiny = skin::art::bannerStrip({700, 60}, false, {QString::fromUtf8("شهر")});
    EXPECT_EQ(tiny.size(), QSize(700, 60));
    EXPECT_EQ(tiny.pixel(0, 0), tiny.pixel(699, 59));
}

TEST_F(SkinTest, ExitFramesTurnAndTheFirstIsWhatTheBackgroundShows) {
    const auto frames = skin::art::exitFrames();
    for (const auto& f : frames) EXPECT_EQ(f.size(), QSize(48, 48));
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_NE(frames[1], frames[2]);
    EXPECT_NE(frames[2], frames[0]);
    const QRect exit = rectOf("mout");
    EXPECT_EQ(drawn("Image1").copy(QRect(exit.topLeft(), QSize(48, 48))), frames[0]);
}

TEST_F(SkinTest, TheNarrationBarsPressedLookMatchesItsFaceOutsideTheButtons) {
    const QImage face = skin::art::narrationFace();
    const QImage pressed = skin::art::narrationPressed();
    ASSERT_EQ(face.size(), QSize(188, 52));
    ASSERT_EQ(pressed.size(), QSize(63, 35));
    // Both in the bar's coordinates: the face at 0,1, the pressed look at 2,2.
    const QRect pause = skin::art::kPauseInBar, play = skin::art::kPlayInBar;
    int insideDiffers = 0;
    for (int y = 0; y < pressed.height(); ++y) {
        for (int x = 0; x < pressed.width(); ++x) {
            const QPoint bar = QPoint(x, y) + skin::art::kPressedInBar;
            const bool same = pressed.pixel(x, y) == face.pixel(bar - skin::art::kFaceInBar);
            if (pause.contains(bar) || play.contains(bar))
                insideDiffers += !same;
            else
                ASSERT_TRUE(same) << "at bar " << bar.x() << "," << bar.y();
        }
    }
    EXPECT_GT(insideDiffers, 200);
}

TEST_F(SkinTest, ADiscPictureReplacesTheDrawnOneAndOnlyADrawnOne) {
    QImage replacement(640, 480, QImage::Format_RGB32);
    replacement.fill(QColor(1, 2, 3));
    for (const char* name : {"skin\\TForm1\\Image1.png", "skin\\TForm1\\Img1.png"})
        ASSERT_TRUE(replacement.save(QString::fromStdString(discFile(name).string()), "PNG"));
    discFile("skin\\TForm1\\Image3.png", "not a picture");

    EXPECT_EQ(drawn("Image1").pixel(10, 10), qRgb(1, 2, 3));
    EXPECT_TRUE(drawn("Img1").isNull()) << "a transparent button keeps no picture";
    EXPECT_EQ(drawn("Image3").size(), QSize(122, 480)) << "an unreadable file leaves the drawn one";

    // Dressing a screen gives its pictures those pictures.
    QWidget screen;
    screen.setObjectName("TForm1");
    platform::buildControls(&screen, table());
    skin::dress(&screen, table());
    EXPECT_EQ(ui::findControl<platform::Picture>(&screen, "Image1")->picture().pixel(10, 10), qRgb(1, 2, 3));
    EXPECT_FALSE(ui::findControl<platform::Picture>(&screen, "Img1")->hasPicture());
    EXPECT_TRUE(ui::findControl<platform::Picture>(&screen, "PANN")->hasPicture());
    EXPECT_EQ(ui::findControl<platform::Panel>(&screen, "Panel2")->color(), QColor(0x05, 0x0b, 0x1d));
}

TEST_F(SkinTest, PicturesArePaintedOncePerScreen) {
    const QImage first = drawn("Image3");
    const QImage again = drawn("Image3");
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
}

// A screen's own pictures are drawn once per class and disc; a disc picture
// takes the place of one without its drawing being asked for.
TEST_F(SkinTest, AScreensOwnPicturesAreDrawnOnceAndADiscPictureReplacesThem) {
    int drawings = 0;
    auto board = [&drawings] {
        ++drawings;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(9, 8, 7));
        return image;
    };
    EXPECT_EQ(skin::ownPicture("Tform49", "Image1", board).pixel(0, 0), qRgb(9, 8, 7));
    EXPECT_EQ(skin::ownPicture("Tform49", "Image1", board).pixel(0, 0), qRgb(9, 8, 7));
    EXPECT_EQ(drawings, 1);
    skin::ownPicture("Tform37", "Image1", board);
    EXPECT_EQ(drawings, 2) << "another screen's picture of the same name";

    QImage replacement(20, 10, QImage::Format_RGB32);
    replacement.fill(QColor(1, 2, 3));
    ASSERT_TRUE(replacement.save(QString::fromStdString(discFile("skin\\Tform49\\Image4.png").string()), "PNG"));
    EXPECT_EQ(skin::ownPicture("Tform49", "Image4", board).pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(drawings, 2);

    // A banner strip is the same on every screen that has one of its size
    // and phrases: painted once for all of them.
    const skin::Scene scene = skin::sceneOf("TForm1", table());
    EXPECT_EQ(drawn("PANN").cacheKey(), skin::picture("TForm1Copy", table(), "PANN").cacheKey());
    EXPECT_EQ(drawn("PANN"), skin::art::bannerStrip(rectOf("PANN").size(), false,
                                                   skin::bannerPhrases(scene.find("PANN")->caption)));
}

}  // namespace

namespace {

// Texts are drawn onto the background, so the page they are read on must be
// in it: light under dark ink, dark under light ink, wherever the window is.
TEST_F(SkinTest, ATextWindowIsReadOnAPageThatContrastsWithItsInk) {
    using platform::ControlKind;
    using platform::Role;
    struct Case {
        const char* screen;
        std::optional<QRgb> ink;
        bool pageLight;
    } cases[] = {
        {"TskinDark", std::nullopt, true},  // the readers' navy and black
        {"TskinNavy", platform::titleColor(0x800000), true},
        {"TskinYellow", platform::titleColor(0x00ffff), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const platform::ControlSpec rows[] = {
            {.name = "m1", .kind = ControlKind::Picture, .rect = QRect(0, 0, 640, 480), .role = Role::Background},
            {.name = "lmtn", .kind = ControlKind::Label, .rect = QRect(148, 139, 396, 236),
             .font = {.color = c.ink}, .transparent = true, .role = Role::TextWindow},
        };
        const QImage background = skin::picture(c.screen, rows, "m1");
        ASSERT_FALSE(background.isNull());
        for (QPoint at : {QPoint(160, 150), QPoint(346, 257), QPoint(530, 360)}) {
            const qreal lightness = QColor(background.pixel(at)).lightnessF();
            EXPECT_EQ(lightness > 0.6, c.pageLight) << at.x() << "," << at.y() << " lightness " << lightness;
        }
    }
}

// The skin's bars look exactly as bars given the same style sheet the
// plain way, in a panel of the bar's colour as the screens hold them:
// at either end and between, with the pointer away and over the bar.
TEST_F(SkinTest, StyledBarsLookAsTheirStyleSheetSays) {
    struct Case {
        void (*style)(QWidget*);
        Qt::Orientation orientation;
        QSize size;
    } cases[] = {{skin::styleSeekBar, Qt::Horizontal, {210, 12}}, {skin::styleColumnBar, Qt::Vertical, {16, 160}}};
    for (const Case& c : cases) {
        for (int position : {0, 37, 100}) {
            SCOPED_TRACE(position);
            auto window = [&] {
                auto top = std::make_unique<QWidget>();
                top->resize(260, 200);
                auto* panel = new platform::Panel(top.get());
                panel->setGeometry(5, 5, 240, 180);
                panel->setColor(skin::palette::nightDeep);
                auto* bar = new platform::ScrollBar(panel, c.orientation);
                bar->setObjectName(QStringLiteral("Sr1"));
                bar->setGeometry(QRect(QPoint(8, 6), c.size));
                bar->setMax(100);
                bar->setPosition(position);
                return std::pair{std::move(top), bar};
            };
            auto [skinned, skinBar] = window();
            auto [plain, plainBar] = window();
            c.style(skinBar);
            ASSERT_FALSE(skinBar->styleSheet().isEmpty());
            plainBar->setStyleSheet(skinBar->styleSheet());
            skinned->show();
            plain->show();
            EXPECT_EQ(skinBar->palette(), plainBar->palette());
            EXPECT_TRUE(differences(ui::grab(skinned.get()), ui::grab(plain.get())).empty());
            for (platform::ScrollBar* bar : {skinBar, plainBar}) QTest::mouseMove(bar, bar->rect().center());
            EXPECT_TRUE(differences(ui::grab(skinned.get()), ui::grab(plain.get())).empty());
        }
    }
}

}  // namespace
