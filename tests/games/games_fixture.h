#pragma once
// A game opened over a stand-in for the games menu on a fixture disc, with
// the service's effects, the title's fonts when they have been built, and
// every sound effect present, so a test hears which sounds a move plays.

#include "discwrite/text_writer.h"
#include "effects/service.h"
#include "media/sound.h"
#include "platform/screen_stack.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/skin.h"
#include "support/ui.h"

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gamestest {

// The screen the games are opened from.
class Menu final : public platform::Screen {
public:
    Menu() : platform::Screen(QStringLiteral("TForm8")) { resize(640, 480); }
};

inline const std::vector<int> kSoundNumbers = {1, 3, 4, 5, 43, 55, 56, 61, 62, 75, 76, 77, 78, 90, 411, 421};

class GamesFixture : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ui::registerBuiltFonts();
        skin::clearCache();
        service = std::make_unique<effects::ServiceEffects>();
        for (int n : kSoundNumbers) discFile(media::soundFileName(n), "RIFF");
    }
    void TearDown() override {
        ui::ScreenFixture::TearDown();
        service.reset();
    }

    // Opens a game of class T over the menu, as a menu item does; null when
    // it refused to open.
    template <class T>
    T* open() {
        menu = shared::createScreen<Menu>();
        menu->showScreen();
        QPointer<T> game = shared::openScreen<T>(menu.data());
        // A game that refused to open is released, and gone after this.
        ui::processDeferredDeletes();
        if (!game || game->isReleased()) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(game));
        screen = game;
        return game;
    }

    template <class W = QWidget>
    W* control(const char* name) {
        return ui::findControl<W>(screen, QString::fromUtf8(name));
    }
    // How often sound n was opened since the log was last cleared.
    int heard(int n) const {
        const std::string entry = "open " + media::soundFileName(n);
        return int(std::count(player.log().begin(), player.log().end(), entry));
    }
    std::string lastError() const {
        return errors.shown.empty() ? std::string() : errors.shown.back().message.toStdString();
    }

    std::unique_ptr<effects::ServiceEffects> service;
    QPointer<Menu> menu;
    QPointer<platform::Screen> screen;
};

}  // namespace gamestest
