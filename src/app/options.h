#pragma once
// The command line. The title itself takes no arguments; these are what a
// Linux user expects of a desktop program: where the disc is, a windowed run
// without the black full-desktop backdrop, help and version. Qt's own options
// (-platform, -style …) are taken by QApplication before these are read.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::optional<std::filesystem::path> disc;  // --disc DIR: the disc root
    bool windowed = false;                      // --windowed: no backdrop
    // --scale N: every screen drawn N times as large (1 to 4); by default
    // the display's own factor, rounded to a whole number.
    std::optional<int> scale;
    bool help = false;                          // -h, --help
    bool version = false;                       // --version
    bool noIntro = false;                       // --no-intro: start at the main menu
    // --quit-after-ms N: ends the event loop after N ms (for testing).
    std::optional<int> quitAfterMs;
    // --quit-after-first-paint: ends the run once the main menu has painted,
    // printing the monotonic time of that paint (for measuring start-up).
    bool quitAfterFirstPaint = false;
};

struct ParsedOptions {
    Options options;
    QString error;  // empty when the arguments were understood
    bool ok() const { return error.isEmpty(); }
};

// The arguments after the program's name.
ParsedOptions parseOptions(const QStringList& args);

// Whether the arguments (argv with the program's name first) ask for help or
// the version, so they can be answered before anything needs a display. Help
// wins over the version.
enum class EarlyRequest { None, Help, Version };
EarlyRequest earlyRequest(int argc, const char* const* argv);

// The --scale factor, read before the QApplication exists (it fixes how Qt
// draws). nullopt when absent or not understood: parseOptions reports the
// latter once the application can.
std::optional<int> earlyScale(int argc, const char* const* argv);

// Where the disc is when the command line does not say. The title's own way
// is the current directory, so a folder holding a disc (a data2 folder, in
// any case) stays first; elsewhere the sample disc installed with the
// program (<prefix>/share/tavenor/disc beside <prefix>/bin) is played, so a
// packaged program started from a menu finds its disc. Empty when neither
// holds a disc: the current directory then stays the root, and the first
// file the title reads names what is missing.
std::optional<std::filesystem::path> defaultDiscRoot(const std::filesystem::path& current,
                                                     const std::filesystem::path& programDir);

QString helpText();
QString versionText();

}  // namespace app
