#pragma once
// A scroll bar as the screens use one: minimum, maximum, position, a small
// and a large step, and a thumb of fixed size (no page size). Two handlers,
// as the screens distinguish them: onScroll runs for every scroll the user
// makes (arrows, track clicks, dragging, keys) and never for a position set
// from code; onChange runs for every change of the position, whoever made it.
// During onScroll, position() already is the new position.

#include "platform/controls/control.h"

#include <QScrollBar>

namespace platform {

class ScrollBar : public Control<QScrollBar> {
    Q_OBJECT

public:
    explicit ScrollBar(QWidget* parent = nullptr, Qt::Orientation o = Qt::Horizontal);

    int min() const { return minimum(); }
    int max() const { return maximum(); }
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    int position() const { return sliderPosition(); }
    void setPosition(int v) { setValue(v); }
    int smallStep() const { return singleStep(); }
    void setSmallStep(int v) { setSingleStep(v); }
    int largeStep() const { return largeStep_; }
    void setLargeStep(int v) { largeStep_ = v; }

    void setOnScroll(Handler h) { onScroll_ = std::move(h); }
    void setOnChange(Handler h) { onChange_ = std::move(h); }

protected:
    // The arrow keys move as on the title's scroll bars: left and up lower
    // the position, right and down raise it.
    void deliverKey(QKeyEvent* e) override;

private:
    void userAction(int action);

    int largeStep_ = 1;
    Handler onScroll_, onChange_;
};

}  // namespace platform
