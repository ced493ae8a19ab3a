#pragma once
// A section menu or the occasions menu on a fixture disc, with the program's
// service effects and a title list whose line n reads "title n".

#include "effects/service.h"
#include "menus/occasions_menu.h"
#include "menus/section_menu.h"
#include "menu_fixture.h"
#include "platform/media_player.h"
#include "platform/screen_stack.h"
#include "readers/readers.h"
#include "shared/screens.h"
#include "skin/skin.h"
#include "support/ui.h"

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

namespace menutest {

class SectionFixture : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ui::registerBuiltFonts();
        skin::clearCache();
        service = std::make_unique<effects::ServiceEffects>();
        shared::state.narrationOn = true;
        for (int n = 1; n <= 427; ++n) shared::state.textTitleList.push_back("title " + std::to_string(n));
        // The readers the items open need their text store to open at all;
        // what it holds does not matter here.
        discFile(readers::kTextStoreIndex);
        discFile(readers::kTextStoreRecords);
    }
    void TearDown() override {
        ui::ScreenFixture::TearDown();
        service.reset();
    }

    template <class T = menus::SectionMenu, class... Args>
    T* show(Args&&... args) {
        T* screen = shared::createScreen<T>(std::forward<Args>(args)...);
        screen->showScreen();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        return screen;
    }
    menus::SectionMenu* showMenu(const char* className) { return show(menus::sectionMenu(className)); }

    platform::Screen* active() const { return platform::screenStack().activeScreen(); }
    int opens(const std::string& file) const {
        return int(std::count(player.log().begin(), player.log().end(), "open " + file));
    }
    // A probe in the place of every item that opens className.
    template <class Menu>
    QPointer<ProbeScreen>& probe(Menu* menu, const QString& className) {
        auto& slot = probes_[className];
        menu->setOpener(className, [&slot, className] { return slot = new ProbeScreen(className); });
        return slot;
    }
    // Leaves the screen in front by its exit, as a probe has none.
    void leaveFront() {
        shared::exitScreen(active());
        ui::processDeferredDeletes();
    }

    std::unique_ptr<effects::ServiceEffects> service;

private:
    std::map<QString, QPointer<ProbeScreen>> probes_;
};

}  // namespace menutest
