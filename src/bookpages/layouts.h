#pragma once
// The control tables of the page viewer and its three pickers.

#include "platform/layout.h"

#include <span>

namespace bookpages {

std::span<const platform::ControlSpec> viewerControls();
std::span<const platform::ControlSpec> suraPickerControls();
std::span<const platform::ControlSpec> hizbPickerControls();
std::span<const platform::ControlSpec> juzPickerControls();

}  // namespace bookpages
