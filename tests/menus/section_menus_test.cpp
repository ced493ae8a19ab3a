// The section menus driven by control name: every item of every menu writes
// its selectors and opens its class; the panels of TForm3 and TForm50 show
// and hide as their tables say; and the differences between the menus
// (narration, banners, hover, close requests, the narration menus).
#include "section_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

using menutest::ProbeScreen;
using menutest::SectionFixture;

// Drives the section menus through their named controls and checks what each click leaves in the
// shared selectors, the screen in front and the player's log. One table of clicks feeds both the
// selector test and the wiring test; a second table of click sequences feeds the panel test. The
// table-driven tests show a menu, act on it, come back to it and exit it before the next round,
// because the selectors, banners and player outlive a single menu. kUnset is what the selectors
// are preset to, so it must stay a value that no row of the table expects a click to write.
constexpr int kUnset = -77;

// What a click on a menu's control writes and opens. Selectors not named
// must be left alone; titleLine is the line of textTitleList (from 1) that
// becomes screenTitle.
struct ItemCase {
    const char* menu;
    const char* control;
    // Compared exactly with className(), so the case of the letters counts: both "Tform" and
    // "TForm" spellings occur among the targets.
    const char* opens;
    // The defaults equal what presetSelectors() writes, so an omitted field is still checked.
    // TForm2's Img2 names only list = 406, and the test then expects 406 there and -77 in the
    // other five.
    int group = kUnset, list = kUnset, text = kUnset, narrated = kUnset, tree = kUnset, item = kUnset;
    // Zero stands for a title left untouched, so the test expects the preset "unset"; 293 makes it
    // expect "title 293".
    int titleLine = 0;
};

