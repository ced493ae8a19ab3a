// The smoke test: the program's own run (fonts, intro, main menu, service
// screen, event loop, shutdown) on the full sample disc, with libmpv playing
// the disc's media on null outputs and the virtual clock driving every
// timer. Inside the event loop the tour skips the intro and walks every
// single-text reader there is: opened as its menu opens it, a line down by
// mouse and by keyboard, a page down where it has page buttons, and its
// exit. Any error dialog on the way fails the tour.
#include "app/program.h"
#include "app/shared/screens.h"
#include "app/shared/state.h"
#include "menus/main_menu.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "platform/mpv_player.h"
#include "platform/screen_stack.h"
#include "readers/readers.h"
#include "support/ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Real time the tour may take at most, the event loop's and libmpv's.
constexpr int kTourBudgetMs = 45000;

std::filesystem::path sampleDisc() {
    const char* binary = std::getenv("TAVENOR_BINARY_DIR");
    return binary ? std::filesystem::path(binary) / "disc" : std::filesystem::path();
}

// The title lines form60's tiles leave for form28, by record.
constexpr int kOccasionTitleLines[] = {198, 349, 350, 197, 193};
// The records the section menus and topics open form48 and form53 on.
const std::vector<int> kForm48Records = {194, 47, 81, 116, 172, 207, 80, 200, 173, 7, 100, 222, 223, 224, 225, 226,
                                         227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 242, 238, 239, 240, 241};
const std::vector<int> kForm53Records = {141, 278, 279, 280, 281, 282, 283, 284, 285, 286, 243, 44, 120, 61};

