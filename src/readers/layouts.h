#pragma once
// The control tables of the single-text readers. Every reader has the same
// bones: the background m1, the text window lmtn with its hidden line store
// me3 and drawing label labmtn, the line arrows lupmts and ldnmts over the
// pictures of their pressed look, the exit m6, and its banners; some add page
// buttons, a title label and a narration bar. The rows carry the roles and
// the Arabic captions the skin draws the artwork from.

#include "platform/layout.h"

#include <span>

namespace readers {

std::span<const platform::ControlSpec> form17Controls();
std::span<const platform::ControlSpec> form25Controls();
std::span<const platform::ControlSpec> form28Controls();
std::span<const platform::ControlSpec> form48Controls();
std::span<const platform::ControlSpec> form53Controls();

// The panel of the narration bar on the narrated readers.
inline constexpr const char* kNarrationPanel = "Panel1";

}  // namespace readers
