#pragma once
// The hover highlight of a screen's picture buttons: the button under the
// mouse shows its part of the screen's highlight picture (which holds every
// button in its lit look, laid exactly over the buttons); the others are
// transparent, so the background shows through them.

#include "platform/controls/picture.h"

#include <QPointer>

namespace effects {

class HoverHighlight {
public:
    explicit HoverHighlight(const platform::Picture* highlightPicture = nullptr)
        : highlightPicture_(highlightPicture) {}

    void setHighlightPicture(const platform::Picture* picture) { highlightPicture_ = picture; }

    // Lights button (nothing when it already is lit), putting out the one
    // lit before.
    void highlight(platform::Picture* button);
    // Puts out the lit button, if any.
    void clear();

    platform::Picture* current() const { return current_.data(); }

private:
    const platform::Picture* highlightPicture_;
    QPointer<platform::Picture> current_;
};

}  // namespace effects
