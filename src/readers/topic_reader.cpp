/*
 * Lists the topics of a group beside a text window and shows or opens the one clicked. loadText
 * reads the indexes, fixes the screen's base group and, where there are no mode buttons, builds
 * the list at once; otherwise chooseMode does so. buildList goes from the group index through the
 * member list to the titles, and topicClick reads the topic's descriptor to choose between its own
 * text and another screen. The five subclasses at the end hold no logic, only traits that switch
 * these steps.
 */
#include "readers/topic_reader.h"

#include "shared/state.h"
#include "content/lists.h"
#include "content/text.h"
#include "effects/service.h"
#include "platform/controls/picture.h"
#include "platform/error.h"
#include "platform/files.h"
#include "readers/detached_art.h"
#include "readers/topic_kinds.h"
#include "readers/topic_layouts.h"
#include "shared/screens.h"

namespace readers {

namespace {

using shared::state;

// The record widths of three different index texts. Each must go with its own text, since
// recordField and recordCount find records by this width.
constexpr int kGroupIndexWidth = 16;
constexpr int kMemberWidth = 8;
constexpr int kDescriptorWidth = 24;
constexpr QRgb kNavy = 0xff000080;
constexpr QRgb kYellow = 0xffffff00;

// Three labels on each of these screens; the limit of four topics in buildList rests on that
// number.
const std::vector<QString> kTopicLabels = {QStringLiteral("lls1"), QStringLiteral("lls2"), QStringLiteral("lls3")};

}  // namespace

// A field of a disc index, its error naming the file and the record.
int discField(std::string_view text, const char* file, int width, int n, int k) {
    try {
        return content::recordField(text, width, n, k);
    } catch (const platform::Error& e) {
        // The kind of error is kept, so a handler that tells errors apart by kind sees no
        // difference; only the message grows.
        throw platform::Error(e.kind(), std::string(e.what()) + " (" + file + ", record " + std::to_string(n) + ")");
    }
}

TopicReader::TopicReader(const QString& className, const TopicReaderTraits& traits)
    : TextReader(className, traits.reader), traits_(traits) {
    // From here on controls are looked up by name, which works because the TextReader constructor
    // has already been given the table.
    setBanners(traits_.banners);
    if (traits_.screenNarration) narration()->setNarrationFile(traits_.screenNarration);
    labels_ = std::make_unique<TopicLabels>(
        this, kTopicLabels, QStringLiteral("labcamov"),
        TopicLabelOptions{.normal = traits_.normal, .overflowCheck = traits_.overflowCheck,
                          .stripRestTop = traits_.stripRestTop},
        [this](platform::Label& label, int n) { topicClick(label, n); });
    for (int tag = 1; tag <= traits_.modeButtons; ++tag)
        platform::control<platform::Picture>(this, QStringLiteral("md%1").arg(tag))
            ->setOnClick([this, tag](platform::ControlCore&) { chooseMode(tag); });
    // The plaques of the mode buttons lie on pictures of their own, so that
    // a button hidden with its picture leaves the bare ground behind; the
    // cover of the topic arrows is that ground.
    QStringList detached;
    // Only form26 has mr pictures. On form51 nothing is detached and the plaques stay part of the
    // background.
    for (int tag = 1; tag <= traits_.modeButtons; ++tag)
        if (findChild<platform::Picture*>(QStringLiteral("mr%1").arg(tag)))
            detached << QStringLiteral("md%1").arg(tag);
    if (traits_.arrowCover) detached << QStringLiteral("luptrs") << QStringLiteral("ldntrs");
    DetachedArt art(this, traits_.reader.controls, detached);
    for (int tag = 1; tag <= traits_.modeButtons; ++tag)
        if (auto* mr = findChild<platform::Picture*>(QStringLiteral("mr%1").arg(tag)))
            art.moveOnto(QStringLiteral("md%1").arg(tag), mr);
    if (traits_.arrowCover) art.groundOnto(platform::control<platform::Picture>(this, QStringLiteral("Imgee2")));
    platform::control<platform::Picture>(this, QStringLiteral("m1"))
        ->setOnMouseMove([this](platform::ControlCore&, const platform::MouseInfo&) {
            // Pointer movement over the background means that it has left the labels, so the strip
            // goes back to its resting place.
            labels_->hideStrip();
            effects::service().exitAnimation.stop();
        });
}

void TopicReader::onCreate() {
    // Busy from creation until loadText has the indexes and files open: a screen with
    // clickChecksBusy drops clicks in that time.
    scroll().screenBusy() = true;
    activeMode_ = nullptr;
    labels_->deselect();
}

// ---- show: the files, the title, the groups ----

void TopicReader::loadText() {
    groupIndex_ = content::loadIndexText(kTopicGroupIndex);
    members_ = content::loadIndexText(kGroupMemberList);
    store_.open();
    titleIndex_ = content::loadIndexText(kTitleStoreIndex);
    titles_.open(kTitleStoreRecords);
    descriptors_ = content::loadIndexText(kTopicDescriptors);
    // The group is taken once: a topic that opens another reader writes the
    // shared selector, and this screen's mode buttons must go on listing its
    // own groups when it comes back.
    base_ = traits_.selector ? *traits_.selector : traits_.fixedGroup;
    scroll().screenBusy() = false;
    // With mode buttons no list is built here; the first one comes from chooseMode.
    if (traits_.modeButtons > 0)
        hideEmptyModes();
    else
        buildList(base_);
    if (traits_.titleLabel) {
        // Group numbers count from 1 and the title list from 0: group 4 has its title at index 3.
        const int line = base_ - 1;
        if (line < 0 || line >= int(state.groupTitleList.size()))
            throw platform::Error(platform::ErrorKind::General, "No title for topic group " + std::to_string(base_) +
                                                                    " in data2\\ram00512");
        setTitle(QStringLiteral("Label3"), state.groupTitleList[std::size_t(line)]);
    }
}

void TopicReader::closeFiles() {
    // Only the two record files need closing; the indexes are texts held in memory.
    store_.close();
    titles_.close();
}

void TopicReader::hideEmptyModes() {
    for (int tag = 1; tag <= traits_.modeButtons; ++tag) {
        auto* mr = findChild<platform::Picture*>(QStringLiteral("mr%1").arg(tag));
        if (!mr) continue;
        // The modes are neighbouring groups: with base 4, md1 to md3 stand for groups 4, 5 and 6.
        const int g = base_ + tag - 1;
        const bool empty = discField(groupIndex_, kTopicGroupIndex, kGroupIndexWidth, g, 1) == 0 &&
                           discField(groupIndex_, kTopicGroupIndex, kGroupIndexWidth, g, 2) == 0;
        if (!empty) continue;
        platform::control<platform::Picture>(this, QStringLiteral("md%1").arg(tag))->hide();
        mr->hide();
    }
}

// ---- the list ----

void TopicReader::chooseMode(int tag) {
    auto* button = platform::control<platform::Picture>(this, QStringLiteral("md%1").arg(tag));
    // A second click on the lit button keeps the list and its scroll position as they are.
    if (activeMode_ == button) return;
    if (activeMode_) activeMode_->clear();
    activeMode_ = button;
    const auto* lit = platform::control<platform::Picture>(this, QStringLiteral("Image1"));
    // The source rect is the button's place within Image1, so the part copied is the one lying at
    // the button. Clearing the former button above takes its lit copy away again.
    button->copyRect(QRect(QPoint(0, 0), button->size()), *lit, QRect(button->pos() - lit->pos(), button->size()));
    button->repaint();
    buildList(base_ + tag - 1);
}

std::string TopicReader::title(int n) const { return content::readRecord(titleIndex_, titles_, n); }

int TopicReader::descriptorField(int n, int k) const {
    return discField(descriptors_, kTopicDescriptors, kDescriptorWidth, n, k);
}

void TopicReader::buildList(int g) {
    const int first = discField(groupIndex_, kTopicGroupIndex, kGroupIndexWidth, g, 1);
    const int last = discField(groupIndex_, kTopicGroupIndex, kGroupIndexWidth, g, 2);
    std::vector<TopicEntry> entries;
    // Two zeros mark an empty group, so a group cannot consist of the member at position 0 alone.
    if (first != 0 || last != 0) {
        // A group that reaches past the member list is a fault of the disc,
        // told before anything of the list changes.
        if (first < 0 || last >= content::recordCount(members_, kMemberWidth))
            throw platform::Error(platform::ErrorKind::Conversion,
                                  "Topic group " + std::to_string(g) + " of " + kTopicGroupIndex +
                                      " lies outside " + kGroupMemberList);
        for (int p = first; p <= last; ++p) {
            // Positions in the group index count from 0 but records from 1, hence p + 1: first 3
            // and last 5 give records 4, 5 and 6, three topics.
            const int n = discField(members_, kGroupMemberList, kMemberWidth, p + 1, 1);
            entries.push_back({title(n), n});
        }
    }
    // Members change only now, after all titles have been read, so a failed read leaves the former
    // list standing.
    group_ = g;
    topics_ = std::move(entries);
    blankWindow();
    // Must come before refillTopics, which asks the scroll controller for topicTop.
    scroll().topicsBuilt(int(topics_.size()));
    refillTopics();
    if (first == 0 && last == 0) {
        coverArrows(true);
        return;
    }
    // Three topics fit the three labels and need no arrows; from the fourth on the arrows are
    // uncovered.
    coverArrows(topics_.size() < 4);
    // Needed for screens such as Tform51, whose refill leaves the narration running: scrolling the
    // list keeps the voice, a new group ends it.
    if (barVisible()) stopNarration();
}

void TopicReader::refillTopics() {
    labels_->fill(topics_, scroll().topicTop());
    // Taken before the store is cleared, so that an empty store is not cleared and blanked again
    // without need.
    const bool hadText = view().lineCount() > 0;
    const bool clearStore = traits_.refillClearsStore && hadText;
    if (clearStore) {
        view().clear();
        scroll().textLoaded(0);
    }
    if (clearStore || traits_.refillAlwaysBlanks) blankWindow();
    if (traits_.refillStopsNarration && barVisible()) stopNarration();
}

void TopicReader::coverArrows(bool cover) {
    if (!traits_.arrowCover) return;
    auto* cover_ = platform::control<platform::Picture>(this, QStringLiteral("Imgee2"));
    // In front, the cover both hides the arrows and takes the clicks meant for them.
    if (cover)
        cover_->bringToFront();
    else
        cover_->sendToBack();
    covered_ = cover;
}

// ---- a topic ----

void TopicReader::topicClick(platform::Label& label, int n) {
    bool& busy = scroll().screenBusy();
    if (traits_.clickChecksBusy) {
        if (busy) return;
        busy = true;
    }
    // Releases the flag on each way out: the early returns, the normal end and an error thrown
    // while reading.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{busy};
    labels_->select(&label);
    if (traits_.clickBlanksFirst) {
        view().clear();
        blankWindow();
    }
    const int kind = descriptorField(n, 2);
    // Such a screen marks the label red but opens nothing for a topic of another kind, and the
    // text already loaded stays.
    if (traits_.ownTextOnly && kind != 0) return;
    const int target = descriptorField(n, 3);
    view().clear();
    // The scroll controller has to learn that the store is empty, or its line position would still
    // belong to the old text.
    scroll().textLoaded(0);
    if (kind != 0 && barVisible()) stopNarration();
    if (kind == 0) {
        showText(store_.text(n));
        // Without a player or a file for this topic, a bar still showing belongs to the text
        // before and is closed.
        const std::string file = content::narrationFileName(n);
        if (state.sharedPlayer && platform::discFileExists(file))
            narration()->openNow(file);
        else if (barVisible())
            stopNarration();
        return;
    }
    openTopicKind(kind, target, this);
}

void TopicReader::blankWindow() {
    platform::Label& window = view().label();
    window.clearSurface();
    window.setCaption(QString());
    window.repaint();
}

// isHidden asks about the panel's own state, so the answer holds even while the whole screen is
// not visible.
bool TopicReader::barVisible() { return narration() && !narration()->panel()->isHidden(); }

void TopicReader::stopNarration() {
    narration()->closeAndHide();
    platform::control<platform::Picture>(this, QStringLiteral("m1"))->repaint();
}

// ---- life cycle ----

void TopicReader::onDeactivate() {
    stopBannerTimers();
    // Used without a null test, because readerTraits gives each of these readers a narration bar.
    // A reader with NarrationUse::None would need a test here and in topicClick.
    narration()->stop();
    if (traits_.coverStopsNarration && barVisible()) stopNarration();
}

bool TopicReader::onCloseRequest() {
    // A screen with refusesClose, here Tform51, ignores the request and is left through exit() by
    // its button.
    if (!traits_.refusesClose) exit();
    return true;
}

// ---- the family ----

namespace {

ReaderTraits readerTraits(std::string_view window, std::span<const platform::ControlSpec> controls, bool ownNarration) {
    return {.window = window, .controls = controls,
            .narration = ownNarration ? NarrationUse::Screen : NarrationUse::Text};
}

std::vector<BannerUse> banner(Channel channel) {
    return {{channel, QStringLiteral("PAN"), QStringLiteral("PANN")}};
}

}  // namespace

// Three modes starting at groupSelector. Label3 carries the title of the base group and does not
// change with the mode.
Tform26::Tform26()
    : TopicReader(QStringLiteral("Tform26"),
                  {.reader = readerTraits("form26", form26Controls(), false),
                   .modeButtons = 3,
                   .selector = &state.groupSelector,
                   .titleLabel = true,
                   .normal = QColor::fromRgb(kNavy),
                   .banners = banner(Channel::Short),
                   .arrowCover = true}) {}

// Scrolling the topics blanks the window but leaves the text in the line store.
Tform19::Tform19()
    : TopicReader(QStringLiteral("Tform19"),
                  {.reader = readerTraits("form19", form19Controls(), true),
                   .fixedGroup = 5,
                   .normal = QColor::fromRgb(kYellow),
                   .banners = banner(Channel::Title),
                   .screenNarration = "data3\\dat640.dat",
                   .clickBlanksFirst = true,
                   .refillClearsStore = false,
                   .refillAlwaysBlanks = true}) {}

Tform20::Tform20()
    : TopicReader(QStringLiteral("Tform20"),
                  {.reader = readerTraits("form20", form20Controls(), true),
                   .fixedGroup = 10,
                   .normal = QColor::fromRgb(kYellow),
                   .banners = banner(Channel::Title),
                   .screenNarration = "data3\\dat644.dat",
                   .clickBlanksFirst = true,
                   .refillAlwaysBlanks = true,
                   .overflowCheck = false,
                   .clickChecksBusy = true}) {}

// One group, taken from listSelector, so the list is there as soon as the screen loads.
Tform47::Tform47()
    : TopicReader(QStringLiteral("Tform47"),
                  {.reader = readerTraits("form47", form47Controls(), false),
                   .selector = &state.listSelector,
                   .titleLabel = true,
                   .normal = QColor::fromRgb(kNavy),
                   .banners = banner(Channel::Short),
                   .arrowCover = true}) {}

// The two modes are kForm51Groups and the group after it. Covering the screen stops its narration
// but leaves the bar in place.
Tform51::Tform51()
    : TopicReader(QStringLiteral("Tform51"),
                  {.reader = readerTraits("form51", form51Controls(), true),
                   .modeButtons = 2,
                   .fixedGroup = kForm51Groups,
                   .normal = QColor::fromRgb(kNavy),
                   .banners = banner(Channel::Title),
                   .screenNarration = "data3\\dat658.dat",
                   .refillClearsStore = false,
                   .refillAlwaysBlanks = true,
                   .refillStopsNarration = false,
                   .overflowCheck = false,
                   .clickChecksBusy = true,
                   .ownTextOnly = true,
                   .coverStopsNarration = false,
                   .refusesClose = true,
                   .stripRestTop = 1100}) {}

}  // namespace readers
