/*
 * Applies one window table row to a screen's memo: font, border, scroll bar, wrapping and size.
 */
#include "textview/line_store.h"

#include "platform/controls/memo.h"

namespace textview {

void configureLineStore(platform::Memo& store, const TextWindowParams& params, int top) {
    store.setFont(QString::fromUtf8(params.storeFont.face.data(), qsizetype(params.storeFont.face.size())),
                  params.storeFont.pixelHeight);
    store.setBorder(true);
    store.setScrollBars(params.storeScrollBar ? platform::Memo::ScrollBars::Vertical
                                              : platform::Memo::ScrollBars::None);
    store.setWordWrap(true);
    // The memo keeps its current x; only the top comes from the caller, and the size from the row.
    store.setGeometry(store.x(), top, params.storeSize.width(), params.storeSize.height());
}

}  // namespace textview
