#pragma once
// Tform24 on a fixture disc of topics: titles and texts of glyph bytes, the
// sample disc's shaping tables, and a way to run a step inside the search
// dialog once the screen's search button has opened it.

#include "readers/reader_fixture.h"
#include "shaping_support.h"

#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "search/search_dialog.h"
#include "search/search_screen.h"

#include <functional>
#include <string>
#include <vector>

namespace searchtest {

class SearchFixture : public readertest::ReaderFixture {
protected:
    // Topic i (from 0) has titles[i] and a text of three lines of its own.
    void writeTopics(const std::vector<std::string>& titles) {
        discwrite::RecordFileWriter titleFile, textFile;
        std::vector<std::vector<std::int64_t>> index;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const auto t = titleFile.add(titles[i]);
            const auto x = textFile.add(topicText(static_cast<int>(i)));
            index.push_back({t.offset, t.length, x.offset, x.length});
        }
        discFile(search::kTopicIndex, discwrite::indexText(index));
        discFile(search::kTopicTitles, titleFile.bytes());
        discFile(search::kTopicTexts, textFile.bytes());
    }
    void writeShapingTables() {
        const auto t = shaping::makeSearchTables(codepage());
        discFile(search::kKeyTableFile, t.keyTable);
        discFile(search::kGroupTableFile, t.groupTable);
        discFile(search::kFormListFile, t.formList);
    }
    static std::string topicText(int i) { return readertest::glyphText(readertest::glyphLines(3, 10 * i)); }
    // The glyphs of a word typed on the standard Arabic keyboard.
    static std::string typed(const char* keys) { return type(Keys(keys)).text; }

    search::Tform24* openSearchScreen() {
        form24 = open<search::Tform24>();
        return form24;
    }
    // The next dialog runs step, then is closed if step left it open.
    void expectDialog(const std::function<void(search::Tsear*)>& step) {
        onModal([step](platform::Screen* s) {
            auto* dialog = dynamic_cast<search::Tsear*>(s);
            ASSERT_TRUE(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            step(dialog);
            if (dialog->isVisible()) ui::click(dialog, QStringLiteral("Label1"));
        });
    }
    // Presses the search button; step runs in the dialog.
    void inDialog(const std::function<void(search::Tsear*)>& step) {
        expectDialog(step);
        ui::click(control("Image1"));
    }
    std::vector<int> rowTags() {
        std::vector<int> tags;
        for (int r = 0; r < 6; ++r)
            tags.push_back(form24->row(r)->isVisible() ? platform::controlOf(form24->row(r))->tag() : 0);
        return tags;
    }
    std::vector<std::string> shownText() { return form24->view().store().textLines(); }
    static std::vector<std::string> topicLines(int i) { return readertest::glyphLines(3, 10 * i); }

    search::Tform24* form24 = nullptr;
};

}  // namespace searchtest