// Built once on the first call and handed out by reference to both tests that walk it. Each row is
// also counted towards its menu, so a duplicate or forgotten row fails the comparison with the
// menu's own item table at the end of the selector test.
const std::vector<ItemCase>& itemCases() {
    static const std::vector<ItemCase> cases = [] {
        std::vector<ItemCase> c = {
            {.menu = "TForm2", .control = "Img1", .opens = "Tform46"},
            {.menu = "TForm2", .control = "Img2", .opens = "Tform47", .list = 406},
            {.menu = "TForm2", .control = "Img3", .opens = "TForm22"},
            {.menu = "TForm2", .control = "Img4", .opens = "TForm50"},
            {.menu = "TForm2", .control = "Img5", .opens = "Tform51"},
            {.menu = "TForm2", .control = "Label1", .opens = "Tform26", .group = 422},
            {.menu = "TForm2", .control = "Label2", .opens = "Tform26", .group = 425},
            {.menu = "TForm2", .control = "Label3", .opens = "Tform26", .group = 416},
            {.menu = "TForm2", .control = "Label4", .opens = "Tform26", .group = 419},

            {.menu = "TForm3", .control = "Img3", .opens = "Tform48", .text = 194},
            {.menu = "TForm3", .control = "Label1", .opens = "Tform19"},
            {.menu = "TForm3", .control = "Label2", .opens = "Tform47", .list = 6},
            {.menu = "TForm3", .control = "Label3", .opens = "Tform47", .list = 7},
            {.menu = "TForm3", .control = "Label4", .opens = "Tform47", .list = 8},
            {.menu = "TForm3", .control = "Label5", .opens = "Tform47", .list = 9},
            {.menu = "TForm3", .control = "Label6", .opens = "Tform20"},
            {.menu = "TForm3", .control = "Label7", .opens = "Tform47", .list = 21},
            {.menu = "TForm3", .control = "Label8", .opens = "Tform47", .list = 20},
            {.menu = "TForm3", .control = "Label10", .opens = "Tform47", .list = 17},
            {.menu = "TForm3", .control = "Label11", .opens = "Tform26", .group = 11},
            {.menu = "TForm3", .control = "Label12", .opens = "Tform26", .group = 14},

            {.menu = "TForm4", .control = "Img1", .opens = "Tform48", .text = 47},
            {.menu = "TForm4", .control = "Img2", .opens = "Tform48", .text = 81},
            {.menu = "TForm4", .control = "Img3", .opens = "Tform48", .text = 116},
            {.menu = "TForm4", .control = "Img4", .opens = "Tform48", .text = 172},
            {.menu = "TForm4", .control = "Img5", .opens = "Tform48", .text = 207},
            {.menu = "TForm4", .control = "Img6", .opens = "Tform48", .text = 80},
            {.menu = "TForm4", .control = "Img7", .opens = "Tform48", .text = 200},
            {.menu = "TForm4", .control = "Img8", .opens = "Tform48", .text = 173},
            {.menu = "TForm4", .control = "Img10", .opens = "Tform48", .text = 7},
            {.menu = "TForm4", .control = "Img11", .opens = "Tform48", .text = 100},

            {.menu = "TForm5", .control = "Img1", .opens = "Tform35", .tree = 2},
            {.menu = "TForm5", .control = "Img2", .opens = "Tform34", .tree = 1},
            {.menu = "TForm5", .control = "Img3", .opens = "Tform34", .tree = 3},
            {.menu = "TForm5", .control = "Img4", .opens = "Tform35", .tree = 1},
            {.menu = "TForm5", .control = "Img5", .opens = "Tform34", .tree = 2},
            {.menu = "TForm5", .control = "Img6", .opens = "Tform24"},

            {.menu = "TForm7", .control = "Img2", .opens = "Tform29"},
            {.menu = "TForm7", .control = "Img3", .opens = "Tform60"},

            {.menu = "TForm8", .control = "Img1", .opens = "Tform37", .item = 2},
            {.menu = "TForm8", .control = "Img2", .opens = "Tform37", .item = 1},
            {.menu = "TForm8", .control = "Img3", .opens = "Tform38"},
            {.menu = "TForm8", .control = "Img4", .opens = "Tform49"},

            {.menu = "TForm9", .control = "Img1", .opens = "Tform33", .tree = 2},
            {.menu = "TForm9", .control = "Img2", .opens = "TForm64"},
            {.menu = "TForm9", .control = "Img3", .opens = "TForm66"},
            {.menu = "TForm9", .control = "Img4", .opens = "Tform30", .item = 11, .titleLine = 293},

            {.menu = "TForm10", .control = "Img1", .opens = "Tform33", .tree = 1},
            {.menu = "TForm10", .control = "Img2", .opens = "Tform30", .item = 6, .titleLine = 291},
            {.menu = "TForm10", .control = "Img3", .opens = "TForm65"},

            {.menu = "TForm22", .control = "Img1", .opens = "TForm4"},
            {.menu = "TForm22", .control = "Img2", .opens = "TForm54"},
            {.menu = "TForm22", .control = "Img3", .opens = "Tform47", .list = 409},
            {.menu = "TForm22", .control = "Img4", .opens = "TForm11"},

            {.menu = "TForm50", .control = "Img4", .opens = "Tform53", .narrated = 141},
            {.menu = "TForm50", .control = "Label16", .opens = "Tform53", .narrated = 278},
            {.menu = "TForm50", .control = "Label7", .opens = "Tform53", .narrated = 279},
            {.menu = "TForm50", .control = "Label8", .opens = "Tform53", .narrated = 280},
            {.menu = "TForm50", .control = "Label13", .opens = "Tform53", .narrated = 281},
            {.menu = "TForm50", .control = "Label14", .opens = "Tform53", .narrated = 282},
            {.menu = "TForm50", .control = "Label17", .opens = "Tform53", .narrated = 283},
            {.menu = "TForm50", .control = "Label18", .opens = "Tform53", .narrated = 284},
            {.menu = "TForm50", .control = "Label19", .opens = "Tform53", .narrated = 285},
            {.menu = "TForm50", .control = "Label20", .opens = "Tform53", .narrated = 286},
            {.menu = "TForm50", .control = "Label9", .opens = "Tform53", .narrated = 243},
            {.menu = "TForm50", .control = "Label10", .opens = "Tform53", .narrated = 44},
            {.menu = "TForm50", .control = "Label11", .opens = "Tform53", .narrated = 120},
            {.menu = "TForm50", .control = "Label12", .opens = "Tform53", .narrated = 61},

            {.menu = "TForm54", .control = "Img1", .opens = "Tform48", .text = 242},
            {.menu = "TForm54", .control = "Img2", .opens = "Tform48", .text = 238},
            {.menu = "TForm54", .control = "Img3", .opens = "Tform48", .text = 239},
            {.menu = "TForm54", .control = "Img4", .opens = "Tform48", .text = 240},
            {.menu = "TForm54", .control = "Img5", .opens = "Tform48", .text = 241},
            {.menu = "TForm54", .control = "Img6", .opens = "Tform47", .list = 408},
        };
        // TForm11's fifteen buttons read texts 222 to 236.
        static const char* const names[] = {"Img1", "Img2",  "Img3",  "Img4",  "Img5",  "Img6",  "Img7", "Img8",
                                            "Img9", "Img10", "Img11", "Img12", "Img13", "Img14", "Img15"};
        // Tag 1 takes names[0], Img1, and text 222; tag 15 takes Img15 and text 236. The loop
        // bound has to match the length of names.
        for (int tag = 1; tag <= 15; ++tag) c.push_back({.menu = "TForm11", .control = names[tag - 1], .opens = "Tform48", .text = 221 + tag});
        return c;
    }();
    return cases;
}

