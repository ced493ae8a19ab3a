#pragma once
// A main menu on a fixture disc: its frame library and, unless a test says
// otherwise, its narration; the service effects of the program; the title's
// fonts when they have been built.

#include "shared/screens.h"
#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "effects/service.h"
#include "menus/main_menu.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/screen_stack.h"
#include "skin/skin.h"
#include "support/ui.h"

#include <QFontDatabase>
#include <QPointer>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace menutest {

// The smallest rectangle holding every pixel where a and b differ.
inline QRect differenceBounds(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline QColor frameColour(int n) { return QColor(n * 2, 255 - n * 2, 90); }

// A plain screen in the place of a menu item's target.
class ProbeScreen final : public platform::Screen {
public:
    explicit ProbeScreen(const QString& name) : platform::Screen(name) { resize(640, 480); }
    void onActivate() override { ++activations; }
    int activations = 0;
};

class MenuFixture : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ui::registerBuiltFonts();
        skin::clearCache();
        service = std::make_unique<effects::ServiceEffects>();
        writeFrames();
    }
    void TearDown() override {
        ui::ScreenFixture::TearDown();
        service.reset();
    }

    void writeFrames() {
        discwrite::PeResourceWriter library;
        for (int n = 1; n <= 100; ++n) {
            QImage frame(225, 225, QImage::Format_RGB32);
            frame.fill(frameColour(n));
            library.addBitmap("ak" + std::to_string(n), discwrite::encodeDib(frame, 24));
        }
        discFile("data1\\data001.dat", library.build());
    }
    void writeNarration() { discFile(menus::kMainMenuNarration); }
    // A title strip whose column x reads x (red x mod 256, green x div 256),
    // put on the disc in the place of the drawn one.
    void writeNumberedStrip() {
        QImage strip(750, 60, QImage::Format_RGB32);
        for (int x = 0; x < 750; ++x)
            for (int y = 0; y < 60; ++y) strip.setPixel(x, y, qRgb(x & 0xff, x >> 8, 40));
        const auto path = discFile("skin\\TForm1\\PANN.png");
        ASSERT_TRUE(strip.save(QString::fromStdString(path.string()), "PNG"));
    }

    // Creates the menu as the program does and shows it on top.
    menus::TForm1* openMenu() {
        menu = shared::createScreen<menus::TForm1>();
        menu->showScreen();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return menu;
    }

    template <class T = QWidget>
    T* control(const char* name) {
        return ui::findControl<T>(menu, QString::fromUtf8(name));
    }
    platform::Picture* picture(const char* name) { return control<platform::Picture>(name); }

    // Which frame the rotating picture shows (0: none).
    int shownFrame() {
        auto* p = picture("Image2");
        if (!p->hasPicture()) return 0;
        const QColor c = p->picture().pixelColor(100, 100);
        for (int n = 1; n <= 100; ++n)
            if (c == frameColour(n)) return n;
        return -1;
    }
    // The strip slice the title banner shows in label slice x, with the
    // numbered strip (-1: nothing there yet).
    int bannerSlice(int x = 0) {
        auto* pan = control<platform::Label>("PAN");
        if (!pan->hasSurface()) return -1;
        const QRgb px = pan->surface().pixel(x, 30);
        return qAlpha(px) ? qRed(px) | (qGreen(px) << 8) : -1;
    }
    QImage seen(QRect r) { return ui::grab(menu).copy(r).convertToFormat(QImage::Format_RGB32); }
    QImage background(QRect r) { return picture("Image1")->picture().copy(r).convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<effects::ServiceEffects> service;
    QPointer<menus::TForm1> menu;
};

}  // namespace menutest
