#pragma once
// The control tables of the call-to-prayer screen (with its timing panel,
// whose controls are laid out in the panel's own coordinates) and of the
// alarm popup.

#include "platform/layout.h"

#include <QRect>

#include <span>

namespace alarms {

// The pseudo class the timing panel's artwork is painted and replaced under
// (skin/Tform55-Panel1/m7.png on a disc).
inline constexpr const char* kTimingPanelSkin = "Tform55-Panel1";

std::span<const platform::ControlSpec> form55Controls();
std::span<const platform::ControlSpec> timingPanelControls();
std::span<const platform::ControlSpec> form68Controls();

// The reciters' items mg1 … mg6: 456,155 + 28 × (n − 1), 169 by 29.
QRect reciterRect(int n);

}  // namespace alarms
