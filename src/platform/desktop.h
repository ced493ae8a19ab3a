#pragma once
// The desktop the screens are centred on: the size of the primary display in
// device-independent pixels. Tests set a size of their own.

#include <QSize>

#include <optional>

namespace platform {

QSize desktopSize();
// nullopt goes back to the real display.
void setDesktopSizeOverride(std::optional<QSize> size);

}  // namespace platform
