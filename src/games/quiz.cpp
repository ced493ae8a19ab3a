/*
 * Runs a quiz of three answers against a countdown. A question number is drawn from the bag and
 * its record put into the labels; a click on an answer or its ring, a skip or the end of the time
 * then settles it and leads to the next draw. An answer locks the quiz and swaps the countdown
 * timer for a pause timer, which moves on and unlocks, while a skip or a timeout moves on at once.
 * These paths share answerLocked_, and the ring pointers remember which rings have to be cleared.
 */
#include "games/quiz.h"

#include "content/text.h"
#include "effects/service.h"
#include "games/quiz_art.h"
#include "games/game_sound.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/art.h"
#include "skin/skin.h"

namespace games {

namespace {

using shared::state;

// The screen position that the top left corner of the look strips mm1 to mm4 stands for; copyLook
// subtracts it from a ring's position to find that ring's part of a strip.
constexpr QPoint kStripCorner{564, 116};
// Where hidden labels wait, below the visible area.
constexpr int kHiddenTop = 1000;
constexpr char kBlank = ' ';
constexpr char kOrdinalSeparator = char(189);
constexpr char kOrdinalLetter = 'R';
// Both lists are in tag order, so entry tag - 1 is the ring or answer of that tag, and a ring and
// its answer share an index.
const char* const kRingNames[] = {"l5", "l6", "l7"};
const char* const kAnswerNames[] = {"l10", "l11", "l12"};

// Drops the glyphs listed in the shared mark set. The cast matters because a plain char may be
// signed, and a code above 127 would then turn into a negative index.
std::string withoutMarks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!state.markGlyphSet.test(static_cast<unsigned char>(c))) out.push_back(c);
    return out;
}

int widthOf(const platform::Label& label, const std::string& glyphs) { return label.glyphTextWidth(glyphs); }

// Moves leading words of rest to the end of moved until rest fits the
// width; stops when no blank is left to split at.
void moveLeadingWords(const platform::Label& label, int width, std::string& rest, std::string& moved) {
    // The blank travels with its word, so each round shortens rest by at least one character and
    // the loop ends. A single word wider than the label stays whole.
    while (widthOf(label, rest) > width) {
        const auto blank = rest.find(kBlank);
        if (blank == std::string::npos) return;
        moved += rest.substr(0, blank + 1);
        rest.erase(0, blank + 1);
    }
}

// The moved words end with the blank they were split at; on a right-aligned
// line it would only push the words off the edge.
std::string trimmedLine(std::string line) {
    while (!line.empty() && line.back() == kBlank) line.pop_back();
    return line;
}

}  // namespace

// Breaks the text into at most two lines. The end of the string makes the first line and the words
// taken off its front the second: with room for two words, "A B C" gives "B C" and below it "A".
// The second line is not measured; hoverQuestion lays out a question that needs more lines.
std::string wrapQuizLabel(const std::string& glyphs, const platform::Label& label) {
    std::string rest = glyphs;
    std::string moved;
    moveLeadingWords(label, label.width(), rest, moved);
    if (moved.empty()) return rest;
    return rest + "\r\n" + trimmedLine(moved);
}

Tform37::Tform37() : platform::Screen(QStringLiteral("Tform37")) {
    resize(640, 496);
    controls_ = platform::buildControls(this, quizControls());
    skin::dress(this, quizControls());
    auto picture = [this](const char* name) { return platform::control<platform::Picture>(this, name); };
    const QString cls = className();
    const QImage background =
        gamePicture(cls, "m1", quizBackground(skin::picture(cls, quizControls(), QStringLiteral("m1"))));
    picture("m1")->setPicture(background);
    picture("Image1")->setPicture(gamePicture(cls, "Image1", quizNextButtonLook(background)));
    // The order ties each look to the strip that copyLook is asked for by name: mm1 hover, mm2
    // right, mm3 wrong, mm4 revealed.
    const RingLook looks[] = {RingLook::Hover, RingLook::Right, RingLook::Wrong, RingLook::Revealed};
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("mm%1").arg(i + 1);
        picture(name.toLatin1().constData())->setPicture(gamePicture(cls, name, quizLookStrip(looks[i], background)));
    }
    picture("Image4")->setPicture(gamePicture(cls, "Image4", quizTitlePicture(1)));
    picture("Image3")->setPicture(gamePicture(cls, "Image3", quizTitlePicture(2)));
    setHandlesKeys(true);
    setExitControl(QStringLiteral("out1"));

    timer1_.setInterval(1000);
    timer1_.setOnTick([this] { countdownTick(); });
    timer3_.setInterval(1000);
    timer3_.setOnTick([this] { pauseTick(); });
    timer7_.setInterval(50);
    // Stops itself on its first tick, so it only puts up the first question, shortly after
    // onCreate has drawn its number.
    timer7_.setOnTick([this] {
        timer7_.stop();
        showQuestion();
    });
    bindControls();
    // The exit animation belongs to the shared effects service, so frames that are already there
    // are kept.
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

