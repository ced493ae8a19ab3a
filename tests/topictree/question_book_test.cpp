// The flat question list and the question book on fixture discs.
#include "topictree_fixture.h"

#include "platform/controls/memo.h"
#include "platform/controls/picture.h"
#include "platform/screen_stack.h"
#include "topictree/layouts.h"

namespace {

using topictree::Tform35;
using topictree::Tform36;
using treetest::reference;
using treetest::sourceText;
using treetest::title;

class QuestionBookTest : public treetest::TreeFixture {
protected:
    // Question record q (from 1) of the store; records 120 to 159 are the
    // two lists.
    std::vector<Question> store() {
        // The vector counts from 0 and the records from 1, so qs[119] is record 120, the first
        // entry of the first list.
        std::vector<Question> qs = simpleQuestions(160);
        // Record 120: three references in answer 1 (entries 3, 4 and 5 of
        // book 0), one in answer 2, answer 3 absent.
        qs[119].answers = {title(1) + reference(3, 0) + reference(4, 0) + reference(5, 0),
                           title(2) + reference(7, 0), "\x01"};
        // Record 121: answer 1 with one reference.
        qs[120].answers = {title(3) + reference(9, 0), title(4) + reference(10, 0) + reference(11, 0), ""};
        return qs;
    }

    // The list member must already hold an open question list, and the entry counts from 0. A
    // failed cast is only recorded here and null is returned, so callers assert on the result
    // before using it.
    Tform36* openBook(int entry) {
        list->list()->setItemIndex(entry);
        ui::pressKey(list->list(), Qt::Key_Return);
        auto* book = dynamic_cast<Tform36*>(platform::screenStack().activeScreen());
        EXPECT_TRUE(book);
        return book;
    }
    bool shown(Tform36* book, const char* name) { return ui::findControl(book, QString::fromLatin1(name))->isVisible(); }
    std::string memo(Tform36* book, const char* name) {
        return ui::findControl<platform::Memo>(book, QString::fromLatin1(name))->text();
    }
    // What the source area shows for entry c of book 0 under tab t.
    std::string sourceArea(int c, int tab) {
        // The expected text is a heading made of the line for book 0 and the tab's suffix, then a
        // line break and the source text. It holds for book 0 only, which the references in
        // store() use.
        const auto& titles = shared::state.textTitleList;
        return titles[417] + " " + titles[std::size_t(topictree::tabSuffixLine(tab))] + "\r\n" + sourceText(c);
    }

