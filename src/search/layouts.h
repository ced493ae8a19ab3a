#pragma once
// The control tables of the search screen Tform24 and its dialog Tsear.

#include "platform/layout.h"

#include <span>

namespace search {

std::span<const platform::ControlSpec> form24Controls();
std::span<const platform::ControlSpec> searchDialogControls();

// The panel of form24's narration bar.
inline constexpr const char* kNarrationPanel = "Panel1";

// The title rows Label2 to Label7: where a title is drawn from in a row,
// and the face it is drawn in.
inline constexpr int kRowCount = 6;
inline constexpr int kRowTextRight = 5;
inline constexpr int kRowTextTop = 2;
inline constexpr const char* kRowFace = "Varo01 Zedad";
inline constexpr int kRowPixels = 29;

// The dialog's client area.
inline constexpr int kDialogWidth = 269;
inline constexpr int kDialogHeight = 138;

}  // namespace search