// The targets that are part of the program with the menus; the others are
// stood in for by probes of their class, so a screen that joins later keeps
// this test as it is.
const std::set<QString> kWiredWithTheMenus = {"Tform48", "Tform53", "Tform60", "TForm4",  "TForm11", "TForm22",
                                              "TForm50", "TForm54", "TForm64", "TForm65", "TForm66"};

class SectionMenusTest : public SectionFixture {
protected:
    // Call this after the menu is shown and before the click: a value written while the menu opens
    // is then overwritten, and whatever differs from the preset afterwards comes from the click.
    void presetSelectors() {
        auto& s = shared::state;
        s.groupSelector = s.listSelector = s.textSelector = s.narratedTextSelector = s.treeSelector = s.itemSelector =
            kUnset;
        s.screenTitle = "unset";
    }
    // Returns the names of the visible panels as a set, so a step's expectation doesn't depend on
    // the order of the children. The panel named by the traits as the bar is left out, because it
    // shows by itself and not through a click. Only direct children are looked at, so a panel
    // nested in another would not be listed.
    std::set<std::string> shownPanels(menus::SectionMenu* menu) {
        std::set<std::string> shown;
        for (auto* p : menu->findChildren<platform::Panel*>(QString(), Qt::FindDirectChildrenOnly))
            if (p->objectName() != QLatin1String(menu->traits().bar) && p->isVisible())
                shown.insert(p->objectName().toStdString());
        return shown;
    }
};

