// The title at 2x (this binary's main fixes the factor): pictures as blocks of
// their design pixels, the pointer read back in design pixels, the cursor
// scaled with its pixels repeated, and a tour of real screens.
#include "app/options.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/cursor.h"
#include "platform/pointer.h"
#include "platform/scale.h"
#include "tour/tour_fixture.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstring>

namespace {

constexpr int kFactor = 2;

QImage pattern(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x ^ y) * 29 % 256));
    return img;
}

// A frameless black window with a picture as it is, a stretched picture and
// a label drawn into, at design sizes.
struct Board {
    QWidget window;
    platform::Picture* plain = new platform::Picture(&window);
    platform::Picture* stretched = new platform::Picture(&window);
    platform::Label* label = new platform::Label(&window);

    Board() {
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Qt::black);
        window.setPalette(pal);
        window.resize(160, 120);
        plain->setGeometry(5, 5, 40, 30);
        plain->setPicture(pattern(QSize(40, 30)));
        stretched->setGeometry(50, 5, 48, 36);
        stretched->setStretch(true);
        stretched->setPicture(pattern(QSize(16, 12)));
        label->setGeometry(5, 50, 90, 40);
        label->surface() = pattern(QSize(90, 40)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
};

TEST(Scaling, OptionsTakeAWholeFactorFromOneToFour) {
    struct Case {
        QStringList args;
        std::optional<int> scale;
        bool ok;
    };
    const Case cases[] = {
        {{}, std::nullopt, true},
        {{"--scale", "1"}, 1, true},
        {{"--scale=2"}, 2, true},
        {{"--scale", "4", "--windowed"}, 4, true},
        {{"--scale", "0"}, std::nullopt, false},
        {{"--scale", "5"}, std::nullopt, false},
        {{"--scale", "1.5"}, std::nullopt, false},
        {{"--scale"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const app::ParsedOptions parsed = app::parseOptions(c.args);
        EXPECT_EQ(parsed.ok(), c.ok) << parsed.error.toStdString();
        if (c.ok) {
            EXPECT_EQ(parsed.options.scale, c.scale);
        }
        // Read again before Qt is up, from argv as main receives it.
        std::vector<std::string> words{"tavenor"};
        for (const QString& a : c.args) words.push_back(a.toStdString());
        std::vector<const char*> argv;
        for (const auto& w : words) argv.push_back(w.c_str());
        EXPECT_EQ(app::earlyScale(int(argv.size()), argv.data()), c.scale);
    }
}

TEST(Scaling, ScreensAreDrawnAtTheFactorAsked) {
    EXPECT_EQ(platform::screenScale(), kFactor);
    Board board;
    EXPECT_EQ(board.window.devicePixelRatio(), kFactor);
    const QImage shot = board.window.grab().toImage();
    EXPECT_EQ(shot.size(), board.window.size() * kFactor);
}

// Every design pixel is a kFactor by kFactor block of one colour, and that
// colour is the pixel as drawn at 1x: no smoothing anywhere, and 1x the same.
TEST(Scaling, PicturesAreBlocksOfTheirDesignPixels) {
    Board board;
    const QImage big = board.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage one(board.window.size(), QImage::Format_RGB32);
    one.setDevicePixelRatio(1);
    board.window.render(&one);

    // 1x as it always was: the pictures' own pixels, the stretch by nearest pixel.
    const QImage plain = pattern(QSize(40, 30)), small = pattern(QSize(16, 12)), drawn = pattern(QSize(90, 40));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(one.pixel(5 + x, 5 + y), plain.pixel(x, y)) << x << "," << y;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 48; ++x) ASSERT_EQ(one.pixel(50 + x, 5 + y), small.pixel(x / 3, y / 3)) << x << "," << y;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 90; ++x) ASSERT_EQ(one.pixel(5 + x, 50 + y), drawn.pixel(x, y)) << x << "," << y;

    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            for (int dy = 0; dy < kFactor; ++dy)
                for (int dx = 0; dx < kFactor; ++dx)
                    ASSERT_EQ(big.pixel(x * kFactor + dx, y * kFactor + dy), one.pixel(x, y))
                        << "design pixel " << x << "," << y;
}

TEST(Scaling, ClicksLandOnTheDesignPixelsTheyAreDrawnOn) {
    Board board;
    int clicks = 0;
    board.plain->setOnClick([&](platform::ControlCore&) { ++clicks; });
    struct Case {
        QPoint at;  // in the picture's design pixels
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true}, {{39, 29}, true}, {{39, 0}, true}, {{0, 29}, true},
        {{-1, 0}, false}, {{0, -1}, false}, {{40, 29}, false}, {{39, 30}, false},
    };
    for (const Case& c : cases) {
        const int before = clicks;
        const QPoint inWindow = board.plain->mapTo(&board.window, c.at);
        QTest::mouseClick(board.window.windowHandle(), Qt::LeftButton, {}, inWindow);
        EXPECT_EQ(clicks - before, c.inside ? 1 : 0) << c.at.x() << "," << c.at.y();
    }
}

