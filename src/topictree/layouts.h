#pragma once
// The control tables of the topic screens.

#include "platform/layout.h"

#include <span>

namespace topictree {

std::span<const platform::ControlSpec> form33Controls();
std::span<const platform::ControlSpec> form34Controls();
std::span<const platform::ControlSpec> form35Controls();
std::span<const platform::ControlSpec> form36Controls();

inline constexpr const char* kForm33NarrationPanel = "Panel5";

}  // namespace topictree
