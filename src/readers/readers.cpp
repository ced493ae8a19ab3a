#include "readers/readers.h"

#include "shared/state.h"
#include "content/lists.h"
#include "content/text.h"
#include "platform/error.h"
#include "readers/layouts.h"

namespace readers {

namespace {

constexpr int kGroupIndexWidth = 16;
constexpr int kMemberWidth = 8;

using shared::state;

// The readers with the keyboard walk.
ReaderTraits walkTraits(std::string_view window, std::span<const platform::ControlSpec> controls,
                        NarrationUse narration, bool centrePointer) {
    return {.window = window, .controls = controls, .narration = narration, .keyboardWalk = true,
            .centrePointer = centrePointer};
}

// The narrated readers follow their narration closely (a tick every 100 ms);
// form53's is heard once.
ReaderTraits narratedTraits(std::string_view window, std::span<const platform::ControlSpec> controls,
                            bool playOnce) {
    return {.window = window,
            .controls = controls,
            .narration = NarrationUse::Text,
            .narrationOptions = {.tickMs = 100, .playOnce = playOnce, .startAlways = true}};
}

void resetMarks() { state.markGlyphSet = shared::defaultMarkGlyphSet(); }

const std::string& titleLine(int n) { return shared::textTitle(n); }

}  // namespace

// ---- the text store ----

void TextStore::open() {
    index = content::loadIndexFile(kTextStoreIndex);
    records.openRequired(kTextStoreRecords);
}

std::string TextStore::text(int n) const {
    return content::readRecord(index, records, n);
}

// ---- form17 ----

Tform17::Tform17()
    : TextReader(QStringLiteral("Tform17"), walkTraits("form17", form17Controls(), NarrationUse::Screen, true)) {}

void Tform17::onCreate() {
    startPollFromCreation();
    // Group 1 is the one of the main menu; every other group has the
    // second strip and narration.
    const bool mainGroup = state.groupSelector == 1;
    setBanners({{Channel::Title, QStringLiteral("PAN"), mainGroup ? QStringLiteral("PANN") : QStringLiteral("PANNN")},
                {Channel::Side, QStringLiteral("pav"), QStringLiteral("panv")}});
    narration()->setNarrationFile(mainGroup ? kForm17Narration : kForm17OtherNarration);
    groupIndex_ = content::loadIndexFile(kTopicGroupIndex);
    members_ = content::loadIndexFile(kGroupMemberList);
    store_.open();
    resetMarks();
}

// The group's first field is a record of the member list counted from 1,
// whose one field is the text's number in the store.
int Tform17::textNumber() const {
    const int member = groupIndex_.field(kGroupIndexWidth, state.groupSelector, 1);
    return members_.field(kMemberWidth, member, 1);
}

void Tform17::loadText() { showText(store_.text(textNumber())); }

// ---- form25 ----

Tform25::Tform25()
    : TextReader(QStringLiteral("Tform25"), walkTraits("form25", form25Controls(), NarrationUse::Screen, true)) {
    setBanners({{Channel::Title, QStringLiteral("PAN"), QStringLiteral("PANN")},
                {Channel::Side, QStringLiteral("pav"), QStringLiteral("panv")}});
    narration()->setNarrationFile(kForm25Narration);
}

void Tform25::onCreate() {
    startPollFromCreation();
    resetMarks();
}

// The whole file, its line breaks made CR LF, decoded as one block; the
// window is drawn when the screen becomes active.
void Tform25::loadText() {
    const std::string text = content::loadWholeText(kWholeTextFile);
    if (text.empty()) throw platform::Error::fileEmpty(kWholeTextFile);
    showText(text, false);
}

// ---- form28 ----

Tform28::Tform28()
    : TextReader(QStringLiteral("Tform28"), walkTraits("form28", form28Controls(), NarrationUse::None, false)) {
    setBanners({{Channel::Short, QStringLiteral("PAN"), QStringLiteral("PANN")}});
}

void Tform28::onCreate() {
    startPollFromCreation();
    resetMarks();
}

void Tform28::loadText() {
    index_ = content::loadIndexFile(kOccasionIndex);
    records_.openRequired(kOccasionRecords);
    setTitle(QStringLiteral("Label11"), state.screenTitle);
    showText(content::readRecord(index_, records_, state.itemSelector));
}

// ---- form48 and form53 ----

NarratedTextReader::NarratedTextReader(const QString& className, const ReaderTraits& traits, int& selector)
    : TextReader(className, traits), selector_(selector) {}

void NarratedTextReader::onCreate() { store_.open(); }

// The text first, then its narration (the first tick opens it a second
// later), then the title: a title line the list lacks is reported without
// costing the text its narration.
void NarratedTextReader::loadText() {
    const int n = selector_;
    showText(store_.text(n));
    narration()->setNarrationFile(content::narrationFileName(n));
    narration()->start();
    setTitle(QStringLiteral("Label3"), titleLine(n));
}

Tform48::Tform48()
    : NarratedTextReader(QStringLiteral("Tform48"), narratedTraits("form48", form48Controls(), false),
                         state.textSelector) {
    setBanners({{Channel::Short, QStringLiteral("PAN"), QStringLiteral("PANN")}});
}

Tform53::Tform53()
    : NarratedTextReader(QStringLiteral("Tform53"), narratedTraits("form53", form53Controls(), true),
                         state.narratedTextSelector) {
    setBanners({{Channel::Side, QStringLiteral("pav"), QStringLiteral("panv")}});
}

}  // namespace readers
