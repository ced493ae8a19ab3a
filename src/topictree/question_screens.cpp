// The flat question list and the question book.
#include "topictree/screens.h"

#include "topictree/art.h"
#include "topictree/layouts.h"
#include "topictree/question_list.h"
#include "topictree/wrap.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "content/lists.h"
#include "effects/service.h"
#include "platform/error.h"
#include "platform/glyph_text.h"
#include "skin/art.h"
#include "skin/skin.h"

namespace topictree {

namespace {

using platform::ControlCore;
using platform::MouseInfo;

// Tform35's ranges of the question store, records counted from 1.
struct QuestionRange {
    // Both ends belong to the range, so 120 to 141 gives 22 questions and 142 to 159 gives 18. The
    // selector is compared with shared::state.treeSelector.
    int selector;
    int first, last;
    int titleLine;
};
constexpr QuestionRange kRanges[] = {{1, 120, 141, 313}, {2, 142, 159, 309}};

// The hook may be unset; then there is nothing to stop and the call does nothing.
void stopExitAnimation() {
    if (auto& stop = shared::screenHooks().stopExitAnimation) stop();
}

// The effects service is shared by the screens, so the frames are set just when the first one is
// still null, and a later screen finds them in place.
void ensureExitFrames() {
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

// Moving over the button starts its animation, and moving over the background m1 stops it, which
// is how the pointer's leaving is noticed. The screen therefore needs a picture named m1 as well
// as the button.
void bindExitButton(platform::Screen* screen, const QString& name, std::function<void()> exit) {
    auto* button = platform::control<platform::Picture>(screen, name);
    auto* core = platform::controlOf(button);
    core->setOnClick([exit = std::move(exit)](ControlCore&) { exit(); });
    core->setOnMouseMove(
        [button](ControlCore&, const MouseInfo&) { effects::service().exitAnimation.start(button); });
    platform::controlOf(platform::control<platform::Picture>(screen, QStringLiteral("m1")))
        ->setOnMouseMove([](ControlCore&, const MouseInfo&) { effects::service().exitAnimation.stop(); });
}

}  // namespace

// ---- Tform35 ----

Tform35::Tform35() : platform::Screen(QStringLiteral("Tform35")) {
    resize(640, 480);
    controls_ = platform::buildControls(this, form35Controls());
    skin::dress(this, form35Controls());
    // The rectangle repeats that of ls2 in kForm35. If the list is moved or resized there, this
    // copy has to follow, or the decoration no longer fits it.
    art::decorateBackground(platform::control<platform::Picture>(this, QStringLiteral("m1")), className(),
                            [](QImage drawn) { return art::decorate(std::move(drawn), {}, {{12, 174, 613, 231}}); });
    list_ = platform::control<platform::ListBox>(this, QStringLiteral("ls2"));
    wireQuestionList(list_, [this] { openQuestion(); }, [this] { exit(); });
    bindExitButton(this, QStringLiteral("m6"), [this] { exit(); });
    setHandlesKeys(true);
    setExitControl(QStringLiteral("m6"));
    ensureExitFrames();
}

void Tform35::onCreate() {
    const QuestionRange* range = nullptr;
    for (const auto& r : kRanges)
        if (r.selector == shared::state.treeSelector) range = &r;
    // The ids are shared with the question book and may still hold an earlier list, so they are
    // emptied before the selector is judged. An unknown selector thus leaves no ids behind.
    auto& ids = questionIds();
    ids.clear();
    // Another selector lists nothing, and nothing is read for it.
    if (!range) return;
    openQuestionStores();
    platform::control<platform::Label>(this, QStringLiteral("Label4"))
        ->setGlyphCaption(titleLine(range->titleLine));
    std::vector<std::string> titles;
    // Records count from 1 in the table but from 0 in the store: record 120 is stored as id 119 in
    // row 0. Ids and titles are added in step, so a row number in the list is also the index into
    // questionIds(), which loadQuestion relies on.
    for (int record = range->first; record <= range->last; ++record) {
        ids.push_back(record - 1);
        titles.push_back(questionStore().title(record - 1));
    }
    list_->setItems(std::move(titles));
}

void Tform35::onShow() {
    shared::placeScreen(this);
    list_->setFocus();
}

void Tform35::onActivate() { list_->setFocus(); }

void Tform35::onKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) openQuestion();
}

// A close request takes the same way out as the exit button and Escape, so the question stores are
// closed whichever is used.
bool Tform35::onCloseRequest() {
    exit();
    return true;
}