Tform37::~Tform37() = default;

platform::Label* Tform37::label(const QString& name) const { return platform::control<platform::Label>(this, name); }

// Gives null for a tag outside 1 to 3. chooseAnswer relies on this both for the clicked tag and
// for the right answer read from a record.
platform::Picture* Tform37::ring(int tag) const {
    if (tag < 1 || tag > 3) return nullptr;
    return platform::control<platform::Picture>(this, QString::fromLatin1(kRingNames[tag - 1]));
}

void Tform37::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    auto core = [this](const QString& name) { return platform::controlOf(controls_.value(name)); };
    for (int tag = 1; tag <= 3; ++tag) {
        ControlCore* r = core(QString::fromLatin1(kRingNames[tag - 1]));
        r->setOnClick([this, tag](ControlCore&) { chooseAnswer(tag); });
        r->setOnMouseMove([this, tag](ControlCore&, const MouseInfo&) { hoverRing(tag); });
        ControlCore* a = core(QString::fromLatin1(kAnswerNames[tag - 1]));
        a->setOnClick([this, tag](ControlCore&) { chooseAnswer(tag); });
        a->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hideQuestionPopup(); });
    }
    core("l9")->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hoverQuestion(); });
    core("m1")->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hoverBackground(); });
    core("Label1")->setOnClick([this](ControlCore&) { nextQuestion(); });
    core("Label1")->setOnMouseMove([this](ControlCore&, const MouseInfo&) {
        platform::control<platform::Picture>(this, "Image1")->show();
    });
    auto* exitButton = platform::control<platform::Picture>(this, "out1");
    core("out1")->setOnClick([this](ControlCore&) { exit(); });
    core("out1")->setOnMouseMove(
        [exitButton](ControlCore&, const MouseInfo&) { effects::service().exitAnimation.start(exitButton); });
    core("Image4")->setOnMouseMove([](ControlCore&, const MouseInfo&) { effects::service().exitAnimation.stop(); });
}

// ---- life cycle ----

void Tform37::onCreate() {
    state.gameSoundsOn = true;
    setWindowTitle(QStringLiteral("selvora"));
    const int selector = state.itemSelector;
    platform::control<platform::Picture>(this, selector == 1 ? "Image4" : "Image3")->show();
    try {
        set_.load(quizSetFiles(selector));
    } catch (...) {
        // Without its questions the quiz does not open: the error is
        // reported and the games menu stays in front.
        set_.close();
        release();
        throw;
    }
    answerLocked_ = false;
    markedRightRing_ = ring(1);
    hideQuestionPopup();
    secondsPerQuestion_ = kSecondsPerQuestion;
    questionsShown_ = correctCount_ = wrongCount_ = questionOrdinal_ = 0;
    for (const char* name : {"l14", "l15", "l16"}) label(name)->setCaption(QStringLiteral("0"));
    // The bag is sized by the loaded set, so this has to follow the load and come before the first
    // draw.
    bag_ = NoRepeatBag(countFrom0(set_.questionCount()));
    drawQuestion();
    secondsLeft_ = secondsPerQuestion_;
    timer1_.start();
    timer7_.start();
}

void Tform37::onShow() { shared::placeScreen(this); }

bool Tform37::onCloseRequest() {
    exit();
    return true;
}

void Tform37::exit() {
    set_.close();
    timer1_.stop();
    timer3_.stop();
    timer7_.stop();
    // The games menu beneath has no narration of its own: a sound still
    // playing may finish.
    if (auto& stop = shared::screenHooks().stopExitAnimation) stop();
    release();
}

// ---- questions ----

