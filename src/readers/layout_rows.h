#pragma once
// The rows every reading screen's control table is made of: the background,
// the text window with its line store and drawing label, arrow and page
// buttons over the pictures of their pressed look, title labels, banners
// and the exit button. The rows carry the roles and the Arabic captions the
// skin draws the artwork from.

// narration_bar.h hands out its controls: complete types first.
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"

#include "media/narration_bar.h"
#include "platform/cursor.h"
#include "platform/layout.h"

namespace readers::rows {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

inline constexpr QRgb kNavy = 0xff000080;
inline constexpr QRgb kYellow = 0xffffff00;
// Room for a two-word caption under the plaque's star.
inline constexpr int kButtonWidth = 48;
inline constexpr int kButtonHeight = 58;

constexpr ControlSpec background(const char* title = "") {
    return {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background,
            .arabicCaption = title};
}

constexpr ControlSpec textWindow(QRect rect) {
    return {.name = "lmtn", .kind = ControlKind::Label, .rect = rect, .transparent = true, .role = Role::TextWindow};
}

constexpr ControlSpec lineStore(int width, int height) {
    return {.name = "me3", .kind = ControlKind::Memo, .rect = {20, 1000, width, height}, .role = Role::LineStore,
            .wordWrap = true};
}

// The hidden label whose click draws the window.
constexpr ControlSpec drawTrigger() {
    return {.name = "labmtn", .kind = ControlKind::Label, .rect = {0, 0, 16, 16}, .visible = false,
            .role = Role::Operation};
}

// A transparent label over an arrow or page button painted in the background.
constexpr ControlSpec button(const char* name, int left, int top, const char* caption) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = {left, top, kButtonWidth, kButtonHeight},
            .transparent = true,
            .cursor = platform::kHandCursor,
            .role = Role::Button,
            .arabicCaption = caption};
}

// The pressed look of the arrow at the same place.
constexpr ControlSpec pressedPicture(const char* name, int left, int top) {
    return {.name = name, .kind = ControlKind::Picture, .rect = {left, top, kButtonWidth, kButtonHeight},
            .role = Role::PressedPicture};
}

constexpr ControlSpec exitButton(const char* name = "m6", QPoint at = {585, 427}) {
    return {.name = name, .kind = ControlKind::Picture, .rect = {at, QSize(50, 50)}, .cursor = platform::kHandCursor,
            .role = Role::ExitButton};
}

constexpr ControlSpec titleLabel(const char* name, QRect rect, int pixelHeight) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = rect,
            .font = {.face = "Varo01 Zedad", .pixelHeight = pixelHeight, .color = kNavy},
            .transparent = true,
            .role = Role::Caption,
            .alignment = Qt::AlignHCenter | Qt::AlignTop};
}

constexpr ControlSpec bannerLabel(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .transparent = true, .role = Role::BannerLabel};
}

// A strip of 750 one-pixel slices, hidden; where it lies does not matter.
constexpr ControlSpec bannerStrip(const char* name, QSize size, const char* phrases) {
    return {.name = name, .kind = ControlKind::Picture, .rect = {0, 0, size.width(), size.height()},
            .visible = false, .role = Role::BannerStrip, .arabicCaption = phrases};
}

// The title banner across the top, 300 slices of a 750 by 60 strip.
inline constexpr QRect kTitleBanner{170, 16, 300, 60};
inline constexpr QSize kTitleStrip{750, 60};
// The side banner, 400 rows of a 72 by 750 strip.
inline constexpr QSize kSideStrip{72, 750};
// The short banner shows 135 slices.
inline constexpr QRect kShortBanner{48, 24, 135, 48};
inline constexpr QSize kShortStrip{750, 48};

inline constexpr const char* kLineUp = "سطر للأعلى";
inline constexpr const char* kLineDown = "سطر للأسفل";
inline constexpr const char* kPageUp = "صفحة للأعلى";
inline constexpr const char* kPageDown = "صفحة للأسفل";
inline constexpr const char* kSidePhrases = "شهر رمضان | شهر الصبر | شهر الرحمة";

}  // namespace readers::rows