// Each row gets a menu of its own, so neither a panel left open nor a selector written by one row
// can help or spoil the next.
TEST_F(SectionMenusTest, EveryItemWritesItsSelectorsAndOpensItsClass) {
    // Counts the rows by menu for the completeness check after the loop.
    std::map<std::string, int> casesOf;
    for (const ItemCase& c : itemCases()) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.control);
        ++casesOf[c.menu];
        menus::SectionMenu* menu = showMenu(c.menu);
        presetSelectors();
        QWidget* control = ui::findControl(menu, QString::fromLatin1(c.control));
        // A label is clicked in its panel, as the panel's own item shows it.
        if (auto* panel = qobject_cast<platform::Panel*>(control->parentWidget())) panel->show();
        const QString target = QString::fromLatin1(c.opens);
        // The probe has to be registered before the click, since an item whose class has no opener
        // opens nothing. Targets in kWiredWithTheMenus are opened for real, which tests their
        // wiring as well.
        if (!kWiredWithTheMenus.count(target)) probe(menu, target);
        ui::click(control);
        // Must stop the test here: with the menu still in front, the checks below would describe
        // the menu and leaveFront() would take the menu itself away.
        ASSERT_NE(active(), menu) << "nothing opened";
        EXPECT_EQ(active()->className(), target);
        const auto& s = shared::state;
        EXPECT_EQ(s.groupSelector, c.group);
        EXPECT_EQ(s.listSelector, c.list);
        EXPECT_EQ(s.textSelector, c.text);
        EXPECT_EQ(s.narratedTextSelector, c.narrated);
        EXPECT_EQ(s.treeSelector, c.tree);
        EXPECT_EQ(s.itemSelector, c.item);
        EXPECT_EQ(s.screenTitle, c.titleLine ? "title " + std::to_string(c.titleLine) : "unset");
        // The fixture disc holds no texts: what a real reader says about
        // that is its own business.
        errors.shown.clear();
        // Closes the opened screen so that the menu is in front again, which the next line
        // confirms before the menu is exited in its turn.
        leaveFront();
        EXPECT_EQ(active(), menu);
        shared::exitScreen(menu);
        // An exited screen is deleted later, not at once. Running the deferred deletes here keeps
        // this round's menu from living on into the next one.
        ui::processDeferredDeletes();
    }
    // Every item of a menu that opens a screen is among the cases.
    for (const menus::MenuTraits& traits : menus::sectionMenus()) {
        int opening = 0;
        // declared() adds one for an item that names a class to open and nothing for one that
        // merely switches panels. TForm3's Img1 therefore has no row in the table, while TForm7
        // must come to exactly two. A menu without rows reads as 0 in casesOf and so must have no
        // opening item.
        for (const menus::MenuItem& item : traits.items) opening += item.opens.declared();
        EXPECT_EQ(casesOf[traits.className], opening) << traits.className;
    }
}

// Registers no probes, so hasOpener() reports the wiring as the program sets it up. Targets in the
// set must have an opener; a target without one is clicked and must leave the menu in front.
TEST_F(SectionMenusTest, TheScreensThatExistAreWiredAndTheOthersOpenNothing) {
    for (const ItemCase& c : itemCases()) {
        menus::SectionMenu* menu = showMenu(c.menu);
        const QString target = QString::fromLatin1(c.opens);
        if (kWiredWithTheMenus.count(target)) {
            EXPECT_TRUE(menu->hasOpener(target)) << c.menu << " " << c.control;
        }
        // Asked separately and not as an else branch: a class outside the set that already has an
        // opener is passed over, so a newly wired screen needs no change here.
        if (!menu->hasOpener(target)) {
            presetSelectors();
            QWidget* control = ui::findControl(menu, QString::fromLatin1(c.control));
            if (auto* panel = qobject_cast<platform::Panel*>(control->parentWidget())) panel->show();
            ui::click(control);
            EXPECT_EQ(active(), menu) << c.menu << " " << c.control;
            // This bites on rows that carry a list: TForm2's Img2 would leave 406 here instead of
            // -77 if the selector were written before the opener was looked up.
            EXPECT_EQ(shared::state.listSelector, kUnset) << "an item that opens nothing writes nothing";
        }
        shared::exitScreen(menu);
        ui::processDeferredDeletes();
    }
}

// One click and the state it must lead to. shown leaves out the bar, as shownPanels() does, and
// opens stays null for a click that must keep the menu in front.
struct PanelStep {
    const char* click;
    std::set<std::string> shown;
    const char* opens = nullptr;
};

