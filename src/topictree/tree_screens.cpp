// The two browsers: what each adds to the configured pattern.
#include "topictree/screens.h"

#include "topictree/art.h"
#include "topictree/layouts.h"
#include "topictree/question_list.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "content/lists.h"
#include "effects/service.h"
#include "platform/error.h"
#include "platform/screen_stack.h"
#include "skin/skin.h"
#include "textview/line_store.h"

namespace topictree {

namespace {

using platform::ControlCore;
using platform::MouseInfo;

constexpr int kTextWindowLines = 6;
// One line less than the window, so a full page step keeps one line of the previous page in view.
constexpr int kPageLines = 5;
constexpr int kStoreTop = 2000;
constexpr std::size_t kMaxListedQuestions = 101;
constexpr int kGroupWidth = 16;
constexpr int kMemberWidth = 8;

const TreeFiles kTextTrees[] = {
    {.selector = 1, .index = "data2\\ram0019", .titles = "data2\\ram0020", .texts = "data2\\ram0021",
     .titleLine = 203},
    {.selector = 2, .index = "data2\\ram0022", .titles = "data2\\ram0023", .texts = "data2\\ram0024",
     .titleLine = 204},
};

// All three trees draw on the same question store. sectionOffset moves a tree's own question
// number, counted from 1, to a 0-based store record: question 1 is record 159 in tree 1, 0 in tree
// 2 and 923 in tree 3.
const TreeFiles kQuestionTrees[] = {
    {.selector = 1, .index = "data2\\ram0033", .titles = "data2\\ram0034", .groupIndex = "data2\\ram0031",
     .groupMembers = "data2\\ram0032", .sectionOffset = 159, .titleLine = 310},
    {.selector = 2, .index = "data2\\ram0029", .titles = "data2\\ram0030", .groupIndex = "data2\\ram0027",
     .groupMembers = "data2\\ram0028", .sectionOffset = 0, .titleLine = 311},
    {.selector = 3, .index = "data2\\ram0037", .titles = "data2\\ram0038", .groupIndex = "data2\\ram0035",
     .groupMembers = "data2\\ram0036", .sectionOffset = 923, .titleLine = 312},
};

// The viewport size equals the frame painted in the Tform33 constructor, 639 - 40 = 599 wide and
// 165 high; change the two together. The same holds for Tform34 with 600 by 167.
const BrowserTraits kTextBrowser{.controls = form33Controls(),
                                 .format = &kTextTreeFormat,
                                 .trees = kTextTrees,
                                 .viewportWidth = 639 - 40,
                                 .viewportHeight = 165,
                                 .rowGap = 3,
                                 .rowFirstTop = 5,
                                 .iconGap = 131,
                                 .clearCaptionForColumn1 = true};

const BrowserTraits kQuestionBrowser{.controls = form34Controls(),
                                     .format = &kQuestionTreeFormat,
                                     .trees = kQuestionTrees,
                                     .viewportWidth = 640 - 40,
                                     .viewportHeight = 167,
                                     .rowGap = 5,
                                     .rowFirstTop = 10,
                                     .iconGap = 130,
                                     .clearCaptionForColumn1 = false};

constexpr const char* kTree1Narration = "data3\\dat666.dat";
constexpr const char* kTree2Narration = "data3\\dat706.dat";

// Paints the arrows under the transparent arrow buttons and frames the
// viewport, unless the disc brings a background of its own.
void decorateBackground(platform::Screen* screen, const std::vector<art::ArrowMark>& arrows,
                        const std::vector<QRect>& frames) {
    art::decorateBackground(platform::control<platform::Picture>(screen, QStringLiteral("m1")), screen->className(),
                            [&](QImage drawn) { return art::decorate(std::move(drawn), arrows, frames); });
}

// Both constructors copy these two strip arrows and append their own to the copy.
const std::vector<art::ArrowMark> kStripArrows = {{{0, 168, 22, 36}, art::Direction::Left},
                                                  {{616, 169, 24, 36}, art::Direction::Right}};

}  // namespace

// ---- Tform33 ----

Tform33::Tform33()
    : TopicBrowser(QStringLiteral("Tform33"), kTextBrowser), poll_([this] {
          // The poll repeats the whole activation, but only while this screen is the active one,
          // so that it does not restart narration and redraw beneath another screen.
          if (platform::screenStack().activeScreen() == this) onActivate();
      }) {
    std::vector<art::ArrowMark> arrows = kStripArrows;
    arrows.push_back({{348, 285, 28, 30}, art::Direction::Up});
    arrows.push_back({{348, 435, 28, 28}, art::Direction::Down});
    arrows.push_back({{354, 317, 14, 54}, art::Direction::Up});
    arrows.push_back({{353, 372, 14, 61}, art::Direction::Down});
    decorateBackground(this, arrows, {{20, 100, 599, 165}});
    view_ = std::make_unique<textview::TextView>(this, "form33");
    // This window draws its text smaller than the readers' windows.
    view_->label().setFont(QStringLiteral("Varo01 Zedad"), 20);
    // The view gets the first line to show through this callback, so topLine_ has to be up to date
    // before redraw() is called.
    view_->bindTrigger([this] { return topLine_; });
    view_->store().setReadOnly(true);
    bar_ = std::make_unique<media::NarrationBar>(this, QString::fromLatin1(kForm33NarrationPanel));
    skin::styleSeekBar(bar_->seekBar());
    bindTextControls();
}

Tform33::~Tform33() = default;

void Tform33::bindTextControls() {
    auto core = [this](const char* name) { return platform::controlOf(controls_.value(QString::fromLatin1(name))); };
    auto* m4 = platform::control<platform::Picture>(this, QStringLiteral("m4"));
    auto* m5 = platform::control<platform::Picture>(this, QStringLiteral("m5"));
    m4->setPicture(art::pressedArrow(m4->size(), art::Direction::Up));
    m5->setPicture(art::pressedArrow(m5->size(), art::Direction::Down));
    struct LineArrow {
        const char* name;
        platform::Picture* pressed;
        int code;
    };
    // The handlers outlive the loop, so each captures its own copy of the entry. Codes 21 and 22
    // are the ones repeatStep() turns into lineUp() and lineDown().
    for (const LineArrow a : {LineArrow{"lupmts", m4, 21}, LineArrow{"ldnmts", m5, 22}}) {
        core(a.name)->setOnMouseDown([this, a](ControlCore&, const MouseInfo& m) {
            if (m.button != Qt::LeftButton) return;
            platform::controlOf(a.pressed)->bringToFront();
            holdArrow(a.code);
        });
        // Undoes what the press did: the pressed picture goes behind again and the repeat ends.
        // Both handlers ignore other buttons, so releasing the right button does not end a hold of
        // the left.
        core(a.name)->setOnMouseUp([this, a](ControlCore&, const MouseInfo& m) {
            if (m.button != Qt::LeftButton) return;
            platform::controlOf(a.pressed)->sendToBack();
            releaseArrow();
        });
    }
    // A click moves by a single line; the page buttons below have a click handler only and so do
    // not repeat while held.
    core("lupmts")->setOnClick([this](ControlCore&) { lineUp(); });
    core("ldnmts")->setOnClick([this](ControlCore&) { lineDown(); });
    core("lupmtp")->setOnClick([this](ControlCore&) { pageUp(); });
    core("ldnmtp")->setOnClick([this](ControlCore&) { pageDown(); });
    core("lmtn")->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hideOverlay(); });
    core("me3")->setOnKeyDown([this](ControlCore&, platform::KeyInfo& key) {
        if (key.key != Qt::Key_Escape) return;
        key.cancel = true;
        exit();
    });
}