// The 2 makes Tform36::openingList look for its list on Tform35; with 1 it would look on Tform34.
void Tform35::openQuestion() { openQuestionBook(this, list_, 2); }

void Tform35::exit() {
    closeQuestionStores();
    stopExitAnimation();
    release();
}

// ---- Tform36 ----

Tform36::Tform36() : platform::Screen(QStringLiteral("Tform36")) {
    resize(640, 480);
    controls_ = platform::buildControls(this, form36Controls());
    skin::dress(this, form36Controls());
    auto picture = [this](const char* name) { return platform::control<platform::Picture>(this, name); };
    // Each tab and its chosen look, drawn from the tab label's caption.
    struct TabParts {
        const char* label;
        const char* look;
    };
    std::vector<std::pair<platform::Picture*, art::TabMark>> tabs;
    // The pairs stand in answer order, and the look's own geometry marks the whole tab. The
    // label's rectangle is smaller, 94 by 35 against 135 by 51 for the first answer, and serves
    // for the mouse.
    for (const TabParts t : {TabParts{"Label2", "m5"}, TabParts{"Label1", "m4"}, TabParts{"Label3", "m6"}}) {
        const platform::ControlSpec* spec = platform::controlOf(controls_.value(QString::fromLatin1(t.label)))->spec();
        platform::Picture* look = picture(t.look);
        tabs.push_back({look, {look->geometry(), QString::fromUtf8(spec->arabicCaption)}});
    }
    auto* m1 = picture("m1");
    std::vector<art::TabMark> marks;
    for (const auto& [look, mark] : tabs) marks.push_back(mark);
    // The arrow rectangles repeat those of Label6 and Label7 in kForm36, and the three larger ones
    // those of Me1, me2 and me3. A change in the table has to be made here too.
    art::decorateBackground(m1, className(), [&marks](QImage drawn) {
        return art::decorateTabs(
            art::decorate(std::move(drawn),
                          {{{510, 10, 36, 33}, art::Direction::Up}, {{472, 9, 38, 33}, art::Direction::Down}},
                          {{21, 48, 586, 78}, {291, 167, 328, 123}, {18, 310, 351, 154}}),
            marks);
    });
    // Each chosen look is cut from the finished background, so this must come after
    // decorateBackground. Raised at the same place, it then fits its surroundings; cut earlier, it
    // would lack the decoration drawn there.
    for (const auto& [look, mark] : tabs) look->setPicture(art::chosenTab(m1->picture().copy(mark.rect), mark.caption));
    picture("m2")->setPicture(art::restingArrow({15, 15}, art::Direction::Up));
    picture("m3")->setPicture(art::restingArrow({15, 15}, art::Direction::Down));
    picture("mup")->setPicture(art::pressedArrow({31, 31}, art::Direction::Up));
    picture("mdn")->setPicture(art::pressedArrow({31, 31}, art::Direction::Down));
    for (const char* name : {"Me1", "me2", "me3"}) {
        auto* memo = platform::control<platform::Memo>(this, name);
        memo->setReadOnly(true);
        memo->setWordWrap(false);
        memo->setAlignment(Qt::AlignRight);
    }
    // Me1 is left out because loadQuestion switches its scroll bars each time it fills it.
    for (const char* name : {"me2", "me3"})
        platform::control<platform::Memo>(this, name)->setScrollBars(platform::Memo::ScrollBars::Vertical);
    bindControls();
    setHandlesKeys(true);
    setExitControl(QStringLiteral("m8"));
    ensureExitFrames();
}

void Tform36::bindControls() {
    auto core = [this](const char* name) { return platform::controlOf(controls_.value(QString::fromLatin1(name))); };
    bindExitButton(this, QStringLiteral("m8"), [this] { exit(); });
    struct TabParts {
        const char* label;
        const char* look;
    };
    for (const TabParts t : {TabParts{"Label2", "m5"}, TabParts{"Label1", "m4"}, TabParts{"Label3", "m6"}}) {
        auto* label = core(t.label);
        label->setOnClick([this](ControlCore& sender) { selectTab(sender.tag()); });
        label->setOnMouseMove([](ControlCore& sender, const MouseInfo&) { sender.bringToFront(); });
        // The chosen tab's look lies over its label; the pointer over it
        // gives the label back, so the tab can be clicked again.
        core(t.look)->setOnMouseMove([label](ControlCore&, const MouseInfo&) { label->bringToFront(); });
    }
    core("m2")->setOnClick([this](ControlCore&) { bookUp(); });
    core("m3")->setOnClick([this](ControlCore&) { bookDown(); });
    core("Label6")->setOnClick([this](ControlCore&) { questionUp(); });
    core("Label7")->setOnClick([this](ControlCore&) { questionDown(); });
    // The pressed looks rest behind the background, so raising one shows it and sending it back
    // hides it. Press and release both test for the left button, so releasing another button does
    // not end the pressed look early.
    for (const TabParts a : {TabParts{"Label6", "mup"}, TabParts{"Label7", "mdn"}}) {
        ControlCore* look = core(a.look);
        core(a.label)->setOnMouseDown([look](ControlCore&, const MouseInfo& m) {
            if (m.button == Qt::LeftButton) look->bringToFront();
        });
        core(a.label)->setOnMouseUp([look](ControlCore&, const MouseInfo& m) {
            if (m.button == Qt::LeftButton) look->sendToBack();
        });
    }
    for (const char* memo : {"me2", "me3"})
        core(memo)->setOnKeyDown([this](ControlCore&, platform::KeyInfo& key) {
            if (key.key != Qt::Key_Escape) return;
            key.cancel = true;
            exit();
        });
}