TEST_F(SectionMenusTest, PanelsShowAndHideAsTheirTablesSay) {
    // The steps of a menu build on each other, so their order matters. In TForm3, Img4 gives
    // Panel4 alone after Img2, but Panel3 and Panel4 after Label9, because it doesn't touch
    // Panel3; once Img1 has hidden both, Img4 gives Panel4 alone again.
    const std::map<std::string, std::vector<PanelStep>> sequences = {
        {"TForm3",
         {
             {"Img1", {"Panel2"}},
             {"Img2", {"Panel1"}},
             {"Img4", {"Panel4"}},  // Img4 carries Tag 3
             {"Label9", {"Panel3", "Panel4"}},
             {"Img4", {"Panel3", "Panel4"}},  // Tag 3 leaves Panel3 alone
             {"Img1", {"Panel2"}},
             {"Img4", {"Panel4"}},
             {"Label9", {"Panel3", "Panel4"}},
             {"Label10", {"Panel4"}, "Tform47"},
             {"Img2", {"Panel1"}},
             {"Img3", {}, "Tform48"},  // Tag 4 hides every panel
         }},
        {"TForm50",
         {
             {"Img2", {"Panel1"}},
             {"Label1", {"Panel1", "Panel10"}},
             {"Label2", {"Panel1", "Panel2"}},
             {"Label3", {"Panel1", "Panel5"}},
             {"Label4", {"Panel1", "Panel9"}},
             {"Label5", {"Panel1", "Panel8"}},
             {"Label6", {"Panel1", "Panel7"}},
             {"Label15", {"Panel1", "Panel6"}},  // the second column's label 7
             {"Img2", {"Panel1", "Panel6"}},
             {"Img1", {"Panel4"}},
             {"Img2", {"Panel1"}},
             {"Img3", {"Panel3"}},
             {"Label11", {"Panel3"}, "Tform53"},
             {"Img4", {}, "Tform53"},
         }},
        {"TForm2",
         {
             {"Img6", {"Panel1"}},
             {"Img7", {"Panel2"}},
             {"Img6", {"Panel1"}},
             // Opening a topic list also hides both panels.
             {"Img2", {}, "Tform47"},
         }},
    };
    for (const auto& [name, steps] : sequences) {
        menus::SectionMenu* menu = showMenu(name.c_str());
        // Tform47 is the one target in these sequences outside kWiredWithTheMenus; Tform48 and
        // Tform53 open as real readers.
        probe(menu, QStringLiteral("Tform47"));
        EXPECT_TRUE(shownPanels(menu).empty()) << name;
        int n = 0;
        for (const PanelStep& step : steps) {
            SCOPED_TRACE(name + " step " + std::to_string(++n) + " " + step.click);
            // No panel is shown by hand here, unlike in the selector test: a label is reached
            // through the panels that the earlier steps have opened.
            ui::click(ui::findControl(menu, QString::fromLatin1(step.click)));
            if (step.opens) {
                EXPECT_EQ(active()->className(), QString::fromLatin1(step.opens));
                errors.shown.clear();
                leaveFront();
            }
            ASSERT_EQ(active(), menu);
            // For a step that opens a screen this looks at the menu after the return, so it also
            // checks what the click left beneath: Label11 of TForm50 keeps Panel3, while Img4
            // leaves nothing shown.
            EXPECT_EQ(shownPanels(menu), step.shown);
        }
        shared::exitScreen(menu);
        ui::processDeferredDeletes();
    }
}

// The number in a button's name is not its tag, and the tag decides what the button does. This
// pins the two places where they would be easy to mix up.
TEST_F(SectionMenusTest, TForm3SwapsTheTagsOfItsLastTwoButtonsAndTForm4HasNoTag9) {
    menus::SectionMenu* form3 = showMenu("TForm3");
    EXPECT_EQ(platform::controlOf(ui::findControl(form3, "Img3"))->tag(), 4);
    EXPECT_EQ(platform::controlOf(ui::findControl(form3, "Img4"))->tag(), 3);
    shared::exitScreen(form3);
    ui::processDeferredDeletes();

    menus::SectionMenu* form4 = showMenu("TForm4");
    int buttons = 0;
    for (auto* p : form4->findChildren<platform::Picture*>()) {
        // The prefix lets in Img1 and its like but not Image1, whose third letter differs, nor the
        // exit button mout.
        if (!p->objectName().startsWith("Img")) continue;
        ++buttons;
        EXPECT_NE(platform::controlOf(p)->tag(), 9) << p->objectName().toStdString();
    }
    EXPECT_EQ(buttons, 10);
    shared::state.textSelector = kUnset;
    // No control carries tag 9, so the call is made directly. It must neither open a screen nor
    // write the text selector, which is preset just before so that a write would show.
    form4->clickButton(9);
    EXPECT_EQ(active(), form4);
    EXPECT_EQ(shared::state.textSelector, kUnset);
}