    // A QPointer turns null once the screen is destroyed, so a closed list leaves no dangling
    // pointer behind.
    QPointer<Tform35> list;
};

// The ids count from 0: 119 to 140 are 22 questions and 141 to 158 are 18, together records 120 to
// 159. A question's title number is its record number plus 500, hence 620 for record 120.
TEST_F(QuestionBookTest, TheListsHoldTwentyTwoAndEighteenQuestions) {
    writeQuestions(store());
    auto* general = open<Tform35>(1);
    EXPECT_EQ(general->list()->count(), 22);
    EXPECT_EQ(general->list()->item(0), title(620));
    EXPECT_EQ(topictree::questionIds().front(), 119);
    EXPECT_EQ(topictree::questionIds().back(), 140);
    EXPECT_EQ(ui::findControl<platform::Label>(general, QStringLiteral("Label4"))->glyphCaption(),
              shared::state.textTitleList[313]);
    ui::click(general, QStringLiteral("m6"));
    // Closed screens are deleted later, so the pending deletes are run before the next list is
    // opened.
    ui::processDeferredDeletes();
    auto* health = open<Tform35>(2);
    EXPECT_EQ(health->list()->count(), 18);
    EXPECT_EQ(topictree::questionIds().front(), 141);
    EXPECT_EQ(topictree::questionIds().back(), 158);
    ui::pressKey(health, Qt::Key_Escape);
    ui::processDeferredDeletes();
    EXPECT_EQ(platform::screenStack().activeScreen(), caller.data());
    // A list number other than 1 and 2 opens an empty list and raises no error.
    EXPECT_EQ(open<Tform35>(3)->list()->count(), 0);
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

// The list's background is the skin's with a frame round the list, painted
// on the first opening and kept: every opening after shows it as the first
// did, never framed twice. A disc that brings a background of its own shows
// that one as it is.
TEST_F(QuestionBookTest, TheFramedBackgroundIsKeptAndADiscBackgroundShowsAsItIs) {
    writeQuestions(store());
    // Each call opens the list, copies its background and closes it again. The QImage copy remains
    // valid after the screen is gone, so pictures from separate openings can be compared.
    auto background = [&] {
        auto* screen = open<Tform35>(1);
        const QImage shown = ui::findControl<platform::Picture>(screen, QStringLiteral("m1"))->picture();
        ui::click(screen, QStringLiteral("m6"));
        ui::processDeferredDeletes();
        return shown;
    };
    const QImage drawn = skin::picture(QStringLiteral("Tform35"), topictree::form35Controls(), QStringLiteral("m1"));
    const QImage first = background();
    ASSERT_EQ(first.size(), drawn.size());
    // The frame must change the picture somewhere, while the pixel near the corner, outside the
    // frame, must stay as the skin drew it.
    EXPECT_NE(first, drawn);
    EXPECT_EQ(first.pixel(2, 2), drawn.pixel(2, 2));
    EXPECT_EQ(background(), first);
    EXPECT_EQ(background(), first);

    // The skin's picture has already been loaded by now, so the cache is emptied to have the new
    // disc file looked up.
    skin::clearCache();
    QImage own(640, 480, QImage::Format_RGB32);
    own.fill(QColor(12, 140, 90));
    discFile("skin\\Tform35\\m1.png", ui::pngFile(own));
    EXPECT_EQ(background(), own);
    EXPECT_EQ(background(), own);
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

// Answer 1 of record 120 refers to entries 3, 4 and 5, and the book starts at the last one. m3
// steps back towards the first and m2 forward again; each arrow is hidden when there is nothing
// further its way.
TEST_F(QuestionBookTest, ThreeReferencesAreSeenFromTheLast) {
    writeQuestions(store());
    list = open<Tform35>(1);
    Tform36* book = openBook(0);
    ASSERT_TRUE(book);
    // A book opens on tab 0, where no answer is chosen yet, so the text is empty and both arrows
    // are hidden.
    EXPECT_EQ(book->currentTab(), 0);
    EXPECT_TRUE(memo(book, "me2").empty());
    EXPECT_FALSE(shown(book, "m2"));
    EXPECT_FALSE(shown(book, "m3"));
    ui::click(book, QStringLiteral("Label2"));  // the tab of answer 1
    EXPECT_EQ(book->currentTab(), 1);
    EXPECT_EQ(memo(book, "me2"), title(1));
    EXPECT_EQ(book->currentReference(), 3);
    EXPECT_EQ(memo(book, "me3"), sourceArea(5, 1));
    EXPECT_FALSE(shown(book, "m2"));
    EXPECT_TRUE(shown(book, "m3"));
    ui::click(book, QStringLiteral("m3"));
    EXPECT_EQ(memo(book, "me3"), sourceArea(4, 1));
    EXPECT_TRUE(shown(book, "m2"));
    EXPECT_TRUE(shown(book, "m3"));
    ui::click(book, QStringLiteral("m3"));
    EXPECT_EQ(book->currentReference(), 1);
    EXPECT_EQ(memo(book, "me3"), sourceArea(3, 1));
    EXPECT_TRUE(shown(book, "m2"));
    EXPECT_FALSE(shown(book, "m3"));
    // Two steps forward lead from reference 1 back to 3, and the arrows must return to the state
    // they had at the start.
    ui::click(book, QStringLiteral("m2"));
    ui::click(book, QStringLiteral("m2"));
    EXPECT_EQ(book->currentReference(), 3);
    EXPECT_FALSE(shown(book, "m2"));
    EXPECT_TRUE(shown(book, "m3"));
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

TEST_F(QuestionBookTest, OneReferenceShowsWithoutArrowsAndAnAbsentAnswerShowsNothing) {
    writeQuestions(store());
    list = open<Tform35>(1);
    // Entry 1 of the list is record 121, whose first answer has the single reference 9.
    Tform36* book = openBook(1);
    ASSERT_TRUE(book);
    book->selectTab(1);
    EXPECT_EQ(memo(book, "me3"), sourceArea(9, 1));
    EXPECT_FALSE(shown(book, "m2"));
    EXPECT_FALSE(shown(book, "m3"));
    // Answer 3 is empty: absent.
    ui::click(book, QStringLiteral("Label3"));
    EXPECT_EQ(book->currentTab(), 3);
    EXPECT_TRUE(memo(book, "me2").empty());
    // The source text of answer 1 was on show just before, so this also checks that it is cleared
    // and not left standing.
    EXPECT_TRUE(memo(book, "me3").empty());
    EXPECT_FALSE(shown(book, "m3"));
}

TEST_F(QuestionBookTest, AnotherQuestionKeepsTheTabAndShowsItsLastReference) {
    writeQuestions(store());
    list = open<Tform35>(1);
    Tform36* book = openBook(1);
    ASSERT_TRUE(book);
    // The labels do not follow the answers' order: Label2 is answer 1, Label1 is answer 2 and
    // Label3 is answer 3.
    ui::click(book, QStringLiteral("Label1"));  // answer 2: two references
    EXPECT_EQ(memo(book, "me3"), sourceArea(11, 2));
    ui::click(book, QStringLiteral("Label6"));  // the question before
    EXPECT_EQ(book->questionIndex(), 0);
    EXPECT_EQ(book->currentTab(), 2);
    EXPECT_EQ(memo(book, "me2"), title(2));
    // The position starts afresh with each question: it was 2 of 2 in record 121 and becomes 1 of
    // 1 here, so entry 7 shows and m3 is hidden.
    EXPECT_EQ(memo(book, "me3"), sourceArea(7, 2));
    EXPECT_FALSE(shown(book, "m3"));
    // No question before the first; the list's own choice stays.
    ui::click(book, QStringLiteral("Label6"));
    EXPECT_EQ(book->questionIndex(), 0);
    EXPECT_EQ(list->list()->itemIndex(), 1);
    // Thirty steps are more than the 21 that remain, so the book has to stop at the last index,
    // 21. That is record 141, with title 500 + 141 = 641.
    for (int i = 0; i < 30; ++i) book->questionDown();
    EXPECT_EQ(book->questionIndex(), 21);
    EXPECT_EQ(ui::findControl<platform::Memo>(book, QStringLiteral("Me1"))->lines().front(), title(641));
}

TEST_F(QuestionBookTest, ALongTitleWrapsIntoLinesThatFitTheBox) {
    std::vector<Question> qs = store();
    std::string longTitle;
    // Every title is followed by a space, the last one too, so the wrapping has many places to cut
    // and a trailing space to keep.
    for (int w = 0; w < 40; ++w) longTitle += title(w) + " ";
    qs[119].title = longTitle;
    writeQuestions(qs);
    list = open<Tform35>(1);
    Tform36* book = openBook(0);
    ASSERT_TRUE(book);
    auto* me1 = ui::findControl<platform::Memo>(book, QStringLiteral("Me1"));
    // Widths are measured through this list box, and 442 pixels is the most a line may take.
    auto* measure = ui::findControl<platform::ListBox>(book, QStringLiteral("lcap1"));
    ASSERT_GE(me1->lineCount(), 2);
    std::string joined;
    for (const std::string& line : me1->lines()) {
        EXPECT_LE(measure->glyphTextWidth(line), 442) << me1->lineCount();
        joined = line + joined;  // each line is the right part of what remains
    }
    // Joined from the last line to the first, the pieces must give the stored title exactly, so no
    // space is dropped at a cut.
    EXPECT_EQ(joined, longTitle);
}

TEST_F(QuestionBookTest, AReferenceToAnUnknownBookGivesOneErrorAndNoCrash) {
    std::vector<Question> qs = store();
    // Books run from 0 to 13, so 14 has no source record. Only answer 1 is replaced; the other
    // answers stay as store() made them.
    qs[119].answers[0] = title(1) + reference(2, 14);
    writeQuestions(qs);
    list = open<Tform35>(1);
    Tform36* book = openBook(0);
    ASSERT_TRUE(book);
    ui::click(book, QStringLiteral("Label2"));
    // The click must report the bad reference exactly once, and the book must still close
    // afterwards and give way to the list.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(lastError().find("book 14"), std::string::npos) << lastError();
    ui::click(book, QStringLiteral("m8"));
    ui::processDeferredDeletes();
    EXPECT_EQ(platform::screenStack().activeScreen(), list.data());
}

}  // namespace
