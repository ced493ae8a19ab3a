#pragma once
// The start-up loading the service screen performs once, in this order: the
// banner channels emptied, the title lists and the phrase table loaded, the
// mark glyphs set, the Windows directory found (here: the per-user state
// directory, the one place the program writes), a leftover temporary video
// removed, the hand cursor installed, and the MPEG Layer-3 decoder entry of
// system.Ini checked. A table that cannot be loaded raises the file error,
// which skips the rest.

#include "shared/state.h"

#include <filesystem>
#include <string>

namespace app {

inline constexpr const char* kTextTitleListFile = shared::kTextTitleListFile;
inline constexpr const char* kGroupTitleListFile = shared::kGroupTitleListFile;
inline constexpr const char* kPhraseTableFile = "data2\\ram0051";
inline constexpr const char* kHandCursorFile = "data1\\data2.cur";
inline constexpr const char* kLeftoverVideo = "~~~.mpg";
inline constexpr const char* kSystemIni = "system.Ini";
inline constexpr const char* kDecoderSection = "drivers32";
inline constexpr const char* kDecoderKey = "msacm.l3codec";
inline constexpr const char* kDecoderFile = "l3codecp.acm";

// Empty banner strips, textTitleList, groupTitleList, markGlyphSet and
// phraseTable in the shared state.
void loadStartupTables();

// The state directory with a trailing separator; empty when there is no
// usable one, and the steps that write there are then skipped.
std::string windowsDirectory();

// Deletes windowsDir + "~~~.mpg" if it is there; true when one was removed.
bool removeLeftoverVideo(const std::string& windowsDir);

enum class DecoderRegistration {
    AlreadyInstalled,  // the entry names the installed decoder: left alone
    Written,           // the entry now names the disc's decoder
    WriteFailed,       // it could not be written (nothing needs it here)
};

// Reads msacm.l3codec of [drivers32] in windowsDir + "system.Ini"; unless it
// is exactly "l3codecp.acm" and windowsDir + "system/l3codecp.acm" exists,
// writes currentDir (trimmed, with a trailing separator) + "l3codecp.acm".
DecoderRegistration registerDecoder(const std::string& windowsDir, const std::string& currentDir);

}  // namespace app
