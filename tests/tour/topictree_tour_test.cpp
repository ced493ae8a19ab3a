// The topic browsers, the question lists and the question book on the sample
// disc, each opened from its real menu: each browser descends to its deepest
// topic, and a question opens from every list.
#include "tour_fixture.h"

#include "platform/controls/memo.h"
#include "readers/topic_kinds.h"
#include "topictree/browser_walk.h"
#include "topictree/screens.h"

#include "platform/files.h"
#include "platform/media_player.h"

#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

using topictree::TopicBrowser;
using tour::TourTest;

class TopicTreeTour : public TourTest {
protected:
    // The records from level 1 down to the deepest record that `wanted`
    // accepts, each the parent of the next.
    static std::vector<int> pathTo(const topictree::TopicTree& tree, const std::function<bool(int)>& wanted) {
        int deepest = 0;
        for (int n = 1; n <= tree.count(); ++n)
            if (wanted(n) && (deepest == 0 || tree.level(n - 1) > tree.level(deepest - 1))) deepest = n;
        std::vector<int> path;
        for (int n = deepest, level = deepest ? tree.level(deepest - 1) : 0; n >= 1 && level >= 1; --n)
            if (tree.level(n - 1) == level) {
                path.insert(path.begin(), n);
                --level;
            }
        return path;
    }

    // Leaves every screen above `screen` by its exit, so that a step that
    // stopped half way (on a damaged disc) hands the next step the screen it
    // expects.
    void backTo(platform::Screen* screen) {
        for (int guard = 0; screen && active() != screen && guard < 6; ++guard) {
            platform::Screen* top = active();
            if (!top) break;
            if (QWidget* exit = top->findChild<QWidget*>(top->exitControl()); exit && !top->exitControl().isEmpty())
                platform::clickControl(exit);
            else
                top->close();
            advance(100);
        }
    }
    struct Back {
        TopicTreeTour* tour;
        QPointer<platform::Screen> screen;
        ~Back() { tour->backTo(screen); }
    };

    // Clicks control on the screen in front, which opens a screen of that class.
    void enter(const QString& control, const QString& className) {
        platform::Screen* opener = active();
        ui::click(opener, control);
        ASSERT_NE(active(), opener) << control.toStdString() << " opened nothing";
        ASSERT_EQ(active()->className(), className);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(active()));
        advance(200);
    }
    void leave(const QString& exit) {
        QPointer<platform::Screen> screen(active());
        ui::click(screen, exit);
        advance(100);
        EXPECT_TRUE(!screen || screen->isReleased());
    }

    // A topic of kind 7 or 8, as a topic reader opens one: its screen comes
    // with the topic's selector, and leaves to the reader.
    void tourTopicKind(int kind, int target, const QString& className, int firstColumnOrCount) {
        SCOPED_TRACE("topic kind " + std::to_string(kind));
        platform::Screen* before = active();
        const Back back{this, before};
        ASSERT_TRUE(readers::openTopicKind(kind, target, before));
        ASSERT_EQ(active()->className(), className);
        EXPECT_EQ(shared::state.treeSelector, target);
        if (auto* tree = dynamic_cast<TopicBrowser*>(active())) {
            EXPECT_EQ(tree->columnCount(1), firstColumnOrCount);
        }
        if (auto* list = dynamic_cast<topictree::Tform35*>(active())) {
            EXPECT_EQ(list->list()->count(), firstColumnOrCount);
        }
        ui::pressKey(active(), Qt::Key_Escape);
        advance(100);
        EXPECT_EQ(active(), before);
    }

    void tourTextTree(int selector, const QString& opener) {
        SCOPED_TRACE(opener.toStdString());
        platform::Screen* before = active();
        const Back back{this, before};
        ui::click(before, opener);
        auto* b = dynamic_cast<topictree::Tform33*>(active());
        ASSERT_TRUE(b);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b));
        EXPECT_EQ(shared::state.treeSelector, selector);
        advance(1200);
        const std::string& narration = b->narration().narrationFile();
        if (platform::discFileExists(narration)) {
            EXPECT_EQ(shared::state.sharedPlayer->fileName(), narration);
        }
        const auto path = pathTo(b->tree(), [](int) { return true; });
        ASSERT_GE(path.size(), selector == 1 ? 5u : 3u);
        treewalk::descend(b, path);
        if (HasFatalFailure()) return;
        for (std::size_t k = 1; k <= path.size(); ++k) {
            ASSERT_TRUE(b->selectedItem(int(k)));
            EXPECT_EQ(b->selectedItem(int(k))->tag(), path[k - 1]);
        }
        EXPECT_GT(b->lineCount(), 0);
        ui::click(ui::findControl(b, QStringLiteral("ldnmts")));
        EXPECT_EQ(b->topLine(), std::min(1, b->maxTopLine()));
        QPointer<platform::Screen> alive(b);
        ui::click(b, QStringLiteral("m6"));
        EXPECT_TRUE(!alive || alive->isReleased());
        EXPECT_EQ(active(), before);
    }

    // In a question book in front: the first answer, its sources from the
    // last to the first, the next question with the same tab, and back.
    void tourBook(platform::Screen* list) {
        auto* book = dynamic_cast<topictree::Tform36*>(active());
        ASSERT_TRUE(book);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(book));
        EXPECT_GE(ui::findControl<platform::Memo>(book, QStringLiteral("Me1"))->lineCount(), 1);
        ui::click(book, QStringLiteral("Label2"));
        EXPECT_EQ(book->currentTab(), 1);
        EXPECT_FALSE(ui::findControl<platform::Memo>(book, QStringLiteral("me2"))->text().empty());
        EXPECT_FALSE(ui::findControl<platform::Memo>(book, QStringLiteral("me3"))->text().empty());
        QWidget* previous = ui::findControl(book, QStringLiteral("m3"));
        for (int guard = 0; book->currentReference() > 1 && previous->isVisible() && guard < 10; ++guard)
            ui::click(previous);
        EXPECT_EQ(book->currentReference(), 1);
        ui::click(book, QStringLiteral("Label7"));
        EXPECT_EQ(book->currentTab(), 1);
        ui::click(book, QStringLiteral("Label1"));
        ui::click(book, QStringLiteral("m8"));
        EXPECT_EQ(active(), list);
    }

    void tourQuestionTree(int selector, const QString& opener) {
        SCOPED_TRACE("question tree " + std::to_string(selector));
        platform::Screen* before = active();
        const Back back{this, before};
        ui::click(before, opener);
        auto* b = dynamic_cast<topictree::Tform34*>(active());
        ASSERT_TRUE(b);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b));
        EXPECT_EQ(shared::state.treeSelector, selector);
        const auto& tree = b->tree();
        treewalk::descend(b, pathTo(tree, [&tree](int n) { return tree.field(n, 4) > 0; }));
        if (HasFatalFailure()) return;
        ASSERT_GT(b->list()->count(), 0);
        b->list()->setItemIndex(0);
        ui::pressKey(b, Qt::Key_Return);
        tourBook(b);
        if (HasFatalFailure()) return;
        ui::click(b, QStringLiteral("m6"));
        EXPECT_EQ(active(), before);
    }

    void tourQuestionList(int selector, int count, const QString& opener) {
        SCOPED_TRACE("question list " + std::to_string(selector));
        platform::Screen* before = active();
        const Back back{this, before};
        ui::click(before, opener);
        auto* list = dynamic_cast<topictree::Tform35*>(active());
        ASSERT_TRUE(list);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        EXPECT_EQ(list->list()->count(), count);
        list->list()->setItemIndex(count - 2);
        ui::doubleClick(list->list()->viewport(),
                        list->list()->visualItemRect(static_cast<QListWidget*>(list->list())->item(count - 2)).center());
        tourBook(list);
        if (HasFatalFailure()) return;
        ui::click(list, QStringLiteral("m6"));
        EXPECT_EQ(active(), before);
    }
};

