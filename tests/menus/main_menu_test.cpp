// The main menu driven by control name on a fixture disc: activation starts
// the banner, the rotating picture and the narration; items open their
// targets and coming back starts all three again; the speaker, the hover
// panels, the highlight and the exit button.
#include "menu_fixture.h"
#include "platform/error.h"

#include "platform/media_player.h"

#include <algorithm>

namespace {

using menutest::MenuFixture;
using menutest::ProbeScreen;

// Adds three readings to the fixture: how often the narration was opened, the narration's bar, and
// whether the speaker-on picture is in front. The tests move time by hand with advance(), so each
// check holds for an exact number of milliseconds since the menu was activated.
class MainMenuTest : public MenuFixture {
protected:
    // Counts whole log entries since the last clearLog(). The path is written out here, so it has
    // to agree with menus::kMainMenuNarration or every count reads 0.
    int opens() const {
        return int(std::count(player.log().begin(), player.log().end(), "open data3\\dat640.dat"));
    }
    platform::Panel* bar() { return control<platform::Panel>("Panel2"); }
    bool onLookInFront() {
        // The speaker-on picture shows when it lies above the background.
        auto* look = picture("Image6");
        // Both sides are brought to RGB32 because QImage equality also looks at the pixel format,
        // and the grabbed image and the loaded picture may differ in it.
        return seen(look->geometry()) == look->picture().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(MainMenuTest, ActivationStartsTheBannerThePictureAndTheNarration) {
    writeNarration();
    writeNumberedStrip();
    openMenu();
    EXPECT_TRUE(shared::state.narrationOn);
    EXPECT_EQ(shared::slotScreen<menus::TForm1>("TForm1"), menu);
    // No time has passed since activation, so the label has nothing drawn at this column and
    // bannerSlice() gives -1 rather than a slice number.
    EXPECT_EQ(bannerSlice(), -1);
    advance(1);
    // The first tick shows strip slices 450 to 749 in label slices 0 to 299.
    EXPECT_EQ(bannerSlice(0), 450);
    // Slice 749 is the last column of the 750 wide strip. It is stored as red 237 and green 2,
    // which bannerSlice() puts together as 2 * 256 + 237 = 749.
    EXPECT_EQ(bannerSlice(299), 749);
    advance(49);
    EXPECT_EQ(shownFrame(), 1);
    advance(100);
    // 150 ms in all: frame 1 at 50 ms and frame 3 here fit one frame every 50 ms, while the banner
    // has moved by a single slice.
    EXPECT_EQ(shownFrame(), 3);
    EXPECT_EQ(bannerSlice(0), 449);
    EXPECT_EQ(opens(), 0);
    // 1 + 49 + 100 + 850 = 1000 ms. The count of 0 above was taken at 150 ms, so the pair of
    // checks shows that the narration waits instead of opening on activation.
    advance(850);  // one second after activation
    EXPECT_EQ(opens(), 1);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(control<platform::Label>("lt3")->caption(), "5") << "the fixture narration lasts 5 s";
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(MainMenuTest, AnItemOpensItsTargetAndComingBackStartsTheMenuAgain) {
    writeNarration();
    writeNumberedStrip();
    openMenu();
    // The opener below captures this pointer by reference and fills it when the item is clicked.
    // As a QPointer it turns null when the screen is deleted, which is how the test later sees
    // that the target is gone.
    QPointer<ProbeScreen> target;
    menu->setOpener(5, [&] { return target = new ProbeScreen("TForm2"); });
    advance(2001);
    // Two seconds have gone by and there is still one open, so the second tick has not opened the
    // file again.
    ASSERT_EQ(opens(), 1);
    // At 50 ms a frame this is about frame 40 of the 100 on the disc. That leaves room for the
    // greater-than check after coming back, which a count close to 100 would not.
    const int frameBefore = shownFrame();

    ui::click(menu, "Img5");
    ASSERT_TRUE(target);
    EXPECT_EQ(platform::screenStack().activeScreen(), target);
    EXPECT_EQ(shared::slotScreen<ProbeScreen>("TForm2"), target);
    EXPECT_FALSE(service->titleBanner.running());
    EXPECT_FALSE(menu->rotatingPicture().running());
    EXPECT_FALSE(menu->rotatingPicture().libraryLoaded());
    EXPECT_FALSE(menu->narration().timer().enabled());
    // The menu's narration goes on under the new screen until it opens its own.
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    const int stoppedSlice = bannerSlice();
    advance(1000);
    EXPECT_EQ(bannerSlice(), stoppedSlice);
    EXPECT_EQ(shownFrame(), frameBefore) << "the picture stands still";

    shared::exitScreen(target);
    // The screen is deleted through the event loop, so the pointer can be expected to be null only
    // after the deferred deletes have run.
    ui::processDeferredDeletes();
    EXPECT_FALSE(target);
    EXPECT_EQ(platform::screenStack().activeScreen(), menu);
    EXPECT_FALSE(player.isOpen()) << "the target's exit closes the player";
    advance(1);
    EXPECT_EQ(bannerSlice(), 450) << "the banner starts from its first position again";
    advance(49);
    EXPECT_GT(shownFrame(), frameBefore) << "the picture goes on from where its count stood";
    // Drops the open from the first activation, so that opens() counts from here. The 950 ms that
    // follow complete the second since coming back: 1 + 49 + 950 = 1000.
    player.clearLog();
    advance(950);
    EXPECT_EQ(opens(), 1) << "the narration starts again from the beginning";
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
}

// A target whose creation fails (a file it cannot work without): one
// dialog, the target never opens, and the menu goes on as if it had been
// left and come back: its banner, picture and narration run again.
class FailingScreen final : public platform::Screen {
public:
    FailingScreen() : platform::Screen(QStringLiteral("TForm2")) { resize(640, 480); }
    // Throwing here instead of in the constructor means the screen object already exists when
    // creation fails, so the test also covers getting rid of it.
    void onCreate() override { throw platform::Error::fileOpen("data2\\ram0013"); }
};

TEST_F(MainMenuTest, AnItemWhoseTargetCannotBeCreatedLeavesTheMenuRunning) {
    writeNarration();
    openMenu();
    menu->setOpener(5, [] { return new FailingScreen; });
    advance(1001);
    ASSERT_TRUE(service->titleBanner.running());

    ui::click(menu, "Img5");
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("data2\\ram0013"));
    EXPECT_EQ(platform::screenStack().activeScreen(), menu);
    EXPECT_TRUE(shared::screenSlot("TForm2").isNull()) << "the failed target is gone";
    EXPECT_TRUE(service->titleBanner.running());
    EXPECT_TRUE(menu->rotatingPicture().running());
    EXPECT_TRUE(menu->narration().timer().enabled());
}

// A narration that cannot be played is tried again at every activation; the
// user hears of it once, later attempts go to stderr.
TEST_F(MainMenuTest, AnUnplayableNarrationIsReportedOncePerRun) {
    writeNarration();
    player.setUnplayable(menus::kMainMenuNarration);
    openMenu();
    // Capturing starts before the first attempt, which comes one second after activation, so the
    // text holds whatever all the attempts write.
    testing::internal::CaptureStderr();
    advance(1001);
    // Each round covers the menu, uncovers it and waits past the one-second tick. With the attempt
    // before the loop that makes four, against one dialog expected below.
    for (int round = 0; round < 3; ++round) {
        auto* cover = shared::openScreen<ProbeScreen>(menu.data(), "TForm2");
        shared::exitScreen(cover);
        ui::processDeferredDeletes();
        ASSERT_EQ(platform::screenStack().activeScreen(), menu);
        advance(1001);
    }
    const std::string stderrText = testing::internal::GetCapturedStderr();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("data3\\dat640.dat")) << errors.shown[0].message.toStdString();
    // Without this check the single dialog could also mean that the later activations never tried
    // the file again.
    EXPECT_NE(stderrText.find("data3\\dat640.dat"), std::string::npos) << stderrText;
}

TEST_F(MainMenuTest, ItemsWriteTheirTargetsSelectorsAndItemsWithoutATargetOpenNothing) {
    openMenu();
    struct Case {
        int tag;
        const char* button;
        int* selector;
        int expected;
    } cases[] = {
        {1, "Img1", &shared::state.groupSelector, 1},
        {4, "Label4", &shared::state.itemSelector, 0},
        {11, "Img11", nullptr, 0},
    };
    for (const auto& c : cases) {
        // 77 is none of the expected values, so an item that leaves its selector alone is caught
        // even where the expected value is 0.
        if (c.selector) *c.selector = 77;
        QPointer<ProbeScreen> target;
        menu->setOpener(c.tag, [&] { return target = new ProbeScreen("Tform99"); });
        // Label4 is clicked while the opener is set for tag 4: the title has to lead to the same
        // target as its button.
        if (std::string_view(c.button).starts_with("Label"))
            ui::click(control(c.button), QPoint(2, 2));
        else
            ui::click(menu, c.button);
        ASSERT_TRUE(target) << c.button;
        if (c.selector) {
            EXPECT_EQ(*c.selector, c.expected) << c.button;
        }
        shared::exitScreen(target);
        ui::processDeferredDeletes();
    }
    // An item whose screen is not part of the program yet does nothing at all.
    menu->setOpener(2, {});
    advance(1);
    ui::click(menu, "Img2");
    EXPECT_EQ(platform::screenStack().activeScreen(), menu);
    EXPECT_TRUE(service->titleBanner.running());
    EXPECT_TRUE(menu->rotatingPicture().running());
}

// No opener is replaced here, unlike in the tests with probes, so the screens that open are the
// ones the menu itself is wired to.
TEST_F(MainMenuTest, TheSectionMenuItemsOpenTheirMenus) {
    openMenu();
    const std::pair<const char*, const char*> items[] = {
        {"Img3", "TForm3"}, {"Img5", "TForm2"}, {"Img6", "TForm5"}, {"Img8", "TForm7"}, {"Label9", "TForm8"}};
    for (const auto& [name, menuClass] : items) {
        ui::click(control(name), QPoint(2, 2));
        platform::Screen* opened = platform::screenStack().activeScreen();
        // Has to stop the test on failure: with the main menu still in front, the click on mout
        // below would press its exit button.
        ASSERT_NE(opened, menu) << name;
        EXPECT_EQ(opened->className(), menuClass);
        ui::click(opened, "mout");
        ui::processDeferredDeletes();
        EXPECT_EQ(platform::screenStack().activeScreen(), menu);
    }
}

TEST_F(MainMenuTest, TheAboutBoxIsModalAndTheCreditsScreenOpensLikeAnItem) {
    writeNarration();
    openMenu();
    advance(1001);
    QPointer<ProbeScreen> box, makers;
    menu->setOpener(menus::TForm1::kAboutItem, [&] { return box = new ProbeScreen("Tfrm22"); });
    menu->setOpener(menus::TForm1::kCreditsItem, [&] { return makers = new ProbeScreen("TForm70"); });
    // The checks inside the handler count for nothing if it is never called, so the flag proves
    // that the box really was shown modally.
    bool sawModal = false;
    onModal([&](platform::Screen* dialog) {
        sawModal = true;
        EXPECT_EQ(dialog, box);
        EXPECT_EQ(platform::screenStack().activeScreen(), dialog);
        // The probe has no exit of its own, so the handler releases it to let the click that
        // opened it return.
        dialog->release();
    });
    ui::click(menu, "Label10");
    EXPECT_TRUE(sawModal);
    ui::processDeferredDeletes();
    EXPECT_FALSE(box);
    EXPECT_EQ(platform::screenStack().activeScreen(), menu);

    ui::click(menu, "Label11");
    ASSERT_TRUE(makers);
    EXPECT_EQ(platform::screenStack().activeScreen(), makers);
    EXPECT_FALSE(service->titleBanner.running());
    EXPECT_FALSE(menu->rotatingPicture().running());
    EXPECT_FALSE(menu->narration().timer().enabled());
}

TEST_F(MainMenuTest, SpeakerOffWithoutANarrationFileChangesNothingElse) {
    openMenu();
    advance(1000);  // the first tick finds no file
    EXPECT_FALSE(menu->narration().timer().enabled());
    EXPECT_FALSE(bar()->isVisible());
    // The speaker keeps its on look although there is no file: the picture follows the user's
    // setting, not whether anything plays.
    EXPECT_TRUE(onLookInFront());
    ui::click(menu, "Label12");
    EXPECT_FALSE(shared::state.narrationOn);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(onLookInFront()) << "the speaker-on picture went under the background";
    // An empty log means that no open was even attempted, so a missing file is noticed before the
    // player is asked.
    EXPECT_TRUE(player.log().empty());
    EXPECT_TRUE(errors.shown.empty());
    advance(3000);
    EXPECT_TRUE(player.log().empty());
}

TEST_F(MainMenuTest, SpeakerOnPlaysTheNarrationFromTheStartOneSecondLater) {
    writeNarration();
    openMenu();
    advance(3000);
    ASSERT_EQ(opens(), 1);
    ui::click(menu, "Label12");  // off
    EXPECT_EQ(player.mode(), platform::MediaMode::Paused);
    EXPECT_FALSE(bar()->isVisible());
    advance(5000);

    ui::click(menu, "Label12");  // on again
    EXPECT_TRUE(shared::state.narrationOn);
    EXPECT_TRUE(onLookInFront());
    // Stops one millisecond short of the second, so the next step of 1 ms pins the reopening to
    // exactly 1000 ms after the click.
    advance(999);
    EXPECT_EQ(opens(), 1);
    advance(1);
    EXPECT_EQ(opens(), 2);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    // The narration was opened at 1000 ms and paused at 3000 ms, so resuming it would give a
    // position of about two seconds instead of 0.
    EXPECT_EQ(player.position(), 0);
    EXPECT_TRUE(bar()->isVisible());
}

TEST_F(MainMenuTest, WithNarrationOffComingBackStartsNoNarration) {
    writeNarration();
    openMenu();
    // Switched off before any time passes, so the first activation has not opened the file either
    // and the final count can be 0.
    ui::click(menu, "Label12");
    QPointer<ProbeScreen> target;
    menu->setOpener(3, [&] { return target = new ProbeScreen("TForm3"); });
    ui::click(menu, "Img3");
    shared::exitScreen(target);
    ui::processDeferredDeletes();
    advance(3000);
    EXPECT_EQ(opens(), 0);
    EXPECT_FALSE(bar()->isVisible());
}

TEST_F(MainMenuTest, TheAboutPanelFallsOnThePictureTheCreditsPanelOnlyOnTheBackground) {
    openMenu();
    auto* about = picture("Image4");
    auto* credits = picture("Image5");
    // Taken before any move as the reference for the lowered panel. This test never advances the
    // time, so the moving parts cannot disturb the comparisons.
    const QImage aboutAtRest = seen(about->geometry());

    ui::moveOver(control("Label10"));
    EXPECT_TRUE(menu->aboutRaised());
    EXPECT_EQ(seen(about->geometry()), about->picture().convertToFormat(QImage::Format_RGB32));
    ui::moveOver(control("Image2"));
    EXPECT_FALSE(menu->aboutRaised());
    EXPECT_EQ(seen(about->geometry()), aboutAtRest);

    ui::moveOver(control("Label11"));
    EXPECT_TRUE(menu->creditsRaised());
    ui::moveOver(control("Image2"));
    EXPECT_TRUE(menu->creditsRaised()) << "the picture lowers only the about panel";
    EXPECT_EQ(seen(credits->geometry()), credits->picture().convertToFormat(QImage::Format_RGB32));
    // Raises the about panel again, so that the move onto the background is checked against both
    // panels.
    ui::moveOver(control("Label10"));
    ui::moveOver(control("Image1"), QPoint(300, 200));
    EXPECT_FALSE(menu->creditsRaised());
    EXPECT_FALSE(menu->aboutRaised());
    EXPECT_EQ(seen(credits->geometry()), background(credits->geometry()));
}

TEST_F(MainMenuTest, TheHighlightFollowsTheMouseAlongTheArc) {
    openMenu();
    auto* lit = picture("Image3");
    auto litUnder = [&](const char* name) {
        // Image3 holds the lit look of the buttons in one picture. Subtracting its position turns
        // a button's place on the menu into a place inside that picture: with Image3 at (100, 50),
        // a button at (120, 90) is copied from (20, 40).
        return lit->picture().copy(picture(name)->geometry().translated(-lit->pos()));
    };
    ui::moveOver(control("Img3"));
    EXPECT_EQ(menu->highlight().current(), picture("Img3"));
    EXPECT_EQ(picture("Img3")->picture(), litUnder("Img3"));
    // A title passes the move to its button: straight from 3 to 5.
    ui::moveOver(control("Label5"), QPoint(1, 1));
    EXPECT_EQ(menu->highlight().current(), picture("Img5"));
    // A button holds a picture only while it is lit; at rest it is empty and the background shows
    // through, as the next check confirms.
    EXPECT_FALSE(picture("Img3")->hasPicture());
    EXPECT_EQ(seen(picture("Img3")->geometry()), background(picture("Img3")->geometry()));
    EXPECT_EQ(picture("Img5")->picture(), litUnder("Img5"));
    ui::moveOver(control("Image1"), QPoint(300, 200));
    EXPECT_EQ(menu->highlight().current(), nullptr);
    EXPECT_FALSE(picture("Img5")->hasPicture());
}

TEST_F(MainMenuTest, TheExitButtonAnimatesUntilTheMouseLeavesItAndEndsTheProgram) {
    openMenu();
    auto* exitButton = picture("mout");
    const auto& frames = service->exitAnimation.frames();
    // If the frames were missing, the comparisons below would be made against null images and
    // would say nothing about the animation.
    ASSERT_FALSE(frames[0].isNull());
    ui::moveOver(exitButton);
    EXPECT_TRUE(service->exitAnimation.running());
    advance(500);
    EXPECT_EQ(exitButton->picture(), frames[1].convertToFormat(QImage::Format_RGB32));
    ui::moveOver(exitButton, QPoint(5, 5));  // moving on the button again changes nothing
    // 750 ms since the mouse came onto the button. frames[1] was checked at 500 ms, so a restart
    // by the second move would leave frames[2] not yet due.
    advance(250);
    EXPECT_EQ(exitButton->picture(), frames[2].convertToFormat(QImage::Format_RGB32));
    ui::moveOver(control("Img9"));  // a button stops it at the resting look
    EXPECT_FALSE(service->exitAnimation.running());
    EXPECT_EQ(exitButton->picture(), frames[0].convertToFormat(QImage::Format_RGB32));
    // The resting look is what the background shows there.
    EXPECT_EQ(background(exitButton->geometry()).copy(0, 0, 48, 48),
              frames[0].convertToFormat(QImage::Format_RGB32));

    ui::click(exitButton);
    // programEnds counts the requests to end the program and the test runs on, so the close
    // request below can be told apart as the second one.
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(service->titleBanner.running());
    // A close request is refused and ends the program the same way.
    menu->close();
    EXPECT_EQ(programEnds, 2);
    EXPECT_TRUE(menu->isVisible());
}

}  // namespace
