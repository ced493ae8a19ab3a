/*
 * Fills the shared tables from the disc and looks after two files in the state directory.
 * loadStartupTables writes straight into shared::state. The caller passes the result of
 * windowsDirectory on to removeLeftoverVideo and registerDecoder, whose file checks use error
 * codes instead of throwing.
 */
#include "app/startup.h"

#include "app/ini_file.h"
#include "shared/state.h"
#include "content/lists.h"
#include "platform/files.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace app {

namespace {

// Blanks and control characters, as the desktop's trim removes them.
std::string trimmed(const std::string& s) {
    // The cast keeps bytes above 127, as in UTF-8 paths, from counting as negative and being cut
    // like blanks.
    auto keep = [](char c) { return static_cast<unsigned char>(c) > ' '; };
    const auto first = std::find_if(s.begin(), s.end(), keep);
    const auto last = std::find_if(s.rbegin(), s.rend(), keep).base();
    // For an all-blank string first is the end and last the beginning, so the test avoids a
    // reversed range.
    return first < last ? std::string(first, last) : std::string();
}

std::string withSeparator(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

void loadStartupTables() {
    shared::State& s = shared::state;
    for (shared::BannerChannel* channel : {&s.titleBanner, &s.sideBanner, &s.shortBanner})
        channel->strip = QImage();
    s.textTitleList = content::loadList(kTextTitleListFile);
    s.groupTitleList = content::loadList(kGroupTitleListFile);
    s.markGlyphSet = shared::defaultMarkGlyphSet();
    const content::List phrases = content::loadLineText(kPhraseTableFile, shared::kPhraseCount);
    // Copies no more than kPhraseCount entries; a shorter list leaves the later phrases as they
    // were.
    const std::size_t count = std::min<std::size_t>(phrases.size(), shared::kPhraseCount);
    std::copy_n(phrases.begin(), count, s.phraseTable.begin());
}

std::string windowsDirectory() {
    const fs::path dir = platform::stateDir();
    // Tested before withSeparator, which would turn an empty path into "/".
    return dir.empty() ? std::string() : withSeparator(dir.string());
}

bool removeLeftoverVideo(const std::string& windowsDir) {
    const fs::path leftover = fs::path(windowsDir) / kLeftoverVideo;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link is also found, and the link itself
    // is removed.
    if (!fs::exists(fs::symlink_status(leftover, ec))) return false;
    return fs::remove(leftover, ec);
}

DecoderRegistration registerDecoder(const std::string& windowsDir, const std::string& currentDir) {
    const fs::path ini = fs::path(windowsDir) / kSystemIni;
    const std::string value = ini::readValue(ini, kDecoderSection, kDecoderKey, "0");
    std::error_code ec;
    const bool installed = fs::is_regular_file(fs::path(windowsDir) / "system" / kDecoderFile, ec);
    if (value == kDecoderFile && installed) return DecoderRegistration::AlreadyInstalled;
    const std::string decoder = withSeparator(trimmed(currentDir)) + kDecoderFile;
    return ini::writeValue(ini, kDecoderSection, kDecoderKey, decoder) ? DecoderRegistration::Written
                                                                        : DecoderRegistration::WriteFailed;
}

}  // namespace app
