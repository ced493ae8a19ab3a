#pragma once
// The quiz (Tform37): multiple-choice questions of one of two sets, each with
// three answers and a 45-second countdown, and a running score of right and
// wrong answers. Every question of the set comes once in random order, then
// a new cycle starts; the quiz has no end. The games menu writes
// itemSelector (1 the jurisprudence set, 2 the Quran set) before it opens
// the screen. No narration; the sound effects play while gameSoundsOn.
//
// States: Asking (the countdown runs, answers may be chosen) and Answered
// (the result shows for four ticks of the pause timer, clicks are ignored).

#include "games/bag_draw.h"
#include "games/quiz_set.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <span>
#include <string>

namespace platform {
class Label;
class Picture;
}  // namespace platform

namespace games {

inline constexpr int kSecondsPerQuestion = 45;
// The ordinal a time-out starts again from 1 at.
inline constexpr int kOrdinalRestart = 348;

std::span<const platform::ControlSpec> quizControls();

// The text of one label wrapped as the quiz wraps it: while it is wider
// than the label, its leading word (visual order: the end of the sentence)
// moves to a second line. Never more than two lines; a lone word wider than
// the label stays as it is.
std::string wrapQuizLabel(const std::string& glyphs, const platform::Label& label);

class Tform37 final : public platform::Screen {
    Q_OBJECT

public:
    Tform37();
    ~Tform37() override;

    void onCreate() override;
    void onShow() override;
    bool onCloseRequest() override;

    // The actions of the controls, for code that runs them without the mouse.
    void chooseAnswer(int tag);
    void nextQuestion();
    void exit();

    // Screen state.
    int currentQuestion() const { return currentQuestion_; }
    int rightAnswer() const { return rightAnswer_; }
    int secondsLeft() const { return secondsLeft_; }
    int correctCount() const { return correctCount_; }
    int wrongCount() const { return wrongCount_; }
    int questionsShown() const { return questionsShown_; }
    int questionOrdinal() const { return questionOrdinal_; }
    bool answerLocked() const { return answerLocked_; }
    int popupOwnerTag() const { return popupOwnerTag_; }
    int questionCount() const { return set_.questionCount(); }
    const NoRepeatBag& questionBag() const { return bag_; }
    platform::Timer& countdownTimer() { return timer1_; }
    platform::Timer& pauseTimer() { return timer3_; }

private:
    void bindControls();
    void drawQuestion();
    void showQuestion();
    void showScores();
    void showSeconds();
    void countdownTick();
    void pauseTick();
    void advanceAfterSkipOrPause();
    void hideQuestionPopup();
    void hoverQuestion();
    void hoverRing(int tag);
    void hoverBackground();
    void copyLook(platform::Picture* ring, const QString& strip);
    void playSound(int n);

    platform::Label* label(const QString& name) const;
    platform::Picture* ring(int tag) const;

    platform::ControlMap controls_;
    QuizSet set_;
    NoRepeatBag bag_;
    platform::Timer timer1_;  // the countdown
    platform::Timer timer3_;  // the pause after an answer
    platform::Timer timer7_;  // shows the first question once

    int currentQuestion_ = 0;
    int rightAnswer_ = 0;
    int secondsLeft_ = kSecondsPerQuestion;
    int secondsPerQuestion_ = kSecondsPerQuestion;
    int correctCount_ = 0;
    int wrongCount_ = 0;
    int questionsShown_ = 0;
    int questionOrdinal_ = 0;
    bool answerLocked_ = false;
    int pauseTicks_ = 0;
    int popupOwnerTag_ = 0;
    platform::Picture* hoveredRing_ = nullptr;
    platform::Picture* chosenRing_ = nullptr;
    platform::Picture* markedRightRing_ = nullptr;
};

}  // namespace games