// The book keeps no titles of its own but reads them from the list that opened it, so that screen
// has to stay open as long as the book is in use. A closed opener raises an error instead of
// giving null, which lets the callers use the result unchecked.
platform::ListBox* Tform36::openingList() const {
    const QString opener = shared::state.itemSelector == 1 ? QStringLiteral("Tform34") : QStringLiteral("Tform35");
    platform::Screen* screen = shared::screenSlot(opener).data();
    if (!screen || screen->isReleased())
        throw platform::Error(platform::ErrorKind::General,
                              "The question list " + opener.toStdString() + " that opened the question book is closed");
    return platform::control<platform::ListBox>(screen, QStringLiteral("ls2"));
}

// The starting question is the entry selected in the opener; openQuestionBook has already refused
// a list without one. The looks go behind the background so that no tab or arrow appears pressed.
// Tab 0 means none is chosen yet, so at first the title stands alone.
void Tform36::onCreate() {
    questionIndex_ = openingList()->itemIndex();
    for (const char* look : {"m4", "m5", "m6", "mup", "mdn"})
        platform::controlOf(controls_.value(QString::fromLatin1(look)))->sendToBack();
    for (const char* tab : {"Label1", "Label2", "Label3"})
        platform::control<platform::Label>(this, tab)->setTransparent(true);
    currentTab_ = 0;
}

void Tform36::onShow() { shared::placeScreen(this); }

// The question is loaded on activation, not in onCreate. Coming back to the book therefore reads
// it again, and a chosen tab returns to its last citation, because loadQuestion calls selectTab.
void Tform36::onActivate() {
    loadQuestion();
    platform::control<platform::Picture>(this, QStringLiteral("m1"))->update();
}

bool Tform36::onCloseRequest() {
    exit();
    return true;
}

void Tform36::loadQuestion() {
    auto memo = [this](const char* name) { return platform::control<platform::Memo>(this, name); };
    platform::Memo* title = memo("Me1");
    title->setScrollBars(platform::Memo::ScrollBars::Both);
    title->clear();
    memo("me2")->clear();
    memo("me3")->clear();
    platform::ListBox* list = openingList();
    const std::string& text = list->item(questionIndex_);
    auto* measure = platform::control<platform::ListBox>(this, QStringLiteral("lcap1"));
    const QFont font = measure->font();
    // The width comes from lcap1, 442 pixels, not from Me1, which is 586 wide. Both have the same
    // font, so the measured lines fit Me1 with 144 pixels left over for its border and scroll bar.
    title->setLines(wrapTitle(text, measure->width(),
                              [&font](std::string_view glyphs) { return platform::glyphTextAdvance(font, glyphs); }));
    const auto& ids = questionIds();
    if (questionIndex_ < 0 || std::size_t(questionIndex_) >= ids.size())
        throw platform::Error(platform::ErrorKind::General,
                              "The question list holds no question " + std::to_string(questionIndex_ + 1));
    answers_ = questionStore().answers(ids[std::size_t(questionIndex_)]);
    // A chosen tab stays chosen when the reader steps to another question, and its answer is
    // filled in anew. With tab 0 the answer and source memos stay empty.
    if (currentTab_ >= 1 && currentTab_ <= 3) selectTab(currentTab_);
    title->setScrollBars(platform::Memo::ScrollBars::Vertical);
}

// The looks are listed in answer order, so tab 2 raises m4, the top tab, and sends m5 and m6
// behind the background. At most one look is in front afterwards.
void Tform36::setTabLook(int tab) {
    constexpr const char* kLooks[] = {"m5", "m4", "m6"};
    for (int t = 1; t <= 3; ++t) {
        ControlCore* look = platform::controlOf(controls_.value(QString::fromLatin1(kLooks[t - 1])));
        if (t == tab)
            look->bringToFront();
        else
            look->sendToBack();
    }
}