void Tform37::drawQuestion() { currentQuestion_ = bag_.draw(); }

void Tform37::showSeconds() { label("l17")->setCaption(QString::number(secondsLeft_)); }

// The first label counts the questions settled so far. Callers raise questionsShown_ only
// afterwards, when they move on, so the current one is added here: the first answer shows 1 while
// the field is still 0.
void Tform37::showScores() {
    label("l14")->setCaption(QString::number(questionsShown_ + 1));
    label("l15")->setCaption(QString::number(correctCount_));
    label("l16")->setCaption(QString::number(wrongCount_));
}

void Tform37::showQuestion() {
    showSeconds();
    // A popup left up would show the question before this one.
    hideQuestionPopup();
    const QuizQuestion q = set_.question(currentQuestion_);
    // The ordinal counts from 0 and is shown from 1. It is added at the end of the string, the
    // part that wrapQuizLabel puts on the first line.
    std::string text = q.question;
    text += kBlank;
    text += kOrdinalSeparator;
    text += kBlank;
    text += content::toGlyphDigits(std::to_string(questionOrdinal_ + 1));
    text += kOrdinalLetter;
    text = withoutMarks(text);
    // l2 keeps the question unwrapped, because hoverQuestion needs the text without the line break
    // that l9 gets.
    label("l2")->setGlyphCaption(text);
    platform::Label* question = label("l9");
    question->setGlyphCaption(wrapQuizLabel(text, *question));
    for (int a = 0; a < 3; ++a) {
        platform::Label* answer = label(QString::fromLatin1(kAnswerNames[a]));
        answer->setGlyphCaption(wrapQuizLabel(withoutMarks(q.answers[a]), *answer));
    }
    platform::control<platform::Picture>(this, "m1")->update();
    rightAnswer_ = q.rightAnswer;
}

// The steps a skip and the end of the pause share: a new question with the
// next ordinal, which these moves never start again.
void Tform37::advanceAfterSkipOrPause() {
    drawQuestion();
    ++questionOrdinal_;
    ++questionsShown_;
    showQuestion();
}

void Tform37::countdownTick() {
    --secondsLeft_;
    showSeconds();
    if (secondsLeft_ == 5) playSound(4);
    if (secondsLeft_ == 0) playSound(5);
    // Zero stays up for a full second: the tick from 1 to 0 plays its sound and returns, and the
    // next one, reaching -1, ends the question.
    if (secondsLeft_ >= 0) return;
    // Time is up: the question counts as wrong.
    hideQuestionPopup();
    secondsLeft_ = secondsPerQuestion_;
    showSeconds();
    ++wrongCount_;
    showScores();
    drawQuestion();
    ++questionOrdinal_;
    if (questionOrdinal_ == kOrdinalRestart) questionOrdinal_ = 0;
    ++questionsShown_;
    showQuestion();
}

void Tform37::chooseAnswer(int tag) {
    if (answerLocked_) return;
    platform::Picture* chosen = ring(tag);
    if (!chosen) return;
    // Locked only after the ring is known to exist, since the pause timer that unlocks is started
    // further down. Until then further clicks, skips and ring hovers are ignored.
    answerLocked_ = true;
    if (hoveredRing_ && hoveredRing_ != chosen) hoveredRing_->clear();
    // Forgotten even when it is the chosen ring; otherwise hoverRing would take that ring for
    // still lit after the pause and not light it again.
    hoveredRing_ = nullptr;
    chosenRing_ = chosen;
    if (tag == rightAnswer_) {
        playSound(411);
        copyLook(chosen, QStringLiteral("mm2"));
        ++correctCount_;
    } else {
        playSound(421);
        copyLook(chosen, QStringLiteral("mm3"));
        // A record whose right answer is no ring reveals none.
        if (platform::Picture* right = ring(rightAnswer_)) {
            markedRightRing_ = right;
            copyLook(right, QStringLiteral("mm4"));
        }
        ++wrongCount_;
    }
    pauseTicks_ = 0;
    timer1_.stop();
    timer3_.start();
    showScores();
}