void Tform33::onCreate() {
    // Tree 0 is tree 1, for every screen that reads the selector after.
    if (shared::state.treeSelector == 0) shared::state.treeSelector = 1;
    // The selector has to be settled before this choice, since any value other than 1 takes the
    // second tree's narration.
    bar_->setNarrationFile(shared::state.treeSelector == 1 ? kTree1Narration : kTree2Narration);
    // The pressed pictures start behind the arrows and come forward only while a button is held.
    platform::controlOf(controls_.value(QStringLiteral("m4")))->sendToBack();
    platform::controlOf(controls_.value(QStringLiteral("m5")))->sendToBack();
    // Only the y position changes. At 2000 the store lies far below the areas decorated in the
    // constructor, the lowest of which ends at 463.
    view_->store().move(view_->store().x(), kStoreTop);
    TopicBrowser::onCreate();
}

void Tform33::openFiles(const TreeFiles& files) {
    textRecords_.open(files.texts);
    // A failed open shows only through isOpen(), so the error that names the file is raised here,
    // before a topic can be read from it.
    if (!textRecords_.isOpen()) throw platform::Error::fileOpen(files.texts);
}

// Runs both when the screen becomes active and from the poll's callback, so every step added here
// must bear being repeated while the screen is already active.
void Tform33::onActivate() {
    poll_.clearMark();
    bar_->start();
    redraw();
    poll_.start();
}

// Stops both things onActivate() started, so neither goes on behind another screen.
void Tform33::onDeactivate() {
    bar_->stop();
    poll_.stop();
}

void Tform33::stopNarrationTimer() { bar_->stop(); }

// Repaints by firing the click of labmtn instead of drawing here, so callers change the scroll
// state first and then call this.
void Tform33::redraw() { platform::controlOf(controls_.value(QStringLiteral("labmtn")))->fireClick(); }

// The line count is known only after the view has loaded the text, and the scroll state must be
// reset before the redraw. A text of 20 lines gives a last top line of 14; one of 6 lines or fewer
// gives 0 and cannot scroll.
void Tform33::loadText(std::string_view text) {
    view_->load(text);
    lineCount_ = view_->lineCount();
    topLine_ = 0;
    maxTopLine_ = std::max(0, lineCount_ - kTextWindowLines);
    redraw();
}