TEST(Scaling, ThePointerTheProgramMovesReadsBackWhereItWasPut) {
    platform::setPointer(nullptr);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(317, 241), QPoint(639, 479)}) {
        platform::setPointerPos(p);
        EXPECT_EQ(platform::pointerPos(), p);
    }
}

// The pointer's device pixels as the X server reports them, taken as the
// design pixel they lie in.
TEST(Scaling, DevicePixelsOfThePointerSnapToTheirDesignPixel) {
    struct Case {
        int factor;
        int device;
        int snapped;
    };
    const Case cases[] = {{2, 0, 0}, {2, 1, 0}, {2, 3, 2}, {2, 1279, 1278}, {2, -1, -2}, {3, 8, 6}, {4, 7, 4}, {1, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " at " << c.device);
        for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE, XCB_MOTION_NOTIFY, XCB_ENTER_NOTIFY}) {
            xcb_button_press_event_t e{};
            e.response_type = type | 0x80;  // sent by another client: still a pointer event
            e.event_x = e.root_x = std::int16_t(c.device);
            e.event_y = e.root_y = std::int16_t(c.device + c.factor);
            platform::snapPointerEvent(&e, c.factor, 0);
            EXPECT_EQ(e.event_x, c.snapped);
            EXPECT_EQ(e.root_x, c.snapped);
            EXPECT_EQ(e.event_y, c.snapped + c.factor);
        }
        // XInput 2: the positions are 16.16 fixed point at bytes 36 to 51.
        constexpr std::uint8_t kOpcode = 131;
        for (const std::uint16_t xiType : {4, 5, 6, 7, 8, 9}) {
            std::array<std::uint8_t, 80> e{};
            e[0] = 35;
            e[1] = kOpcode;
            std::memcpy(&e[8], &xiType, 2);
            const std::int32_t pos = std::int32_t(std::uint32_t(c.device) << 16) + 0x8000;  // half a pixel on
            for (std::size_t at = 36; at <= 48; at += 4) std::memcpy(&e[at], &pos, 4);
            auto other = e;
            other[1] = kOpcode + 1;
            platform::snapPointerEvent(e.data(), c.factor, kOpcode);
            platform::snapPointerEvent(other.data(), c.factor, kOpcode);
            const bool pointer = xiType <= 8 && c.factor > 1;
            for (std::size_t at = 36; at <= 48; at += 4) {
                std::int32_t got, untouched;
                std::memcpy(&got, &e[at], 4);
                std::memcpy(&untouched, &other[at], 4);
                EXPECT_EQ(got, pointer ? std::int32_t(std::uint32_t(c.snapped) << 16) : pos) << "XI type " << xiType;
                EXPECT_EQ(untouched, pos) << "another extension's event";
            }
        }
    }
    // Events that carry no pointer position are left alone.
    xcb_key_press_event_t key{};
    key.response_type = XCB_KEY_PRESS;
    key.event_x = 5;
    platform::snapPointerEvent(&key, 2, 0);
    EXPECT_EQ(key.event_x, 5);
}

TEST(Scaling, TheHandCursorIsScaledWithItsPixelsRepeated) {
    const auto image = platform::readCursorFile(tour::sampleDisc() / "data1" / "data2.cur");
    ASSERT_TRUE(image) << "the sample disc's hand cursor";
    const QCursor cursor = platform::scaledCursor(*image, kFactor);
    const QPixmap pixmap = cursor.pixmap();
    EXPECT_EQ(pixmap.devicePixelRatio(), kFactor);
    ASSERT_EQ(pixmap.size(), image->image.size() * kFactor);
    // Off X11 the hot spot stays in design pixels, where Qt expects it.
    EXPECT_EQ(cursor.hotSpot(), image->hotspot);
    const QImage big = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            ASSERT_EQ(big.pixel(x, y), image->image.pixel(x / kFactor, y / kFactor)) << x << "," << y;

    // At 1x the cursor is the file's own image.
    EXPECT_EQ(platform::scaledCursor(*image, 1).pixmap().size(), image->image.size());
}

class ScaledTour : public tour::TourTest {};

// The program itself at 2x: the main menu centred on the desktop, a section
// menu opened by a real click on its picture button and left by its exit.
TEST_F(ScaledTour, MainMenuAndASectionMenuAtTwice) {
    runTour([this] {
        auto* main = menu();
        ASSERT_TRUE(main);
        EXPECT_EQ(main->geometry(), QRect(QPoint((1024 - 640) / 2, (768 - 480) / 2), QSize(640, 480)));
        EXPECT_EQ(main->devicePixelRatio(), kFactor);
        // The service screen installed the disc's hand cursor at the factor.
        EXPECT_EQ(platform::cursorFor(platform::kHandCursor).pixmap().devicePixelRatio(), kFactor);
        tour::saveShot(main, QStringLiteral("TForm1-2x"));
        ui::click(main, QStringLiteral("Img5"));
        platform::Screen* section = active();
        ASSERT_NE(section, main);
        ASSERT_EQ(section->className(), QStringLiteral("TForm2"));
        advance(1000);
        tour::saveShot(section, QStringLiteral("TForm2-2x"));
        ui::click(section, QStringLiteral("mout"));
        advance(200);
        EXPECT_EQ(active(), main);
    });
}

}  // namespace
