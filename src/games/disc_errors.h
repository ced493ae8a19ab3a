#pragma once
// The games' disc errors in words a user can read: the file and record that
// failed come first, and whatever the disc held in a field that should have
// been a number is shown with every byte that is not printable as '?', so a
// damaged file never puts raw bytes into the error dialog.

#include "platform/error.h"

#include <exception>
#include <string>
#include <string_view>

namespace games {

std::string readableText(std::string_view text);

// "<where>: <what the error said>", keeping the error's kind.
platform::Error namedError(const std::string& where, const std::exception& e);

}  // namespace games
