#pragma once
// Names of disc files as the title writes them ("data2\ram0060") and where
// they are on this machine. The disc root is the current directory unless
// --disc changed it; discs mount in upper or lower case, so every component
// is matched case-insensitively. A name can never leave the root.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

void setDiscRoot(const std::filesystem::path& root);
std::filesystem::path discRoot();

// The existing file or folder a title name refers to; nothing when it does not
// exist or when the name would lead outside the disc root ("..", absolute
// paths, drive letters).
std::optional<std::filesystem::path> resolveDiscPath(std::string_view titleName);
bool discFileExists(std::string_view titleName);

// Sees every title name looked up on the disc, found or not: tools that
// damage a disc file learn from it which screens read that file.
void setDiscLookupObserver(std::function<void(std::string_view titleName)> observer);

// Where a new file of that name would go: existing folders matched as above,
// the rest taken as written. Nothing for a name outside the root.
std::optional<std::filesystem::path> discPathForWriting(std::string_view titleName);

// The per-user state directory ($XDG_STATE_HOME/tavenor, else
// ~/.local/state/tavenor, else tavenor in the temporary directory): the only
// place the program writes. Created on first use; an empty path when none
// can be found or made (never an exception). setStateDir overrides it (tests).
std::filesystem::path stateDir();
void setStateDir(const std::filesystem::path& dir);

}  // namespace platform