void Tform36::selectTab(int tab) {
    if (tab < 1 || tab > 3) return;
    setTabLook(tab);
    currentTab_ = tab;
    const Answer& answer = answers_[std::size_t(tab - 1)];
    currentCount_ = int(answer.references.size());
    auto* bookUpArrow = platform::control<platform::Picture>(this, QStringLiteral("m2"));
    auto* bookDownArrow = platform::control<platform::Picture>(this, QStringLiteral("m3"));
    auto* source = platform::control<platform::Memo>(this, QStringLiteral("me3"));
    auto* heading = platform::control<platform::Label>(this, QStringLiteral("lan"));
    // Both arrows are hidden first, so the early returns below leave none on show for an answer
    // without a source to step through.
    bookUpArrow->setVisible(false);
    bookDownArrow->setVisible(false);
    if (answer.absent()) {
        platform::control<platform::Memo>(this, QStringLiteral("me2"))->clear();
        source->clear();
        heading->setGlyphCaption({});
        return;
    }
    platform::control<platform::Memo>(this, QStringLiteral("me2"))->setText(answer.text);
    // Citations are numbered from 1 and shown from the last one back. With three, the third
    // appears first with only the down arrow m3; bookDown then shows the second with both arrows,
    // and the first with only the up arrow m2.
    currentReference_ = currentCount_;
    if (currentCount_ == 0) {
        // An answer that cites nothing has no source to show.
        source->clear();
        heading->setGlyphCaption({});
        return;
    }
    showReference();
    bookDownArrow->setVisible(currentCount_ >= 2);
}

void Tform36::showReference() {
    if (currentTab_ < 1 || currentTab_ > 3) return;
    const auto& references = answers_[std::size_t(currentTab_ - 1)].references;
    if (currentReference_ < 1 || currentReference_ > int(references.size())) return;
    const Reference& reference = references[std::size_t(currentReference_ - 1)];
    std::string text;
    try {
        text = sourceStore().text(reference);
    } catch (const platform::Error& e) {
        // Say which question cites what cannot be found.
        throw platform::Error(e.kind(), std::string(kQuestionRecords) + ", question " +
                                            std::to_string(questionIds().at(std::size_t(questionIndex_)) + 1) +
                                            ", answer " + std::to_string(currentTab_) + ": " + e.what());
    }
    const std::string heading = titleLine(bookNameLine(reference.book)) + " " + titleLine(tabSuffixLine(currentTab_));
    platform::control<platform::Label>(this, QStringLiteral("lan"))->setGlyphCaption(heading);
    // The heading is put above the source text in the memo itself, while the hidden label lan
    // holds the heading alone.
    platform::control<platform::Memo>(this, QStringLiteral("me3"))->setText(heading + "\r\n" + text);
}

// Down means towards citation 1. After a step down there is always a higher citation to return to,
// so m2 can be shown without a test, while m3 goes as soon as 1 is reached.
void Tform36::bookDown() {
    if (currentReference_ <= 1) return;
    --currentReference_;
    showReference();
    if (currentReference_ == 1) platform::control<platform::Picture>(this, QStringLiteral("m3"))->setVisible(false);
    platform::control<platform::Picture>(this, QStringLiteral("m2"))->setVisible(true);
}

// The mirror of bookDown: m3 is shown after each step, and m2 goes once the last citation is
// reached.
void Tform36::bookUp() {
    if (currentReference_ >= currentCount_) return;
    ++currentReference_;
    showReference();
    platform::control<platform::Picture>(this, QStringLiteral("m3"))->setVisible(true);
    if (currentReference_ == currentCount_)
        platform::control<platform::Picture>(this, QStringLiteral("m2"))->setVisible(false);
}

// Stepping moves the book's own index alone; the selection in the opener's list stays where it
// was.
void Tform36::questionUp() {
    if (questionIndex_ <= 0) return;
    --questionIndex_;
    loadQuestion();
}

void Tform36::questionDown() {
    // The limit is the opener's current count, so with 22 entries the index stops at 21.
    if (questionIndex_ >= openingList()->count() - 1) return;
    ++questionIndex_;
    loadQuestion();
}

// The question stores are left open, because the list underneath still needs them to open another
// entry; Tform35::exit closes them.
void Tform36::exit() {
    stopExitAnimation();
    release();
}

}  // namespace topictree