class TourTest : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ASSERT_TRUE(std::filesystem::exists(sampleDisc() / "data2")) << "no sample disc at " << sampleDisc();
        ASSERT_TRUE(stateDir_.isValid());
        // The service screen writes its one setting in the state directory.
        platform::setStateDir(stateDir_.path().toStdString());
        // The program's own end: the main menu's exit leaves the event loop.
        shared::screenHooks().endProgram = {};
    }
    void TearDown() override {
        platform::setStateDir({});
        ui::ScreenFixture::TearDown();
    }

    platform::Screen* active() const { return platform::screenStack().activeScreen(); }
    menus::TForm1* menu() const { return shared::slotScreen<menus::TForm1>(QStringLiteral("TForm1")); }

    // Advances the clock 100 ms at a time until cond holds, letting libmpv
    // report between the steps.
    bool advanceUntil(const std::function<bool()>& cond, int maxSteps = 200) {
        for (int i = 0; i < maxSteps && !cond(); ++i) {
            advance(100);
            ui::waitFor(cond, 50);
        }
        return cond();
    }

    void skipTheIntro() {
        auto* intro = shared::screenSlot(QStringLiteral("TFFLIC")).data();
        ASSERT_TRUE(intro);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
        advance(100);  // the first tick starts the video
        ui::click(intro);
        ASSERT_TRUE(advanceUntil([this] { return menu() && active() == menu(); })) << "the main menu never came";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu()));
        advance(1000);  // its narration opens
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), menus::kMainMenuNarration);
        EXPECT_TRUE(errors.shown.empty()) << lastError();
    }

    // One reader: it must be in front with its text, move a line down by
    // the mouse and, where it has them, a page down, then leave by m6.
    void tourReader(const QString& className, const std::function<void()>& open, const std::string& what) {
        SCOPED_TRACE(what);
        const std::size_t errorsBefore = errors.shown.size();
        open();
        auto* reader = dynamic_cast<readers::TextReader*>(active());
        ASSERT_TRUE(reader) << "no reader in front";
        ASSERT_EQ(reader->className(), className);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
        EXPECT_GT(reader->lineCount(), 0);
        advance(1000);  // the narration's first tick
        if (media::NarrationBar* bar = reader->narration()) {
            const std::string& file = bar->narrationFile();
            if (platform::discFileExists(file)) {
                EXPECT_EQ(shared::state.sharedPlayer->fileName(), file);
                EXPECT_TRUE(shared::state.sharedPlayer->isOpen()) << file;
            }
        }

        const int expectedTop = std::min(1, reader->maxTopLine());
        ui::click(ui::findControl(reader, QStringLiteral("ldnmts")));
        EXPECT_EQ(reader->topLine(), expectedTop);
        if (reader->findChild<QWidget*>(QStringLiteral("Label4"))) {
            const int before = reader->topLine();
            ui::click(ui::findControl(reader, QStringLiteral("Label4")));
            EXPECT_EQ(reader->topLine() > before, reader->maxTopLine() > before);
        }
        if (!reader->scroll().params().keyWalk.empty()) {
            // The walk's line-down stop, then Enter.
            ui::moveOver(ui::findControl(reader, QStringLiteral("m1")), QPoint(3, 3));
            const int before = reader->topLine();
            for (int i = 0; i < 17; ++i) ui::pressKey(reader, Qt::Key_Down);
            ui::pressKey(reader, Qt::Key_Return);
            EXPECT_EQ(reader->topLine(), std::min(before + 1, reader->maxTopLine()));
        }
        QPointer<readers::TextReader> alive(reader);
        ui::click(ui::findControl(reader, QStringLiteral("m6")));
        EXPECT_TRUE(!alive || alive->isReleased());
        EXPECT_EQ(active(), menu());
        EXPECT_EQ(errors.shown.size(), errorsBefore) << lastError();
    }

    template <class T>
    std::function<void()> openedFromCode(std::function<void()> select) {
        return [this, select] {
            select();
            shared::openScreen<T>(menu());
        };
    }
    std::function<void()> menuItem(int item) {
        return [this, item] { ui::click(menu(), QStringLiteral("Img%1").arg(item)); };
    }

    void walk() {
        skipTheIntro();
        if (HasFatalFailure()) return;
        // The main menu's own items.
        tourReader(QStringLiteral("Tform17"), menuItem(1), "main menu item 1");
        tourReader(QStringLiteral("Tform25"), menuItem(2), "main menu item 2");
        // The readers whose menus are still to come, opened as those menus
        // open them.
        for (int tile = 1; tile <= 5; ++tile)
            tourReader(QStringLiteral("Tform28"), openedFromCode<readers::Tform28>([tile] {
                           shared::state.itemSelector = tile;
                           shared::state.screenTitle =
                               shared::state.textTitleList.at(std::size_t(kOccasionTitleLines[tile - 1] - 1));
                       }),
                       "occasion tile " + std::to_string(tile));
        for (int n : kForm48Records)
            tourReader(QStringLiteral("Tform48"),
                       openedFromCode<readers::Tform48>([n] { shared::state.textSelector = n; }),
                       "text " + std::to_string(n));
        for (int n : kForm53Records)
            tourReader(QStringLiteral("Tform53"),
                       openedFromCode<readers::Tform53>([n] { shared::state.narratedTextSelector = n; }),
                       "narrated text " + std::to_string(n));
    }

    std::string lastError() const {
        return errors.shown.empty() ? std::string() : errors.shown.back().message.toStdString();
    }

    QTemporaryDir stateDir_;
};

TEST_F(TourTest, EveryReaderOnTheSampleDisc) {
    app::Options options;
    options.disc = sampleDisc();
    app::ProgramParts parts;
    parts.createMainMenu = [] { return shared::createScreen<menus::TForm1>(); };
    parts.makePlayer = [] {
        return std::make_unique<platform::MpvPlayer>(platform::MpvOptions{.nullAudio = true, .nullVideo = true});
    };

    bool walked = false;
    QTimer::singleShot(0, [&] {
        walk();
        walked = true;
        // The main menu's exit ends the run; should the tour have stopped
        // elsewhere, the loop ends all the same, with a failing status.
        if (menu() && active() == menu())
            ui::click(menu(), QStringLiteral("mout"));
        else
            QCoreApplication::exit(1);
    });
    QTimer budget;
    budget.setSingleShot(true);
    QObject::connect(&budget, &QTimer::timeout, [] {
        ADD_FAILURE() << "the tour took longer than " << kTourBudgetMs << " ms";
        QCoreApplication::exit(1);
    });
    budget.start(kTourBudgetMs);

    const int status = app::runProgram(*qApp, options, parts);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(walked);
    for (const auto& e : errors.shown) ADD_FAILURE() << "error dialog: " << e.message.toStdString();
}

}  // namespace
