#include "effects/highlight.h"

#include "platform/controls/picture.h"

namespace effects {

void HoverHighlight::highlight(platform::Picture* button) {
    if (!button || button == current_) return;
    clear();
    current_ = button;
    if (!highlightPicture_) return;
    // The part of the highlight picture that lies under the button; both are
    // placed in the same screen, so their positions in it line up.
    QWidget* screen = button->window();
    const QPoint offset = button->mapTo(screen, QPoint()) - highlightPicture_->mapTo(screen, QPoint());
    const QRect size(QPoint(), button->size());
    button->copyRect(size, *highlightPicture_, size.translated(offset));
    button->repaint();
}

void HoverHighlight::clear() {
    if (!current_) return;
    current_->clear();
    current_->repaint();
    current_ = nullptr;
}

}  // namespace effects
