#pragma once
// The title's font files, registered with the platform for the length of the
// run and removed again at its end, so the screens can name their faces.

#include <string>
#include <vector>

namespace platform {

// Registers each file, by its title name under the disc root, in order. A
// file that is missing or that the platform cannot load is passed over (the
// screens then draw with a substitute face); returns how many were loaded.
// The names passed over are added to notLoaded when it is given.
int registerFonts(const std::vector<std::string>& titleNames, std::vector<std::string>* notLoaded = nullptr);
// Removes what registerFonts loaded, in the order it was loaded.
void unregisterFonts();
// The platform's ids of the files loaded, in order (for diagnostics).
const std::vector<int>& registeredFontIds();
// The files loaded, in the same order (what drawn text depends on).
const std::vector<std::string>& registeredFontFiles();

}  // namespace platform
