#pragma once
// Building a disc folder from the sources under disc/.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace discmaker {

struct BuildOptions {
    std::filesystem::path source;    // the disc/ folder of the sources
    std::filesystem::path out;       // the disc root to build
    std::filesystem::path fonts;     // the five built font files; empty: none
    std::filesystem::path manifest;  // empty: <out>.manifest beside the disc root
    int jobs = 0;                    // 0: one per core
    bool narrations = true;          // espeak-ng and lame
    bool video = true;               // the intro video, by ffmpeg
    std::filesystem::path quranData;    // the fetched Quran data sets; empty: no book
    std::filesystem::path recitations;  // per-verse MP3 files (SSSVVV.mp3); empty: tones
    std::function<void(const std::string&)> log;
};

struct BuildReport {
    int built = 0;
    int upToDate = 0;
    int removed = 0;
    std::vector<std::string> failures;  // "product: message"
    std::vector<std::string> warnings;
    bool ok() const { return failures.empty(); }
};

BuildReport buildDisc(const BuildOptions& options);

// The narration files and the effect numbers every disc holds, as the
// program names them ("data3\dat640.dat", "wave\wave43.wav"), for tests.
std::string narrationTitleName(int number);
std::string soundTitleName(int number);

}  // namespace discmaker
