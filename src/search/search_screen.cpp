/*
 * Lists topic titles a few rows at a time and shows the text of the one chosen. Loading reads the
 * index and all titles into the list box me1, while a text is read only when its row is opened.
 * Filling the rows starts at the shared state.topicListTop and leaves a record number in the Tag
 * of each row it shows; opening a row goes from that Tag to the title and to the text's index
 * fields. So the load has to come before the rows are filled, and the filling before a row can
 * open.
 */
#include "search/search_screen.h"

#include "search/index_field.h"
#include "search/layouts.h"
#include "search/search_dialog.h"

#include "content/lists.h"
#include "platform/controls/picture.h"
#include "platform/error.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "textview/glyph_line.h"

#include <QPainter>

#include <algorithm>

namespace search {

namespace {

using shared::state;

constexpr QRgb kRowNavy = 0xff000080;
constexpr QRgb kRowRed = 0xffff0000;

readers::ReaderTraits form24Traits() {
    return {.window = "form24",
            .controls = form24Controls(),
            .narration = readers::NarrationUse::Screen,
            .keyboardWalk = true,
            .centrePointer = true};
}

// Opened read-only for the life of the screen; a file that is not there is
// the file error, as the index's is.
void openRecords(content::RecordFile& file, const char* name) {
    file.open(name);
    if (!file.isOpen()) throw platform::Error::fileOpen(name);
}

}  // namespace

int findTitle(const std::vector<std::string>& titles, const std::string& word, int start) {
    // The empty string is found in every title, so without this test an empty word would match at
    // start.
    if (word.empty()) return -1;
    // The search does not wrap to the top: with 10 titles and a start of 10 the loop never runs
    // and the result is -1. A negative start counts as 0.
    for (int i = std::max(start, 0); i < static_cast<int>(titles.size()); ++i)
        if (titles[static_cast<std::size_t>(i)].find(word) != std::string::npos) return i;
    return -1;
}

Tform24::Tform24() : TextReader(QStringLiteral("Tform24"), form24Traits()) {
    setBanners({{readers::Channel::Title, QStringLiteral("PAN"), QStringLiteral("PANN")}});
    narration()->setNarrationFile(kForm24Narration);
    scroll().bindTopicTop(state.topicListTop);
    for (int r = 0; r < kRowCount; ++r)
        platform::controlOf(row(r))->setOnClick([this](platform::ControlCore& c) {
            openTopic(static_cast<platform::Label*>(c.widget()));
        });
    platform::controlOf(platform::control<platform::Picture>(this, QStringLiteral("Image1")))
        ->setOnClick([this](platform::ControlCore&) { openSearch(); });
}

void Tform24::onCreate() { startPollFromCreation(); }

int Tform24::field(int n, int k) const { return indexField(index_, kTopicRecordWidth, n, k, kTopicIndex, n); }

platform::Label* Tform24::row(int r) const {
    return platform::control<platform::Label>(this, QStringLiteral("Label%1").arg(r + 2));
}

const std::vector<std::string>& Tform24::titles() const {
    return platform::control<platform::ListBox>(this, QStringLiteral("me1"))->items();
}

int Tform24::topicListTop() const { return state.topicListTop; }

// ---- show and activation ----

void Tform24::loadText() {
    auto* list = platform::control<platform::ListBox>(this, QStringLiteral("me1"));
    list->move(list->x(), 1000);
    index_ = content::loadIndexText(kTopicIndex);
    openRecords(titleFile_, kTopicTitles);
    openRecords(textFile_, kTopicTexts);
    const int count = content::recordCount(index_, kTopicRecordWidth);
    std::vector<std::string> titles;
    titles.reserve(static_cast<std::size_t>(count));
    // Record n lands at position n - 1 of the list, the offset that refillRows and openTopic count
    // on.
    for (int n = 1; n <= count; ++n)
        titles.push_back(content::readRecordAt(titleFile_, field(n, 1),
                                               field(n, 2)));
    list->setItems(std::move(titles));
    // Set once the list is filled, because the row code uses count_ as its bound when it indexes
    // titles().
    count_ = count;
    scroll().topicsBuilt(count_);
}

void Tform24::onActivate() {
    refillRows();
    TextReader::onActivate();
}

void Tform24::closeFiles() {
    textFile_.close();
    titleFile_.close();
}

// ---- the rows ----

// A row is emptied before it is drawn again: what was drawn on it goes.
void Tform24::drawRow(platform::Label* label, const std::string& title, bool selected) {
    label->setVisible(true);
    label->clearSurface();
    QImage& surface = label->surface();
    {
        // The inner block ends the painter, and with it the painting on the image, before
        // updateSurface runs.
        QPainter p(&surface);
        p.setFont(platform::controlFont(QString::fromLatin1(kRowFace), kRowPixels));
        p.setPen(QColor::fromRgb(selected ? kRowRed : kRowNavy));
        textview::drawGlyphLine(p, title, label->width() - kRowTextRight, kRowTextTop, state.markGlyphSet);
    }
    label->updateSurface();
}

void Tform24::refillRows() {
    const auto& all = titles();
    for (int r = 0; r < kRowCount; ++r) {
        platform::Label* label = row(r);
        // With topicListTop 4 and 8 topics, rows 0 to 3 show topics 4 to 7 with Tags 5 to 8, and
        // rows 4 and 5 are hidden.
        const int i = state.topicListTop + r;
        if (i >= 0 && i < count_) {
            drawRow(label, all[static_cast<std::size_t>(i)], label == selected_);
            platform::controlOf(label)->setTag(i + 1);
        } else {
            label->setCaption(QString());
            label->clearSurface();
            label->setVisible(false);
        }
    }
}

void Tform24::openRow(int r) { openTopic(row(r)); }

void Tform24::openTopic(platform::Label* label) {
    // Enter reaches the rows even when they are hidden; a row past the last
    // topic holds none.
    if (!label || !label->isVisible()) return;
    // The Tag is the record number itself: 7 stands for title all[6] and for fields 3 and 4 of
    // record 7.
    const int n = platform::controlOf(label)->tag();
    if (n < 1 || n > count_) return;
    const auto& all = titles();
    if (selected_) {
        const int old = platform::controlOf(selected_)->tag();
        if (old >= 1 && old <= count_) drawRow(selected_, all[static_cast<std::size_t>(old - 1)], false);
        selected_ = nullptr;
    }
    drawRow(label, all[static_cast<std::size_t>(n - 1)], true);
    selected_ = label;
    showText(content::readRecordAt(textFile_, field(n, 3),
                                   field(n, 4)));
}

// A step of the list forgets the selected row and wipes the text window, so
// only the page shows there until a topic is opened again.
void Tform24::refillTopics() {
    // selected_ names a label, not a topic. It is dropped before refillRows, which would otherwise
    // paint red whatever title the step brought into that row.
    selected_ = nullptr;
    view().label().clearSurface();
    view().label().update();
    refillRows();
}

// The dialog works on this screen: a hit sets the shared topicListTop, refills the rows and opens
// row 0.
void Tform24::openSearch() { shared::openModal<Tsear>(*this); }

}  // namespace search
