// discmaker: builds the sample disc folder from the sources under disc/.
//
//   discmaker --source DIR --out DIR [--fonts DIR] [--jobs N] [--no-media]
//             [--manifest FILE] [--quran DIR] [--recitations DIR] [--quiet]
//
// --quran names the folder scripts/fetch-quran fills with the Quran data
// sets; --recitations a folder of per-verse MP3 files (SSSVVV.mp3) that the
// book's recitations are joined from instead of tones.
//
// Only what changed since the last build is made again; the exit status is
// non-zero when any part of the disc could not be built.

#include "discmaker/build.h"
#include "discmaker/quran_book.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: discmaker --source DIR --out DIR [--fonts DIR] [--jobs N] [--no-media]"
                 " [--manifest FILE] [--quran DIR] [--recitations DIR] [--quiet]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures and text metrics need a GUI application, never a display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    discmaker::BuildOptions options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg);
            return argv[++i];
        };
        try {
            if (arg == "--source") options.source = value();
            else if (arg == "--out") options.out = value();
            else if (arg == "--fonts") options.fonts = value();
            else if (arg == "--manifest") options.manifest = value();
            else if (arg == "--jobs") options.jobs = std::stoi(value());
            else if (arg == "--quran") options.quranData = value();
            else if (arg == "--recitations") options.recitations = value();
            else if (arg == "--no-media") options.narrations = options.video = false;
            else if (arg == "--quiet") quiet = true;
            else return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }
    if (options.source.empty() || options.out.empty()) return usage();
    if (!quiet) options.log = [](const std::string& line) { std::cout << "discmaker: " << line << std::endl; };

    const auto started = std::chrono::steady_clock::now();
    try {
        const discmaker::BuildReport report = discmaker::buildDisc(options);
        for (const auto& w : report.warnings) std::cerr << "discmaker: warning: " << w << "\n";
        for (const auto& f : report.failures) std::cerr << "discmaker: error: " << f << "\n";
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "discmaker: " << report.built << " built, " << report.upToDate << " up to date, "
                  << report.removed << " removed in " << seconds << " s; the disc holds "
                  << (discmaker::folderBytes(options.out) + 500000) / 1000000 << " MB" << std::endl;
        return report.ok() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "discmaker: error: " << e.what() << "\n";
        return 1;
    }
}
