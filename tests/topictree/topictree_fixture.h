#pragma once
// Fixture discs for the topic screens: trees written from a list of
// (level, title) topics, the row icons, a question store with answers and
// references, a source store, and a caller screen to open them from.

#include "shared/screens.h"
#include "shared/state.h"
#include "content/tables.h"
#include "discwrite/bitmap_file.h"
#include "discwrite/text_writer.h"
#include "effects/service.h"
#include "skin/skin.h"
#include "support/ui.h"
#include "topictree/browser_walk.h"
#include "topictree/answers.h"
#include "topictree/screens.h"
#include "topictree/stores.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace treetest {

class Caller final : public platform::Screen {
public:
    Caller() : platform::Screen(QStringLiteral("TForm5")) { resize(640, 480); }
};

struct Topic {
    int level;
    std::string title;  // glyph bytes
    std::string text;   // form33: the text; form34: unused
    int group = 0;      // form34: the question group
};

// A short glyph title that differs for every n: letters and a space.
inline std::string title(int n) {
    std::string t;
    t += char(40 + n % 8);
    t += char(48 + (n / 8) % 8);
    t += ' ';
    t += char(56 + (n / 64) % 8);
    return t;
}

// Digits in the body font's digit glyphs.
inline std::string glyphDigits(int n) {
    std::string out;
    for (char c : std::to_string(n)) out += char(content::tables::digitGlyphs[std::size_t(c - '0')]);
    return out;
}

// A reference as stored: 236, entry, 12, book, 235.
inline std::string reference(int entry, int book) {
    return char(236) + glyphDigits(entry) + char(12) + glyphDigits(book) + char(235);
}

// The text of source record r.
inline std::string sourceText(int record) { return title(record) + title(record + 1); }

class TreeFixture : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ui::registerBuiltFonts();
        skin::clearCache();
        service = std::make_unique<effects::ServiceEffects>();
        for (int n = 0; n < 430; ++n) shared::state.textTitleList.push_back(title(1000 + n));
        topictree::lastFilledColumn() = 0;
        topictree::questionIds().clear();
        writeIcons();
    }
    void TearDown() override {
        ui::ScreenFixture::TearDown();
        service.reset();
    }

    void writeIcons() {
        for (int i = 1; i <= 3; ++i) {
            QImage icon(12, 12, QImage::Format_RGB32);
            icon.fill(QColor(i * 60, 20, 200));
            discFile("data1\\1\\" + std::to_string(i) + ".bmp", discwrite::bitmapFile(icon));
        }
    }

    // A text tree (treeSelector 1 of Tform33).
    void writeTextTree(const std::vector<Topic>& topics, const char* index = "data2\\ram0019",
                       const char* titles = "data2\\ram0020", const char* texts = "data2\\ram0021") {
        discwrite::RecordFileWriter t, x;
        std::vector<std::vector<std::int64_t>> records;
        for (const Topic& topic : topics) {
            const auto a = t.add(topic.title);
            const auto b = x.add(topic.text);
            records.push_back({0, a.offset, a.length, b.offset, b.length, topic.level});
        }
        discFile(index, discwrite::indexText(records));
        discFile(titles, t.bytes());
        discFile(texts, x.bytes());
    }

    // A question tree of treeSelector 2 (section offset 0), its groups
    // given as lists of question numbers.
    void writeQuestionTree(const std::vector<Topic>& topics, const std::vector<std::vector<int>>& groups) {
        discwrite::RecordFileWriter t;
        std::vector<std::vector<std::int64_t>> records, groupRecords, members;
        for (const Topic& topic : topics) {
            const auto a = t.add(topic.title);
            records.push_back({a.offset, a.length, topic.level, topic.group});
        }
        for (const auto& g : groups) {
            const auto first = std::int64_t(members.size());
            for (int q : g) members.push_back({q});
            groupRecords.push_back({first, std::int64_t(members.size()) - 1});
        }
        if (members.empty()) members.push_back({0});
        if (groupRecords.empty()) groupRecords.push_back({0, 0});
        discFile("data2\\ram0029", discwrite::indexText(records));
        discFile("data2\\ram0030", t.bytes());
        discFile("data2\\ram0027", discwrite::indexText(groupRecords));
        discFile("data2\\ram0028", discwrite::indexText(members));
    }

    struct Question {
        std::string title;
        std::array<std::string, 3> answers;  // as stored, references included
    };

    // The question store (record n is questions[n - 1]) and a source store
    // whose record r holds sourceText(r), up to `sources` records.
    void writeQuestions(const std::vector<Question>& questions, int sources = 40) {
        discwrite::RecordFileWriter w;
        std::vector<std::vector<std::int64_t>> records;
        for (const Question& q : questions) {
            std::vector<std::int64_t> r;
            for (const std::string* text : {&q.title, &q.answers[0], &q.answers[1], &q.answers[2]}) {
                const auto e = w.add(*text);
                r.push_back(e.offset);
                r.push_back(e.length);
            }
            records.push_back(r);
        }
        discFile(topictree::kQuestionIndex, discwrite::indexText(records));
        discFile(topictree::kQuestionRecords, w.bytes());
        discwrite::RecordFileWriter s;
        std::vector<std::vector<std::int64_t>> sourceRecords;
        for (int r = 1; r <= sources; ++r) {
            const auto e = s.add(sourceText(r));
            sourceRecords.push_back({e.offset, e.length});
        }
        discFile(topictree::kSourceIndex, discwrite::indexText(sourceRecords));
        discFile(topictree::kSourceRecords, s.bytes());
    }

    // n questions, each with one answer citing entry n of book 0.
    static std::vector<Question> simpleQuestions(int n) {
        std::vector<Question> qs;
        for (int i = 1; i <= n; ++i)
            qs.push_back({title(500 + i), {title(600 + i) + reference(1 + i % 30, 0), "\x01", ""}});
        return qs;
    }

    template <class T>
    T* open(int treeSelector) {
        shared::state.treeSelector = treeSelector;
        if (!caller) {
            caller = shared::createScreen<Caller>();
            caller->showScreen();
        }
        T* screen = shared::openScreen<T>(caller.data());
        // A screen whose creation failed is released, never shown.
        if (!screen->isReleased()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        }
        return screen;
    }

    static platform::Label* rowOf(topictree::TopicBrowser* b, int k, int n) { return treewalk::rowOf(b, k, n); }
    static std::vector<int> shownRecords(topictree::TopicBrowser* b, int k) { return treewalk::shownRecords(b, k); }
    static platform::Picture* iconOf(topictree::TopicBrowser* b, int k, int n) {
        for (int r = 1; r <= topictree::kRowsShown; ++r)
            if (b->row(k, r)->isVisible() && b->row(k, r)->tag() == n) return b->icon(k, r);
        return nullptr;
    }
    void choose(topictree::TopicBrowser* b, int k, int n) { treewalk::choose(b, k, n); }
    std::string lastError() const { return errors.shown.empty() ? "" : errors.shown.back().message.toStdString(); }

    std::unique_ptr<effects::ServiceEffects> service;
    QPointer<Caller> caller;
};

}  // namespace treetest
