// The standard message box answers with the button the user chose, and the
// pointer moves in desktop coordinates.
#include "platform/dialogs.h"
#include "platform/pointer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

using platform::MessageButtons;
using platform::MessageResult;

// One row of the table below: the buttons offered, the one pressed and the answer messageBox must
// give for it.
struct Answer {
    MessageButtons buttons;
    QMessageBox::StandardButton pressed;  // NoButton: dismissed with Escape
    MessageResult expected;
};

class ScreenDialogsTest : public ::testing::TestWithParam<Answer> {};

TEST_P(ScreenDialogsTest, TheStandardMessageBoxGivesTheChosenButton) {
    const Answer a = GetParam();
    // With no presenter installed messageBox opens a real QMessageBox, which the lambda below then
    // looks for.
    platform::setMessagePresenter(nullptr);
    QString caption, text;
    bool onTop = false;
    // messageBox does not return until the box is answered, so the answer is queued beforehand.
    // The zero timer fires in the box's own event loop, when the box is already the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box open";
        caption = box->windowTitle();
        text = box->text();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (a.pressed == QMessageBox::NoButton) {
            // Closes the box without a click on any button, so the result depends on what
            // dismissal means for that set of buttons.
            box->reject();
        } else {
            ASSERT_NE(box->button(a.pressed), nullptr);
            box->button(a.pressed)->click();
        }
    });
    const auto result = platform::messageBox("hint", "example for writing times ", a.buttons);
    EXPECT_EQ(result, a.expected);
    // Caption, text and flag were copied while the box was open and are compared only after the
    // call has returned.
    EXPECT_EQ(caption, "hint");
    EXPECT_EQ(text, "example for writing times ");
    EXPECT_TRUE(onTop);
}

// The NoButton rows fix what dismissal gives: Ok when that is the only button, Cancel for OkCancel
// and No for YesNo.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ScreenDialogsTest,
    ::testing::Values(Answer{MessageButtons::Ok, QMessageBox::Ok, MessageResult::Ok},
                      Answer{MessageButtons::Ok, QMessageBox::NoButton, MessageResult::Ok},
                      Answer{MessageButtons::OkCancel, QMessageBox::Cancel, MessageResult::Cancel},
                      Answer{MessageButtons::OkCancel, QMessageBox::NoButton,
                             MessageResult::Cancel},
                      Answer{MessageButtons::YesNo, QMessageBox::Yes, MessageResult::Yes},
                      Answer{MessageButtons::YesNo, QMessageBox::NoButton, MessageResult::No},
                      Answer{MessageButtons::YesNoCancel, QMessageBox::No, MessageResult::No},
                      Answer{MessageButtons::RetryCancel, QMessageBox::Retry,
                             MessageResult::Retry}));

TEST(ScreenPointer, TheSystemPointerGoesWhereItIsPut) {
    // Null selects the system pointer, so the position read back below has gone through the window
    // system.
    platform::setPointer(nullptr);
    platform::setPointerPos(QPoint(333, 222));
    EXPECT_EQ(platform::pointerPos(), QPoint(333, 222));
    // A negative coordinate must come back as it was put, neither clamped to 0 nor refused.
    platform::setPointerPos(QPoint(-5, 10));  // left of the desktop
    EXPECT_EQ(platform::pointerPos(), QPoint(-5, 10));
}

}  // namespace
