#pragma once
// The control tables of the topic readers, the recording list and the
// deeds screen.

#include "platform/layout.h"

#include <span>

namespace readers {

std::span<const platform::ControlSpec> form19Controls();
std::span<const platform::ControlSpec> form20Controls();
std::span<const platform::ControlSpec> form26Controls();
std::span<const platform::ControlSpec> form47Controls();
std::span<const platform::ControlSpec> form51Controls();
std::span<const platform::ControlSpec> form21Controls();
std::span<const platform::ControlSpec> form46Controls();

}  // namespace readers
