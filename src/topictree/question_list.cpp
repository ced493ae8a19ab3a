/*
 * Gives a list box its title drawing, keys and mouse behaviour, and opens the question book on the
 * entry selected in it.
 */
#include "topictree/question_list.h"

#include "topictree/screens.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "effects/service.h"
#include "platform/glyph_text.h"

#include <QPainter>

namespace topictree {

void wireQuestionList(platform::ListBox* list, std::function<void()> open, std::function<void()> exit) {
    using platform::ControlCore;
    list->setOwnerDraw(true);
    list->setItemHeight(kQuestionItemHeight);
    list->setOnDrawItem([](platform::ListBox& l, QPainter& p, int index, const QRect& rect, bool) {
        p.fillRect(rect, p.brush());
        const std::string& title = l.item(index);
        const int width = l.glyphTextWidth(title);
        // Arabic titles end at the same right margin, so the start is worked out from the measured
        // width. In a list 564 wide with rect.left() 0, a title of 200 pixels starts at 339 and
        // ends at 539.
        const int x = l.width() + rect.left() - width - kQuestionTextInset;
        p.drawText(QRect(x, rect.top(), width + 1, rect.height()), Qt::AlignLeft | Qt::AlignTop,
                   platform::glyphsToQString(title));
    });
    auto* core = platform::controlOf(list);
    core->setOnDoubleClick([open](ControlCore&) { open(); });
    core->setOnKeyDown([open, exit](ControlCore&, platform::KeyInfo& key) {
        if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) {
            key.cancel = true;
            open();
        } else if (key.key == Qt::Key_Escape) {
            key.cancel = true;
            exit();
        }
    });
    core->setOnMouseMove(
        [](ControlCore&, const platform::MouseInfo&) { effects::service().exitAnimation.stop(); });
}

void openQuestionBook(platform::Screen* opener, platform::ListBox* list, int itemSelector) {
    if (!list || list->itemIndex() < 0) return;
    // The selector has to be set before the screen opens, because Tform36::openingList reads it to
    // find the list the book was opened from.
    shared::state.itemSelector = itemSelector;
    shared::openScreen<Tform36>(opener);
}

}  // namespace topictree
