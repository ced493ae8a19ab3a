#pragma once
// A small screen for the effects: a background picture, a highlight picture
// beside it with two picture buttons over that, an exit button and a banner
// label, on the virtual clock of the screen fixture.

#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "support/ui.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>

namespace effectstest {

// A picture whose every pixel is different, so a copied rectangle tells
// exactly where it came from.
inline QImage patterned(QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 0xff, (y * 5 + seed * 3) & 0xff, (x + y + seed) & 0xff));
    return image;
}

inline QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class EffectsFixture : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        service = std::make_unique<effects::ServiceEffects>();
        screen = std::make_unique<QWidget>();
        screen->setObjectName("TTest");
        screen->resize(200, 120);
        background = makePicture("Image1", {0, 0, 200, 120});
        background->setPicture(filled({200, 120}, QColor(10, 20, 60)));
        highlightPicture = makePicture("Image3", {100, 0, 100, 120});
        highlightPicture->setPicture(patterned({100, 120}, 1));
        highlightPicture->lower();  // under the background, as on the menus
        button1 = makePicture("Img1", {110, 10, 30, 30});
        button2 = makePicture("Img2", {150, 50, 30, 30});
        exitButton = makePicture("mout", {10, 70, 50, 50});
        banner = new platform::Label(screen.get());
        banner->setObjectName("PAN");
        banner->setTransparent(true);
        banner->setGeometry(0, 0, 90, 30);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }
    void TearDown() override {
        screen.reset();
        service.reset();
        ui::ScreenFixture::TearDown();
    }

    platform::Picture* makePicture(const char* name, QRect geometry) {
        auto* p = new platform::Picture(screen.get());
        p->setObjectName(name);
        p->setGeometry(geometry);
        return p;
    }

    std::unique_ptr<effects::ServiceEffects> service;
    std::unique_ptr<QWidget> screen;
    platform::Picture* background = nullptr;
    platform::Picture* highlightPicture = nullptr;
    platform::Picture* button1 = nullptr;
    platform::Picture* button2 = nullptr;
    platform::Picture* exitButton = nullptr;
    platform::Label* banner = nullptr;
};

}  // namespace effectstest
