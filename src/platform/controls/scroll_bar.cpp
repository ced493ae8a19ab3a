/*
 * Adapts Qt's scroll bar to a separate large step and two handlers. Keys become slider actions, so
 * they reach userAction() by the same signal as mouse scrolling, while valueChanged feeds
 * onChange.
 */
#include "platform/controls/scroll_bar.h"

#include "platform/guard.h"

#include <QKeyEvent>

namespace platform {

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation o) : Control(parent, Layer::Windowed) {
    setOrientation(o);
    // The thumb keeps its smallest size; a track click moves by largeStep
    // instead of by a page.
    setPageStep(0);
    setRange(0, 100);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::userAction);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (onChange_) guard([this] { onChange_(*this); });
    });
}

// Other keys go to QScrollBar; the ones handled here are accepted so that they do not travel on to
// the parent.
void ScrollBar::deliverKey(QKeyEvent* e) {
    SliderAction action = SliderNoAction;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(e); return;
    }
    e->accept();
    triggerAction(action);
}

void ScrollBar::userAction(int action) {
    // Qt emits actionTriggered before it commits the slider position to value(), so value() is
    // still the old one here. From 95 with a large step of 10 and a maximum of 100, the position
    // becomes 100.
    if (action == SliderPageStepAdd || action == SliderPageStepSub) {
        const int step = action == SliderPageStepAdd ? largeStep_ : -largeStep_;
        setSliderPosition(qBound(minimum(), value() + step, maximum()));
    }
    if (onScroll_) guard([this] { onScroll_(*this); });
}

}  // namespace platform