// Follows one menu through its whole life: shown, covered by another screen, in front again and
// exited. The file counts add up over the test, so the second start is seen as 2 and not as 1.
TEST_F(SectionMenusTest, ActivationStartsBannersAndNarrationAndComingBackStartsThemAgain) {
    discFile("data3\\dat643.dat");
    menus::SectionMenu* menu = showMenu("TForm3");
    EXPECT_TRUE(service->titleBanner.running());
    EXPECT_TRUE(service->sideBanner.running()) << "TForm3 has a side banner";
    // Stops one millisecond short of the second, then takes the last step, which pins the delay
    // from both sides: no opening at 999 ms, one at 1000 ms.
    advance(999);
    EXPECT_EQ(opens("data3\\dat643.dat"), 0);
    advance(1);
    EXPECT_EQ(opens("data3\\dat643.dat"), 1);
    EXPECT_TRUE(ui::findControl(menu, "Panel5")->isVisible()) << "the bar shows";

    ui::click(menu, "Img2");
    // Held by reference because it is registered now and filled only when the click on Label1
    // creates the probe.
    auto& target = probe(menu, "Tform19");
    ui::click(ui::findControl(menu, "Label1"));
    ASSERT_TRUE(target);
    EXPECT_FALSE(service->titleBanner.running());
    EXPECT_FALSE(service->sideBanner.running());
    EXPECT_FALSE(menu->narration()->timer().enabled());
    EXPECT_TRUE(ui::findControl(menu, "Panel1")->isVisible()) << "panels keep their state beneath";
    leaveFront();
    EXPECT_EQ(active(), menu);
    EXPECT_TRUE(service->titleBanner.running());
    EXPECT_TRUE(service->sideBanner.running());
    // A full second is needed again: the delay starts over on return and doesn't resume where it
    // stopped.
    advance(1000);
    EXPECT_EQ(opens("data3\\dat643.dat"), 2) << "the narration starts again from the beginning";

    ui::click(menu, "mout");
    ui::processDeferredDeletes();
    EXPECT_FALSE(player.isOpen()) << "the exit closes the player";
    EXPECT_FALSE(service->titleBanner.running());
    EXPECT_FALSE(service->sideBanner.running());
}

TEST_F(SectionMenusTest, NarrationFollowsTheSpeakerExceptOnTheNarrationMenus) {
    discFile("data3\\dat651.dat");
    discFile("data3\\dat800.dat");
    shared::state.narrationOn = false;
    menus::SectionMenu* form2 = showMenu("TForm2");
    // Three times the one-second delay, so an empty log means that the narration stays silent and
    // not that it is still waiting.
    advance(3000);
    EXPECT_TRUE(player.log().empty());
    EXPECT_FALSE(service->sideBanner.running()) << "TForm2 has no side banner";
    // Shown on top of TForm2, which stays open beneath, so the two are exited in reverse order
    // below.
    menus::SectionMenu* form66 = show(menus::sectionMenu("TForm66"));
    advance(1000);
    EXPECT_EQ(opens("data3\\dat800.dat"), 1) << "TForm66 speaks whatever the speaker says";
    shared::exitScreen(form66);
    shared::exitScreen(form2);
    ui::processDeferredDeletes();
}

TEST_F(SectionMenusTest, TheGamesMenuLeavesTheNarrationBeneathAlone) {
    discFile("data3\\dat640.dat");
    // The narration of the screen beneath plays.
    player.setFileName("data3\\dat640.dat");
    player.open();
    player.play();
    // Forgets the opening and playing done by the test itself, so that an entry in the log at the
    // end can come only from the games menu.
    player.clearLog();
    menus::SectionMenu* games = showMenu("TForm8");
    EXPECT_EQ(games->narration(), nullptr);
    EXPECT_TRUE(games->ownBanner(1)->running());
    EXPECT_TRUE(games->ownBanner(2)->running());
    advance(3000);
    ui::click(games, "mout");
    ui::processDeferredDeletes();
    EXPECT_TRUE(player.log().empty()) << "nothing was opened, paused or closed";
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
}

