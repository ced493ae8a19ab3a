// Tform29, the section list: three category buttons, each listing its
// entries nine at a time in the labels Label2 to Label10; a click on an
// entry opens the seven-section reader on it.
#include "readers/section_readers.h"

#include "content/lists.h"
#include "content/records.h"
#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/picture.h"
#include "readers/screen_parts.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/art.h"
#include "skin/skin.h"
#include "textview/line_store.h"

#include <array>

namespace readers {

namespace {

using shared::state;

// The row widths come to 8 for each field: a category row has two fields, its first and last
// position, and an entry row has one, the entry's number.
constexpr int kCategoryWidth = 16;
constexpr int kEntryWidth = 8;
// Must equal the number of names below and of listLabel rows in kForm29, since refill and
// bindControls look up a label for each row.
constexpr int kRows = 9;
constexpr std::array<const char*, kRows> kRowLabels = {"Label2", "Label3", "Label4", "Label5", "Label6",
                                                       "Label7", "Label8", "Label9", "Label10"};

template <class T = QWidget>
T* named(const QWidget* screen, const char* name) {
    return platform::control<T>(screen, QString::fromLatin1(name));
}

}  // namespace

// The controls must be built first, because everything after that finds them by name. The
// scrolling controller does not draw rows itself: it calls refill through its hook.
Tform29::Tform29() : platform::Screen(QStringLiteral("Tform29")) {
    resize(640, 480);
    platform::buildControls(this, form29Controls());
    skin::dress(this, form29Controls());
    highlight_.setHighlightPicture(named<platform::Picture>(this, "Image4"));
    bar_ = std::make_unique<media::NarrationBar>(this, QStringLiteral("Panel1"), kForm29Narration);
    scroll_ = std::make_unique<textview::ScrollController>(
        textview::scrollParams("form29"), textview::ScrollController::Hooks{.refillTopics = [this] { refill(); }});
    // refill reads the first visible position from this same shared variable.
    scroll_->bindTopicTop(state.topicListTop);
    auto* keys = named<platform::Memo>(this, "me3");
    // me3 is there to hold the keyboard focus, so typed keys must not alter its text.
    keys->setReadOnly(true);
    scroll_->attach(this, keys);
    bindControls();
    // A null first frame means no frames have been supplied yet; frames already set are kept.
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

Tform29::~Tform29() = default;

void Tform29::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    // One handler serves all three buttons, because the category is read from the clicked
    // control's tag.
    for (int tag = 1; tag <= 3; ++tag) {
        auto* button = named<platform::Picture>(this, ("Img" + std::to_string(tag)).c_str());
        auto* core = platform::controlOf(button);
        core->setOnClick([this](ControlCore& c) { showCategory(c.tag()); });
        core->setOnMouseMove([this, button](ControlCore&, const MouseInfo&) { highlight_.highlight(button); });
    }
    // Each label is bound to its row, not to an entry. openEntry looks the entry up at the moment
    // of the click, so scrolling needs no new binding.
    for (int row = 0; row < kRows; ++row)
        platform::controlOf(named(this, kRowLabels[std::size_t(row)]))
            ->setOnClick([this, row](ControlCore&) { openEntry(row); });
    // The scrolling controller watches the background for the keyboard walk;
    // the screen adds its own effects to the same move.
    platform::controlOf(named(this, "m1"))->setOnMouseMove([this](ControlCore&, const MouseInfo&) {
        // A button's highlight goes out when the pointer next moves over the background.
        highlight_.clear();
        effects::service().exitAnimation.stop();
    });
    wireExitButton(this, QStringLiteral("m6"), [this] { exit(); });
}

// ---- life cycle ----

void Tform29::onShow() {
    shared::placeScreen(this);
    scroll_->restPressedPictures();
    for (const char* hidden : {"me1", "me2", "me3"}) {
        QWidget* w = named(this, hidden);
        w->move(w->x(), textview::kHiddenStoreTop);
    }
    // All three files must be loaded before showCategory, which reads from each. Every showing
    // therefore starts again at category 1.
    categories_ = content::loadIndexFile(kCategoryIndex);
    numbers_ = content::loadIndexFile(kEntryNumbers);
    allTitles_ = content::loadList(kEntryTitles);
    named<platform::ListBox>(this, "me2")->setItems(allTitles_);
    showCategory(1);
}

void Tform29::onActivate() {
    named(this, "me3")->setFocus();
    scroll_->resetKeyFocus();
    effects::service().titleBanner.start(named<platform::Label>(this, "PAN"), named<platform::Picture>(this, "PANN"));
    bar_->start();
}

void Tform29::onDeactivate() {
    bar_->stop();
    // The title banner belongs to the shared effects service, not to this screen, so it has to be
    // released when another screen comes forward.
    effects::service().titleBanner.stop();
}

bool Tform29::onCloseRequest() {
    exit();
    return true;
}

void Tform29::stopNarrationTimer() { bar_->stop(); }
void Tform29::stopBannerTimers() { effects::service().titleBanner.stop(); }

void Tform29::exit() { shared::exitScreen(this); }

// ---- the list ----

// The category's positions in the entry list; entries past the fifteenth
// have no place on this screen and are left out.
void Tform29::showCategory(int category) {
    // Kept in shared state for Tform30, which picks its side picture by it.
    state.sectionListCategory = category;
    const int first = categories_.field(kCategoryWidth, category, 1);
    const int last = categories_.field(kCategoryWidth, category, 2);
    entries_.clear();
    titles_.clear();
    auto* list = named<platform::ListBox>(this, "me1");
    list->clear();
    for (int a = first; a <= last && int(entries_.size()) < kMaxCategoryEntries; ++a) {
        const int e = numbers_.field(kEntryWidth, a + 1, 1);
        const std::string& entryTitle = content::listLine(allTitles_, e - 1);
        entries_.push_back(e);
        titles_.push_back(entryTitle);
        list->addItem(entryTitle);
    }
    // The controller gets the new count before refill reads the top position.
    scroll_->topicsBuilt(int(entries_.size()));
    refill();
}

void Tform29::refill() {
    // Rows without an entry keep the number 0.
    rowEntries_.assign(kRows, 0);
    const int top = state.topicListTop;
    for (int row = 0; row < kRows; ++row) {
        auto* label = named<platform::Label>(this, kRowLabels[std::size_t(row)]);
        // With 15 entries and a top of 6, the rows show positions 6 to 14; with a top of 12, three
        // rows are filled and six are hidden.
        const int i = top + row;
        if (i >= 0 && i < int(entries_.size())) {
            label->setGlyphCaption(titles_[std::size_t(i)]);
            rowEntries_[std::size_t(row)] = entries_[std::size_t(i)];
            label->show();
        } else {
            label->setGlyphCaption({});
            label->hide();
        }
    }
}

void Tform29::openEntry(int row) {
    auto* label = named<platform::Label>(this, kRowLabels[std::size_t(row)]);
    bar_->stop();
    effects::service().titleBanner.stop();
    // The title and entry number travel through shared state, so both must be set before
    // openScreen: Tform30 reads the title in onCreate and the number in loadText.
    state.screenTitle = label->glyphCaption();
    state.itemSelector = rowEntries_[std::size_t(row)];
    shared::openScreen<Tform30>(this);
}

}  // namespace readers
