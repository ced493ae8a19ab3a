/*
 * Reads question titles, answers and cited sources from record files, finding each text by an
 * offset and a length held in a separate index text. Opening a store loads its index whole and
 * leaves the record file open for reads on request, so a store must be opened before a text is
 * asked for. One instance of each store and one question list serve all callers.
 */
#include "topictree/stores.h"

#include "topictree/tree_model.h"

#include "content/lists.h"
#include "platform/error.h"
#include "platform/files.h"

namespace topictree {

namespace {

// A record file must exist: a missing one would read as empty texts, and
// the user would see blank questions instead of the error.
void openRecords(content::RecordFile& file, const char* name) {
    file.open(name);
    if (!file.isOpen()) throw platform::Error::fileOpen(name);
}

}  // namespace

void QuestionStore::open() {
    index_ = content::loadIndexText(kQuestionIndex);
    openRecords(records_, kQuestionRecords);
}

// An offset field is followed by its length field: the title uses fields 1 and 2, the answers 3
// and 4, 5 and 6, 7 and 8. Questions count from 0, index records from 1.
std::string QuestionStore::text(int question, int offsetField) const {
    const int record = question + 1;
    const int offset = indexField(index_, kQuestionIndex, kQuestionWidth, record, offsetField);
    const int length = indexField(index_, kQuestionIndex, kQuestionWidth, record, offsetField + 1);
    return content::readRecordAt(records_, offset, length);
}

std::string QuestionStore::title(int question) const { return text(question, 1); }

std::array<Answer, 3> QuestionStore::answers(int question) const {
    return {parseAnswer(text(question, 3)), parseAnswer(text(question, 5)), parseAnswer(text(question, 7))};
}

void SourceStore::open() {
    index_ = content::loadIndexText(kSourceIndex);
    openRecords(records_, kSourceRecords);
}

std::string SourceStore::text(const Reference& reference) const {
    const int record = sourceRecord(reference);
    const int offset = indexField(index_, kSourceIndex, kSourceWidth, record, 1);
    const int length = indexField(index_, kSourceIndex, kSourceWidth, record, 2);
    return content::readRecordAt(records_, offset, length);
}

QuestionStore& questionStore() {
    static QuestionStore store;
    return store;
}

SourceStore& sourceStore() {
    static SourceStore store;
    return store;
}

void openQuestionStores() {
    questionStore().open();
    sourceStore().open();
}

// Closes the record files only; the index texts stay loaded, so count() still answers.
void closeQuestionStores() {
    questionStore().close();
    sourceStore().close();
}

std::vector<int>& questionIds() {
    static std::vector<int> ids;
    return ids;
}

}  // namespace topictree