TEST_F(SectionMenusTest, TheGamesBannersSlideInOppositeDirections) {
    menus::SectionMenu* games = showMenu("TForm8");
    advance(1);
    // The phases are compared with their own earlier values, so the test doesn't depend on where
    // the banners start. Within the next 100 ms each moves by exactly one step, one up and the
    // other down.
    const int left = games->ownBanner(1)->phase();
    const int right = games->ownBanner(2)->phase();
    advance(100);
    EXPECT_EQ(games->ownBanner(1)->phase(), left + 1);
    EXPECT_EQ(games->ownBanner(2)->phase(), right - 1);
    // Without a probe for Tform37 the click would open nothing, and the banners would have no
    // reason to stop.
    auto& quiz = probe(games, "Tform37");
    ui::click(games, "Img1");
    ASSERT_TRUE(quiz);
    EXPECT_FALSE(games->ownBanner(1)->running());
    EXPECT_FALSE(games->ownBanner(2)->running());
}

// The pointer goes from the exit button to Img1 and then to the ground, and the order matters: the
// exit animation must already run before it can be seen whether entering another button stops it.
// On TForm2 it runs on until the ground is reached; on TForm5 it stops at Img1.
TEST_F(SectionMenusTest, ButtonsLightAsEachMenuSays) {
    struct Case {
        const char* menu;
        bool litOnHover;
        bool stopsExit;
    } cases[] = {
        {"TForm2", true, false},
        {"TForm5", true, true},
        {"TForm50", false, false},
        {"TForm64", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        menus::SectionMenu* menu = showMenu(c.menu);
        auto* exitButton = ui::findControl<platform::Picture>(menu, "mout");
        ui::moveOver(exitButton);
        EXPECT_TRUE(service->exitAnimation.running());
        ui::moveOver(ui::findControl(menu, "Img1"));
        EXPECT_EQ(menu->highlight().current() != nullptr, c.litOnHover);
        EXPECT_EQ(service->exitAnimation.running(), !c.stopsExit);
        ui::moveOver(ui::findControl(menu, "Image1"), QPoint(5, 5));
        EXPECT_EQ(menu->highlight().current(), nullptr);
        EXPECT_FALSE(service->exitAnimation.running());
        shared::exitScreen(menu);
        ui::processDeferredDeletes();
    }
}

TEST_F(SectionMenusTest, CloseRequestsExitTheMenusThatHandleThemAndHideTheOthers) {
    for (const menus::MenuTraits& traits : menus::sectionMenus()) {
        SCOPED_TRACE(traits.className);
        // A QPointer becomes null when its object is deleted, so the checks below can ask whether
        // the menu is gone without touching a freed object.
        QPointer<menus::SectionMenu> menu = showMenu(traits.className);
        menu->close();
        ui::processDeferredDeletes();
        if (traits.closeHandled) {
            EXPECT_FALSE(menu) << "released";
        } else {
            ASSERT_TRUE(menu);
            EXPECT_FALSE(menu->isVisible());
            EXPECT_NE(active(), menu.data());
            // A menu that doesn't handle the request is hidden but still exists, so the test
            // deletes it itself before the next one is shown.
            delete menu.data();
        }
    }
    // The loop above takes closeHandled from the traits and checks that the behaviour agrees with
    // it. This list pins the traits themselves, so changing a flag together with its behaviour
    // still fails.
    const std::set<std::string> handled = {"TForm2", "TForm3", "TForm4", "TForm10", "TForm11", "TForm22"};
    for (const menus::MenuTraits& traits : menus::sectionMenus())
        EXPECT_EQ(traits.closeHandled, handled.count(traits.className) > 0) << traits.className;
}

class NarrationMenuTest : public SectionFixture {
protected:
    // Puts the narration files of TForm64 (the 610s to 630) and TForm65 (666 to 668) on the disc,
    // after the base set-up, so that their openings can be counted.
    void SetUp() override {
        SectionFixture::SetUp();
        for (const char* n : {"610", "611", "612", "613", "614", "615", "616", "617", "618", "620", "621", "622",
                              "630", "666", "667", "668"})
            discFile(std::string("data3\\dat") + n + ".dat");
    }
    // A label counts as lit when the middle pixel of its surface isn't fully transparent; for a
    // surface of 80 by 20 that is pixel (40, 10). A label without a surface counts as unlit.
    bool lit(platform::Label* label) {
        if (!label->hasSurface()) return false;
        const QImage& s = label->surface();
        return qAlpha(s.pixel(s.width() / 2, s.height() / 2)) != 0;
    }
};

// Walks through the three buttons of TForm64 without moving the clock, since a chosen label plays
// at once and not after the delay used on entering a menu. The counts are totals for the test: an
// unchanged 1 means that nothing was opened again.
TEST_F(NarrationMenuTest, ALabelPlaysItsNarrationOnceAndIsLitUntilAnotherIsChosen) {
    menus::SectionMenu* menu = showMenu("TForm64");
    auto* label1 = ui::findControl<platform::Label>(menu, "Label1");
    auto* label4 = ui::findControl<platform::Label>(menu, "Label4");
    ui::click(menu, "Img1");
    EXPECT_TRUE(ui::findControl(menu, "Panel1")->isVisible());
    EXPECT_EQ(menu->selectedLabel(), label1) << "the first button chooses the panel's first label";
    EXPECT_TRUE(lit(label1));
    EXPECT_NE(menu->highlight().current(), nullptr) << "the clicked button is lit";
    EXPECT_EQ(opens("data3\\dat610.dat"), 1);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);

    ui::click(label1);
    EXPECT_EQ(opens("data3\\dat610.dat"), 1) << "the chosen label again changes nothing";
    ui::click(label4);
    EXPECT_EQ(opens("data3\\dat613.dat"), 1);
    EXPECT_FALSE(lit(label1));
    EXPECT_TRUE(lit(label4));

    // Img2 swaps the panels and chooses the new panel's first label by itself, so dat620 plays
    // without a click on Label9.
    ui::click(menu, "Img2");
    EXPECT_FALSE(ui::findControl(menu, "Panel1")->isVisible());
    EXPECT_EQ(opens("data3\\dat620.dat"), 1) << "Label9, Tag 10, plays dat620";
    ui::click(ui::findControl(menu, "Label11"));
    EXPECT_EQ(opens("data3\\dat622.dat"), 1);

    // Img3 plays dat630 itself and leaves no label chosen, so the next click on Img2 has to choose
    // Label9 afresh, which brings dat620 to its second opening.
    ui::click(menu, "Img3");
    EXPECT_EQ(menu->selectedLabel(), nullptr);
    EXPECT_FALSE(ui::findControl(menu, "Panel2")->isVisible());
    EXPECT_EQ(opens("data3\\dat630.dat"), 1);
    ui::click(menu, "Img2");
    EXPECT_EQ(opens("data3\\dat620.dat"), 2) << "after button 3 the labels play again";
}

TEST_F(NarrationMenuTest, TheFestivalTalksPlayTheirFilesAndStartWhateverTheSpeakerSays) {
    shared::state.narrationOn = false;
    menus::SectionMenu* menu = showMenu("TForm65");
    advance(1000);
    EXPECT_EQ(opens("data3\\dat666.dat"), 1);
    EXPECT_TRUE(service->sideBanner.running());
    // Img3 is clicked before Img2, so the files must follow from the button and not from the order
    // of the clicks: 668 for Img3, then 667 for Img2.
    ui::click(menu, "Img3");
    EXPECT_EQ(opens("data3\\dat668.dat"), 1);
    ui::click(menu, "Img2");
    EXPECT_EQ(opens("data3\\dat667.dat"), 1);
    EXPECT_EQ(menu->highlight().current(), ui::findControl<platform::Picture>(menu, "Img2"));
    // On the menus of the hover test this move puts the light out; here the light marks the chosen
    // talk and must outlast the pointer.
    ui::moveOver(ui::findControl(menu, "Image1"), QPoint(5, 5));
    EXPECT_NE(menu->highlight().current(), nullptr) << "the chosen talk stays lit";
}

}  // namespace
