/*
 * Shows the recording titles in six rows and plays the one clicked in the narration bar inherited
 * from ListScreen. onShow loads the titles into entries_ and tells the scroll controller their
 * number; refill then writes the rows from the controller's top entry, and the controller calls
 * refill again through its hook. A click travels from the labels to entryClick, which turns the
 * entry into a file name.
 */
#include "readers/recording_list.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "content/lists.h"
#include "effects/service.h"
#include "platform/controls/picture.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "readers/topic_layouts.h"

namespace readers {

namespace {

constexpr QRgb kNavy = 0xff000080;

// Counts from 1 to match the control names: a count of 6 gives lls1 to lls6.
std::vector<QString> rowNames(int count) {
    std::vector<QString> names;
    for (int i = 1; i <= count; ++i) names.push_back(QStringLiteral("lls%1").arg(i));
    return names;
}

bool playerOpen() { return shared::state.sharedPlayer && shared::state.sharedPlayer->isOpen(); }

}  // namespace

// The last entry, 50, gives 451 + 50, so data3\dat501.dat.
std::string recordingFileName(int entry) {
    return "data3\\dat" + std::to_string(kFirstRecording + entry) + ".dat";
}

Tform21::Tform21()
    : ListScreen(QStringLiteral("Tform21"), {.controls = form21Controls(),
                                             .narrationPanel = QStringLiteral("Panel1"),
                                             .narrationFile = kForm21Narration,
                                             .exitButton = QStringLiteral("m6")}) {
    labels_ = std::make_unique<TopicLabels>(
        this, rowNames(6), QStringLiteral("labcamov"), TopicLabelOptions{.normal = QColor::fromRgb(kNavy)},
        [this](platform::Label& label, int entry) { entryClick(label, entry); });
    scroll_ = std::make_unique<textview::ScrollController>(
        textview::scrollParams("form21"), textview::ScrollController::Hooks{.refillTopics = [this] { refill(); }});
    scroll_->attach(this);
    platform::control<platform::Picture>(this, QStringLiteral("m1"))
        ->setOnMouseMove([this](platform::ControlCore&, const platform::MouseInfo&) {
            labels_->hideStrip();
            effects::service().exitAnimation.stop();
        });
}

Tform21::~Tform21() = default;

void Tform21::onCreate() {
    // Stays set until onShow clears it, once the screen has been placed.
    scroll_->screenBusy() = true;
    labels_->deselect();
}

void Tform21::onShow() {
    shared::placeScreen(this);
    scroll_->screenBusy() = false;
    scroll_->restPressedPictures();
    content::List titles = content::loadList(kRecordingList);
    // Only entries 0 to 50 have a recording of their own.
    if (titles.size() > std::size_t(kMaxRecordings)) titles.resize(std::size_t(kMaxRecordings));
    entries_.clear();
    // Each title keeps its index in the whole list, so a scrolled row still leads to its own
    // recording.
    for (std::size_t i = 0; i < titles.size(); ++i) entries_.push_back({titles[i], int(i)});
    // Comes before refill, which asks the controller for the top entry.
    scroll_->topicsBuilt(int(entries_.size()));
    refill();
}

void Tform21::refill() { labels_->fill(entries_, scroll_->topicTop()); }

// Clicking the entry that plays opens its recording again, from the start.
void Tform21::entryClick(platform::Label& label, int entry) {
    labels_->select(&label);
    const std::string file = recordingFileName(entry);
    if (shared::state.sharedPlayer && platform::discFileExists(file)) {
        narration().openNow(file);
        return;
    }
    // Reached without a shared player or when the file is missing: whatever was playing is closed,
    // so it does not sound on under the newly selected title.
    if (playerOpen()) narration().closeAndHide();
}

void Tform21::onDeactivate() {
    // The base stops the bar and the banners; the player is then closed if still open.
    ListScreen::onDeactivate();
    if (playerOpen()) narration().closeAndHide();
}

}  // namespace readers
