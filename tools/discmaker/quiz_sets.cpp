/*
 * Turns two tables of quiz questions into pairs of disc files: the shaped texts and an index that
 * points into them. Rows are checked, shaped and measured one by one, and what the text writer
 * returns for each text builds the index records. The writer and the records start afresh for each
 * set, and its two files go out only after all its rows have passed.
 */
#include "discmaker/quiz_sets.h"

#include "discmaker/sources.h"
#include "discwrite/text_writer.h"
#include "platform/error.h"

namespace discmaker {

namespace {

constexpr char kQuestionEnd = char(245);

[[noreturn]] void fail(const std::string& message) {
    throw platform::Error(platform::ErrorKind::General, message);
}

}  // namespace

const std::vector<QuizSetSource>& quizSetSources() {
    static const std::vector<QuizSetSource> sources = {
        {"quiz1.tsv", "data2\\ram0041", "data2\\ram0042"},
        {"quiz2.tsv", "data2\\ram0056", "data2\\ram0057"},
    };
    return sources;
}

void writeQuizSets(const std::filesystem::path& gamesDir, const Shaper& shape, const GlyphMetrics& metrics,
                   const DiscFolder& disc) {
    // Each set is written before the next table is read, so a bad row in the second table throws
    // with the first set already on the disc.
    for (const QuizSetSource& set : quizSetSources()) {
        const std::filesystem::path file = gamesDir / set.table;
        const Table table = readTable(file);
        if (table.rows.empty()) fail(file.string() + ": a question set needs at least one question");
        if (table.rows.size() > static_cast<std::size_t>(kQuizSetCapacity))
            fail(file.string() + ": " + std::to_string(table.rows.size()) + " questions; a set holds at most " +
                 std::to_string(kQuizSetCapacity));
        discwrite::RecordFileWriter texts;
        std::vector<std::vector<std::int64_t>> records;
        for (const TableRow& row : table.rows) {
            const std::string where = file.string() + ":" + std::to_string(row.line);
            // This check comes first because the code below reads cells 0 to 4.
            if (row.cells.size() != 5) fail(where + ": a question, three answers and the right answer's number");
            const int right = table.integer(row, 4);
            if (right < 1 || right > 3) fail(where + ": the right answer is 1, 2 or 3");
            std::vector<std::int64_t> record;
            for (std::size_t i = 0; i < 4; ++i) {
                if (row.cell(i).empty()) fail(where + ": an empty question or answer");
                std::string glyphs = shape(row.cell(i));
                const int budget = i == 0 ? kQuizQuestionBudget : kQuizAnswerBudget;
                // The width is that of the shaped glyphs, taken before the end byte is added, so
                // that byte uses none of the budget.
                if (metrics.width(glyphs) > budget)
                    fail(where + ": \"" + row.cell(i) + "\" is " + std::to_string(metrics.width(glyphs)) +
                         " pixels wide; at most " + std::to_string(budget) + " fit");
                if (i == 0) glyphs += kQuestionEnd;
                const discwrite::RecordEntry e = texts.add(glyphs);
                record.push_back(e.offset);
                record.push_back(e.length);
            }
            // The ninth field, after four pairs of offset and length.
            record.push_back(right);
            records.push_back(std::move(record));
        }
        disc.write(set.texts, texts.bytes());
        disc.write(set.index, discwrite::indexText(records));
    }
}

}  // namespace discmaker
