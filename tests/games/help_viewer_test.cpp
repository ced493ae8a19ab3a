// The program's own help viewer, which the games' help buttons open: the
// help file's format and its faults, the viewer at a topic and at another,
// the topic list, Escape, and the clear errors for a missing file or topic.
#include "games/puzzle.h"
#include "games/word_game.h"
#include "platform/error.h"
#include "platform/help_viewer.h"
#include "support/ui.h"

#include <QListWidget>
#include <QPointer>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

namespace {

const char* const kHelp =
    "; a comment\n"
    "[cs01]\r\n"
    "title=لعبة الحروف\n"
    "السطر الأول\n"
    "والسطر الثاني من الفقرة نفسها.\n"
    "\n"
    "فقرة ثانية.\n"
    "[cs06]\n"
    "title=لعبة الصورة\n"
    "نص الصورة.\n";

TEST(HelpFile, TopicsTitlesAndParagraphs) {
    const auto topics = platform::parseHelpFile(kHelp, "tavenor.HLP");
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].context, "cs01");
    EXPECT_EQ(topics[0].title, QString::fromUtf8("لعبة الحروف"));
    ASSERT_EQ(topics[0].paragraphs.size(), 2);
    EXPECT_EQ(topics[0].paragraphs[0], QString::fromUtf8("السطر الأول والسطر الثاني من الفقرة نفسها."));
    EXPECT_EQ(topics[1].context, "cs06");
    EXPECT_EQ(topics[1].paragraphs, QStringList{QString::fromUtf8("نص الصورة.")});
    // A topic without a title is named by its context string.
    EXPECT_EQ(platform::parseHelpFile("[x]\ntext\n", "h")[0].title, QStringLiteral("x"));
}

TEST(HelpFile, FaultsNameTheFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "h holds no topics"},
        {"; only comments\n\n", "h holds no topics"},
        {"stray text\n[cs01]\n", "h, line 1: text before the first topic"},
        {"[cs01]\na\n[CS01]\nb\n", "h, line 3: topic CS01 appears twice"},
        {"[cs01]\n[ ]\n", "h, line 2: a topic without its context string"},
        {"[cs01]\n\xff\xfe\n", "h is not UTF-8 text"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            platform::parseHelpFile(text, "h");
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

class HelpViewerTest : public ui::ScreenFixture {
protected:
    void TearDown() override {
        if (auto* v = platform::openHelpViewer()) delete v;
        ui::ScreenFixture::TearDown();
    }
    void writeHelp(const std::string& text) { discFile("tavenor.hlp", text); }
    QString shownText(platform::HelpViewer* v) {
        return ui::findControl<QTextBrowser>(v, QStringLiteral("text"))->toPlainText();
    }
};

TEST_F(HelpViewerTest, TheJumpOpensTheViewerAtEachGamesTopic) {
    writeHelp(kHelp);
    platform::setHelpHandler({});
    // The games name the file in upper case; the disc has it in lower.
    platform::helpJump(games::kWordHelpFile, games::kWordHelpTopic);
    platform::HelpViewer* viewer = platform::openHelpViewer();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->currentTopic(), "cs01");
    EXPECT_EQ(viewer->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(shownText(viewer).contains(QString::fromUtf8("فقرة ثانية.")));
    EXPECT_TRUE(viewer->windowTitle().contains(QString::fromUtf8("لعبة الحروف")));
    auto* list = ui::findControl<QListWidget>(viewer, QStringLiteral("topics"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    // The second game's jump moves the same viewer.
    platform::helpJump(games::kPuzzleHelpFile, games::kPuzzleHelpTopic);
    EXPECT_EQ(platform::openHelpViewer(), viewer);
    EXPECT_EQ(viewer->currentTopic(), "cs06");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(shownText(viewer).contains(QString::fromUtf8("نص الصورة.")));
    // The list chooses a topic.
    list->setCurrentRow(0);
    EXPECT_EQ(viewer->currentTopic(), "cs01");
    // Escape closes it.
    QPointer<platform::HelpViewer> alive(viewer);
    ui::pressKey(viewer, Qt::Key_Escape);
    ui::processDeferredDeletes();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(platform::openHelpViewer());
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(HelpViewerTest, AMissingFileOrTopicIsAClearErrorAndNoViewer) {
    platform::setHelpHandler({});
    struct Case {
        const char* what;
        const char* file;  // nullptr: none on the disc
        const char* topic;
        const char* message;
    };
    const Case cases[] = {
        {"no help file", nullptr, "cs01", "Cannot open the help file tavenor.HLP"},
        {"no such topic", "[cs06]\nx\n", "cs01", "The help file tavenor.HLP has no topic \"cs01\"."},
        {"a broken file", "text first\n[cs01]\n", "cs01", "tavenor.HLP, line 1: text before the first topic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.shown.clear();
        std::filesystem::remove(discFile("tavenor.hlp"));
        if (c.file) writeHelp(c.file);
        // Run from a handler, as a help button's click is.
        platform::guard([&] { platform::helpJump("tavenor.HLP", c.topic); });
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_EQ(errors.shown[0].message.toStdString(), c.message);
        EXPECT_FALSE(platform::openHelpViewer());
    }
}

TEST_F(HelpViewerTest, TheSampleDiscHelpHasBothGamesTopics) {
    const char* env = std::getenv("TAVENOR_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(env ? env : GAMESTEST_SOURCE_DIR) / "disc" / "help" / "tavenor.hlp",
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto topics = platform::parseHelpFile(text, "tavenor.hlp");
    for (const char* topic : {"cs01", "cs06"}) {
        const auto t = std::find_if(topics.begin(), topics.end(), [&](const auto& h) { return h.context == topic; });
        ASSERT_NE(t, topics.end()) << topic;
        EXPECT_GE(t->paragraphs.size(), 3) << topic;
    }
}

}  // namespace
