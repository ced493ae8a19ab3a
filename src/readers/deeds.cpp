/*
 * Turns a list choice and a row click into one number, state.groupSelector, and opens Tform26.
 * chooseMode loads a list into entries_, reports its length to the scroll controller and has
 * fillRows write the visible part; the controller's refill hook leads to fillRows as well.
 * rowClick stores the row's group and shows the chooser panel, and choose either keeps that group
 * or replaces it with the common one.
 */
#include "readers/deeds.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/error.h"
#include "readers/topic_layouts.h"
#include "readers/topic_reader.h"

namespace readers {

namespace {

using shared::state;

constexpr QRgb kNavy = 0xff000080;

// The rows scroll as a topic list whose last position leaves the last row
// empty; a list shorter than the rows does not scroll.
constexpr textview::ScrollParams kDeedsScroll{
    .screen = "form46",
    .topicUp = {"lups", "m2", textview::kCodeTopicUp},
    .topicDown = {"ldns", "m3", textview::kCodeTopicDown},
    .topicK = kDeedsRows,
    .raiseTopicBound = false,
    .exitButton = "m4"};

std::vector<QString> rowNames() {
    std::vector<QString> names;
    for (int i = 1; i <= kDeedsRows; ++i) names.push_back(QStringLiteral("lls%1").arg(i));
    return names;
}

}  // namespace

Tform46::Tform46()
    : ListScreen(QStringLiteral("Tform46"), {.controls = form46Controls(),
                                             .narrationPanel = QStringLiteral("Panel5"),
                                             .narrationFile = kForm46Narration,
                                             .exitButton = QStringLiteral("m4")}) {
    rows_ = std::make_unique<TopicLabels>(this, rowNames(), QString(),
                                          TopicLabelOptions{.normal = QColor::fromRgb(kNavy), .overflowCheck = false},
                                          [this](platform::Label& row, int tag) { rowClick(row, tag); });
    scroll_ = std::make_unique<textview::ScrollController>(
        kDeedsScroll, textview::ScrollController::Hooks{.refillTopics = [this] { fillRows(); }});
    scroll_->attach(this);
    for (int tag = 1; tag <= 3; ++tag)
        platform::control<platform::Label>(this, QStringLiteral("img%1").arg(tag))
            ->setOnClick([this, tag](platform::ControlCore&) { chooseMode(tag); });
    for (int tag = 1; tag <= 2; ++tag)
        platform::control<platform::Label>(this, QStringLiteral("Label%1").arg(tag))
            ->setOnClick([this, tag](platform::ControlCore&) { choose(tag); });
}

Tform46::~Tform46() = default;

void Tform46::onShow() {
    shared::placeScreen(this);
    scroll_->restPressedPictures();
    chooseMode(1);
}

// ---- the lists ----

void Tform46::chooseMode(int tag) {
    auto* button = platform::control<platform::Label>(this, QStringLiteral("img%1").arg(tag));
    // Choosing the list already shown does nothing, so when onShow runs again with the nights
    // selected, the entries are kept and not reloaded.
    if (button == selectedButton_) return;
    // The list first: a list that cannot be read leaves the screen as it was.
    std::vector<TopicEntry> entries;
    if (tag == 3) {
        const content::List nights = content::loadList(kNightsList);
        // The last special night, 23, is the highest, so this one check covers the index night - 1
        // of all three below.
        if (int(nights.size()) < kSpecialNights[2])
            throw platform::Error(platform::ErrorKind::General,
                                  std::string(kNightsList) + " holds fewer than " +
                                      std::to_string(kSpecialNights[2]) + " nights");
        // These entries carry the group itself, not an index: night 19 gives 31 + 6 * 18 = 139.
        for (int night : kSpecialNights)
            entries.push_back({content::listLine(nights, night - 1), kNightsBase + 6 * (night - 1)});
    } else {
        const content::List names = content::loadList(tag == 1 ? kNightsList : kDaysList);
        for (std::size_t i = 0; i < names.size(); ++i) entries.push_back({names[i], int(i)});
    }
    rows_->deselect();
    if (selectedButton_) {
        selectedButton_->clearSurface();
        selectedButton_->repaint();
    }
    selectedButton_ = button;
    const auto* looks = platform::control<platform::Picture>(this, QStringLiteral("Image1"));
    // The source rectangle is the button's place relative to Image1, so the button shows the part
    // of that picture that lies at its own position.
    button->copyRect(QRect(QPoint(0, 0), button->size()), looks->picture(),
                     QRect(button->pos() - looks->pos(), button->size()));
    button->repaint();
    entries_ = std::move(entries);
    mode_ = tag;
    groupBase_ = tag == 1 ? kNightsBase : tag == 2 ? kDaysBase : 0;
    // The three special nights never scroll.
    scroll_->topicsBuilt(tag == 3 ? 0 : int(entries_.size()));
    // Comes after topicsBuilt, since the rows are filled from topicTop().
    fillRows();
}

void Tform46::fillRows() {
    rows_->fill(entries_, scroll_->topicTop());
    // Refilled rows may show other entries, so a chooser opened for an earlier row is closed.
    hideChooser();
}

// ---- a row and the chooser ----

void Tform46::rowClick(platform::Label& row, int tag) {
    rows_->select(&row);
    // Index 4 gives 31 + 24 = 55 among the nights and 211 + 24 = 235 among the days; in mode 3 tag
    // is the group already.
    state.groupSelector = mode_ == 3 ? tag : groupBase_ + 6 * tag;
    auto* chooser = platform::control<platform::Panel>(this, QStringLiteral("Panel1"));
    chooser->show();
    platform::controlOf(chooser)->bringToFront();
}

void Tform46::choose(int tag) {
    stopNarrationTimer();
    stopBannerTimers();
    // The second choice leaves the group set by rowClick; the special nights count as nights here.
    if (tag == 1) state.groupSelector = mode_ == 2 ? kCommonDays : kCommonNights;
    hideChooser();
    rows_->deselect();
    shared::openScreen<Tform26>(this);
}

void Tform46::hideChooser() { platform::control<platform::Panel>(this, QStringLiteral("Panel1"))->hide(); }

bool Tform46::chooserShown() const {
    // isHidden reads the panel's own state; isVisible would also say no while the screen itself is
    // hidden.
    return !platform::control<platform::Panel>(this, QStringLiteral("Panel1"))->isHidden();
}

}  // namespace readers
