#pragma once
// The question store and the source store, which the question lists and the
// question book share, and the question list of the last opened list: which
// question each entry of that list stands for.

#include "topictree/answers.h"

#include "content/records.h"

#include <array>
#include <string>
#include <vector>

namespace topictree {

inline constexpr const char* kQuestionIndex = "data2\\ram0025";
inline constexpr const char* kQuestionRecords = "data2\\ram0026";
inline constexpr const char* kSourceIndex = "data2\\ram0039";
inline constexpr const char* kSourceRecords = "data2\\ram0040";

inline constexpr int kQuestionWidth = 64;
inline constexpr int kSourceWidth = 16;

// Questions by their 0-based record index: title, and three answers.
class QuestionStore {
public:
    // Loads the index and opens the record file; a missing file raises the
    // platform's file error naming it.
    void open();
    void close() { records_.close(); }

    std::string title(int question) const;
    std::array<Answer, 3> answers(int question) const;
    int count() const { return content::recordCount(index_, kQuestionWidth); }

private:
    std::string text(int question, int offsetField) const;

    std::string index_;
    content::RecordFile records_;
};

class SourceStore {
public:
    void open();
    void close() { records_.close(); }

    // The text of the source a reference cites.
    std::string text(const Reference& reference) const;

private:
    std::string index_;
    content::RecordFile records_;
};

// The two stores as the question lists open them and the question book
// reads them: the list that opens a book stays open beneath it.
QuestionStore& questionStore();
SourceStore& sourceStore();
void openQuestionStores();
void closeQuestionStores();

// The questions of the list that last filled it, by entry: 0-based records
// of the question store.
std::vector<int>& questionIds();

}  // namespace topictree
