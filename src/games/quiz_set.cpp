/*
 * Turns the two files of a question set into questions. load fills the index text and the decoded
 * pool through parse; question then reads nine numbers of a record and cuts the texts out of the
 * pool with text. load or parse has to succeed before question is called.
 */
#include "games/quiz_set.h"

#include "content/lists.h"
#include "content/text.h"
#include "games/disc_errors.h"
#include "platform/error.h"

namespace games {

QuizSetFiles quizSetFiles(int selector) {
    if (selector == 1) return {"data2\\ram0041", "data2\\ram0042"};
    return {"data2\\ram0056", "data2\\ram0057"};
}

// parse runs twice: first with no texts, to refuse a bad count early, then with the real text
// file. The second call takes back the index text the first one stored.
void QuizSet::load(const QuizSetFiles& files) {
    std::string index = content::joinLines(content::loadList(files.index));
    // The count is checked before the text file is opened.
    parse(std::move(index), std::string(), files.index);
    textFile_.open(files.texts);
    if (!textFile_.isOpen()) throw platform::Error::fileOpen(files.texts);
    parse(std::move(indexText_), textFile_.readAll(), files.index);
}

void QuizSet::parse(std::string indexText, std::string storedTexts, const std::string& indexName) {
    indexName_ = indexName;
    indexText_ = std::move(indexText);
    // The final CR LF never makes a record.
    count_ = static_cast<int>(indexText_.size() / kQuizRecordWidth);
    if (count_ > kMaxQuizQuestions)
        throw platform::Error(platform::ErrorKind::General,
                              "The question index " + indexName_ + " holds " + std::to_string(count_) +
                                  " questions; a question set holds at most " +
                                  std::to_string(kMaxQuizQuestions) + ".");
    if (count_ == 0)
        throw platform::Error(platform::ErrorKind::General,
                              "The question index " + indexName_ + " holds no questions.");
    // One byte more than the file, decoded with it: the pool ends there at
    // the latest.
    storedTexts.push_back('\0');
    content::decodeStoredText(storedTexts);
    pool_ = std::string(content::untilZero(storedTexts));
}

// An offset outside the pool gives an empty text, and substr shortens a length that runs past the
// end: offset 95 and length 10 in a pool of 100 give 5 bytes.
std::string QuizSet::text(int offset, int length) const {
    if (offset < 0 || length <= 0 || static_cast<std::size_t>(offset) >= pool_.size()) return {};
    return pool_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

QuizQuestion QuizSet::question(int n) const {
    auto field = [&](int k) {
        try {
            // Questions count from 0 here, records from 1.
            return content::recordField(indexText_, kQuizRecordWidth, n + 1, k);
        } catch (const std::exception& e) {
            throw namedError("Question " + std::to_string(n + 1) + " of " + indexName_ + ", field " +
                                 std::to_string(k),
                             e);
        }
    };
    QuizQuestion q;
    std::string full = text(field(1), field(2));
    const auto end = full.find(static_cast<char>(kQuestionEnd));
    // A question without its end mark shows as empty.
    q.question = end == std::string::npos ? std::string() : full.substr(0, end);
    // Answers take the field pairs 3 and 4, 5 and 6, 7 and 8, each an offset and a length.
    for (int a = 0; a < 3; ++a) q.answers[a] = text(field(3 + 2 * a), field(4 + 2 * a));
    q.rightAnswer = field(9);
    return q;
}

}  // namespace games