TEST_F(TopicTreeTour, EveryBrowserAndQuestionListOnTheSampleDisc) {
    runTour([this] {
        // Each step starts where the one before ended; a step that failed
        // (on a damaged disc) ends the walk.
        const std::vector<std::function<void()>> steps = {
            // The questions menu: its two lists and its three trees.
            [this] { enter(QStringLiteral("Img6"), QStringLiteral("TForm5")); },
            [this] { tourQuestionList(1, 22, QStringLiteral("Img4")); },
            [this] { tourQuestionList(2, 18, QStringLiteral("Img1")); },
            [this] { tourQuestionTree(1, QStringLiteral("Img2")); },
            [this] { tourQuestionTree(3, QStringLiteral("Img3")); },
            [this] { tourQuestionTree(2, QStringLiteral("Img5")); },
            [this] { leave(QStringLiteral("mout")); },
            // The topics of the readers that link to them.
            [this] { tourTopicKind(7, 1, QStringLiteral("Tform34"), 6); },
            [this] { tourTopicKind(8, 2, QStringLiteral("Tform35"), 18); },
            // The text trees, from the Eid menu and the Laylat al-Qadr menu
            // of the occasions.
            [this] { enter(QStringLiteral("Img8"), QStringLiteral("TForm7")); },
            [this] { enter(QStringLiteral("Img3"), QStringLiteral("Tform60")); },
            [this] { enter(QStringLiteral("Image1"), QStringLiteral("TForm10")); },
            [this] { tourTextTree(1, QStringLiteral("Img1")); },
            [this] { leave(QStringLiteral("mout")); },
            [this] { enter(QStringLiteral("Image8"), QStringLiteral("TForm9")); },
            [this] { tourTextTree(2, QStringLiteral("Img1")); },
            [this] { leave(QStringLiteral("mout")); },
            [this] { leave(QStringLiteral("Image5")); },
            [this] { leave(QStringLiteral("mout")); },
        };
        for (const auto& step : steps) {
            step();
            if (HasFatalFailure()) {
                backTo(menu());
                return;
            }
        }
        ASSERT_EQ(active(), menu());
    }, 90000);
}

}  // namespace
