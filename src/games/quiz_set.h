#pragma once
// A question set of the quiz: its index (72-character records of nine
// 8-character fields, back to back on one line) and its question text file,
// read whole and decoded into one pool of glyph text. A question or answer
// is the part of the pool a pair of fields points at.

#include "content/records.h"

#include <string>
#include <string_view>

namespace games {

inline constexpr int kQuizRecordWidth = 72;
// The question bag holds at most this many; a bigger set is refused.
inline constexpr int kMaxQuizQuestions = 900;
// Ends the question text inside its record.
inline constexpr unsigned char kQuestionEnd = 245;

struct QuizSetFiles {
    const char* index;
    const char* texts;
};
// itemSelector 1: the jurisprudence set; anything else: the Quran set.
QuizSetFiles quizSetFiles(int selector);

struct QuizQuestion {
    std::string question;  // glyph bytes, cut before the first byte 245
    std::string answers[3];
    int rightAnswer = 0;   // field 9, 1 to 3 on a good disc
};

class QuizSet {
public:
    // Loads the index as a line list and reads the text file whole. A missing
    // file or a set of more than kMaxQuizQuestions raises the platform's
    // error naming the file.
    void load(const QuizSetFiles& files);
    // The same from the bytes of the two files (the index as its lines
    // joined with CR LF, the text file as stored); names are for errors.
    void parse(std::string indexText, std::string storedTexts, const std::string& indexName);
    void close() { textFile_.close(); }

    int questionCount() const { return count_; }
    // Record n (from 0). A field that is not a number raises the conversion
    // error; a text pointing outside the pool is shorter or empty.
    QuizQuestion question(int n) const;

    const std::string& pool() const { return pool_; }

private:
    std::string text(int offset, int length) const;

    std::string indexText_;
    std::string indexName_;
    content::RecordFile textFile_;
    std::string pool_;
    int count_ = 0;
};

}  // namespace games