// Goes through loadText() so that the scroll position and its limit are reset along with the text.
// It also runs whenever a column is shown, which drops the text of the topic chosen before.
void Tform33::clearTreeText() { loadText({}); }

// Titles are read when the tree loads, but a topic's text is read only now, so the record file has
// to stay open while the browser is in use.
void Tform33::topicChosen(int record) {
    const int offset = tree().field(record, kTextTreeFormat.textOffsetField);
    const int length = tree().field(record, kTextTreeFormat.textLengthField);
    loadText(content::readRecordAt(textRecords_, offset, length));
}

void Tform33::lineUp() {
    if (topLine_ - 1 < 0) return;
    --topLine_;
    redraw();
}

// Stops where the last line reaches the bottom of the window: with 20 lines, 13 moves to 14 and a
// further step does nothing, not even a redraw.
void Tform33::lineDown() {
    if (topLine_ + 1 > maxTopLine_) return;
    ++topLine_;
    redraw();
}

void Tform33::pageUp() {
    if (topLine_ == 0) return;
    topLine_ = std::max(0, topLine_ - kPageLines);
    redraw();
}

void Tform33::pageDown() {
    if (topLine_ == maxTopLine_) return;
    topLine_ += kPageLines;
    if (topLine_ > maxTopLine_) topLine_ = maxTopLine_ + 1;
    redraw();
}

void Tform33::repeatStep(int code) {
    if (code == 21) lineUp();
    if (code == 22) lineDown();
}

void Tform33::leave() {
    // Stopped before the exit, so the callback cannot activate the screen again while it is being
    // left.
    poll_.stop();
    shared::exitScreen(this);
}

// ---- Tform34 ----

Tform34::Tform34() : TopicBrowser(QStringLiteral("Tform34"), kQuestionBrowser) {
    std::vector<art::ArrowMark> arrows = kStripArrows;
    arrows.push_back({{608, 296, 25, 23}, art::Direction::Down});
    decorateBackground(this, arrows, {{20, 100, 600, 167}, {12, 283, 564, 180}});
    list_ = platform::control<platform::ListBox>(this, QStringLiteral("ls2"));
    wireQuestionList(list_, [this] { openQuestion(); }, [this] { exit(); });
    platform::controlOf(controls_.value(QStringLiteral("ldntrs")))->setOnClick([this](ControlCore&) {
        columnDown(1);
    });
}

void Tform34::onShow() {
    TopicBrowser::onShow();
    list_->setFocus();
}

// The keys are the list's: it takes the focus whenever the screen comes
// back, and Enter reaching the screen itself means the list's entry too.
void Tform34::onActivate() { list_->setFocus(); }

void Tform34::onKeyDown(int key, Qt::KeyboardModifiers) {
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) openQuestion();
}

// The group texts are held in memory and replaced at the next opening; closeFiles() closes only
// the shared question and source stores.
void Tform34::openFiles(const TreeFiles& files) {
    groupIndex_ = content::loadIndexText(files.groupIndex);
    groupMembers_ = content::loadIndexText(files.groupMembers);
    openQuestionStores();
}

// The visible list and questionIds() are emptied together and then filled in the same order, so
// entry i of the list always stands for ids[i]. Adding, skipping or sorting entries in one of them
// alone would open the wrong question.
void Tform34::topicChosen(int record) {
    list_->clear();
    auto& ids = questionIds();
    ids.clear();
    const int group = tree().field(record, kQuestionTreeFormat.groupField);
    // A topic without a question group leaves both lists empty.
    if (group <= 0) return;
    // Both ends belong to the group: 4 to 6 lists three questions, and a range from first to first
    // + 100 is the longest accepted. A last below first lists nothing.
    const int first = indexField(groupIndex_, files_->groupIndex, kGroupWidth, group, 1);
    const int last = indexField(groupIndex_, files_->groupIndex, kGroupWidth, group, 2);
    if (last >= first && std::size_t(last - first) + 1 > kMaxListedQuestions)
        throw platform::Error(platform::ErrorKind::General,
                              std::string(files_->groupIndex) + ", group " + std::to_string(group) + ": " +
                                  std::to_string(last - first + 1) + " questions, more than the " +
                                  std::to_string(kMaxListedQuestions) + " a list may hold");
    std::vector<std::string> titles;
    for (int e = first; e <= last; ++e) {
        // Positions in the group index count from 0 and member records from 1, so position 0 is
        // read from record 1.
        const int q = indexField(groupMembers_, files_->groupMembers, kMemberWidth, e + 1, 1);
        const int t = q + files_->sectionOffset - 1;
        ids.push_back(t);
        titles.push_back(questionStore().title(t));
    }
    list_->setItems(std::move(titles));
}

void Tform34::openQuestion() { openQuestionBook(this, list_, 1); }

void Tform34::leave() {
    // The hook is optional and is called only when set; the screen is released either way.
    if (auto& stop = shared::screenHooks().stopExitAnimation) stop();
    release();
}

}  // namespace topictree