void Tform37::pauseTick() {
    // With a tick each second, the marked rings stay up for four seconds before the next question.
    if (++pauseTicks_ < 4) return;
    playSound(56);
    hideQuestionPopup();
    secondsLeft_ = secondsPerQuestion_;
    showSeconds();
    advanceAfterSkipOrPause();
    timer1_.start();
    timer3_.stop();
    if (chosenRing_) chosenRing_->clear();
    if (markedRightRing_) markedRightRing_->clear();
    chosenRing_ = nullptr;
    answerLocked_ = false;
}

void Tform37::nextQuestion() {
    if (answerLocked_) return;
    playSound(43);
    // The countdown timer keeps running through a skip; only its count goes back to the full time.
    secondsLeft_ = secondsPerQuestion_;
    ++wrongCount_;  // a skipped question counts as wrong
    showScores();
    advanceAfterSkipOrPause();
}

// ---- looks ----

void Tform37::copyLook(platform::Picture* target, const QString& strip) {
    if (!target) return;
    const auto* look = platform::control<platform::Picture>(this, strip);
    // The strip is addressed in screen coordinates less its corner: a ring at 570, 130 would take
    // the part of its own size that starts at 6, 14.
    const QRect source(target->x() - kStripCorner.x(), target->y() - kStripCorner.y(), target->width(),
                       target->height());
    target->copyRect(QRect(QPoint(0, 0), target->size()), *look, source);
}

void Tform37::hideQuestionPopup() {
    platform::Label* popup = label("labcamov");
    popup->move(popup->x(), kHiddenTop);
    popup->setTransparent(true);
    popupOwnerTag_ = 0;
}

void Tform37::hoverQuestion() {
    platform::Label* question = label("l9");
    const std::string& full = label("l2")->glyphCaption();
    const int width = question->width();
    if (widthOf(*question, full) <= width) {
        hideQuestionPopup();
        return;
    }
    // The mouse reports many moves over one question, so the layout is done once until the popup
    // is hidden again. Hiding resets the owner to 0, which means none, so l9 needs a tag other
    // than 0.
    if (popupOwnerTag_ == question->tag()) return;
    popupOwnerTag_ = question->tag();
    platform::Label* popup = label("labcamov");
    popup->setTransparent(false);
    popup->setFontColor(question->fontColor());
    // The question's face and size; the popup keeps its own bold.
    QFont font = question->font();
    font.setBold(true);
    popup->setFont(font);
    // The popup keeps its y below the visible area here, and comes into view only once its text is
    // complete and found to need more than two lines.
    popup->setGeometry(question->x(), popup->y(), width, question->height() + question->height() / 2);

    // The whole question in lines of the label's width.
    std::string rest = full;
    std::string moved;
    std::string lines;
    int count = 0;
    // Each pass leaves fewer words to place; the bound only guards a loop
    // that cannot shrink.
    for (std::size_t pass = 0; pass <= full.size(); ++pass) {
        // With room for two words, "A B C D E" first gives the line "D E" and moves "A B C" off.
        // That is still too wide, so it becomes the rest of the next pass, which gives "B C", and
        // "A" then fits as the last line.
        moveLeadingWords(*popup, width, rest, moved);
        if (count > 0) lines += "\r\n";
        lines += trimmedLine(rest);
        ++count;
        if (widthOf(*popup, moved) <= width) {
            if (!moved.empty()) lines += "\r\n" + trimmedLine(moved);
            break;
        }
        rest = moved;
        moved.clear();
    }
    popup->setGlyphCaption(lines);
    // Two lines are what the question label shows already.
    if (count > 1) {
        popup->move(popup->x(), question->y());
        platform::controlOf(popup)->bringToFront();
    }
}

void Tform37::hoverRing(int tag) {
    if (answerLocked_) return;
    platform::Picture* r = ring(tag);
    // Without this test, moving within a lit ring would clear and copy its look at every mouse
    // move.
    if (r == hoveredRing_) return;
    if (hoveredRing_) hoveredRing_->clear();
    hoveredRing_ = r;
    copyLook(r, QStringLiteral("mm1"));
}

void Tform37::hoverBackground() {
    effects::service().exitAnimation.stop();
    hideQuestionPopup();
    platform::control<platform::Picture>(this, "Image1")->hide();
    // During the pause the rings show the result, so they are left for pauseTick to clear.
    if (answerLocked_) return;
    if (hoveredRing_) hoveredRing_->clear();
    hoveredRing_ = nullptr;
}

void Tform37::playSound(int n) { playGameSound(n); }

}  // namespace games
