/*
 * Turns the command line into options in one pass that stops at the first argument it cannot
 * accept. Options with a value go through named, to recognise them, and then optionValue, which
 * relies on that match and moves the index when the value is a separate argument. earlyRequest and
 * earlyScale scan the raw argv by themselves and report no errors, and defaultDiscRoot looks for a
 * disc in two folders. The functions keep no state between calls.
 */
#include "app/options.h"

#include "platform/scale.h"

#include <QString>

#include <cstring>
#include <system_error>

namespace app {

namespace {

// One day, 86,400,000 ms, which fits an int.
constexpr int kMaxQuitAfterMs = 24 * 60 * 60 * 1000;

// "--name=value" or "--name value": the value, advancing i past it.
std::optional<QString> optionValue(const QStringList& args, int& i, const QString& name) {
    const QString& arg = args[i];
    if (arg == name) {
        // A name standing last has no value. Otherwise the next argument is taken whatever it
        // looks like, even one starting with a dash.
        if (i + 1 >= args.size()) return std::nullopt;
        return args[++i];
    }
    // Skips the name and its '=': "--scale=2" is cut at 8 and leaves "2". "--disc=" gives an empty
    // string, not a missing value, so callers must test for both.
    return arg.mid(name.size() + 1);
}

// Asking for the '=' keeps a longer word such as "--scaled" from passing as "--scale".
bool named(const QString& arg, const QString& name) {
    return arg == name || arg.startsWith(name + QLatin1Char('='));
}

// A missing value, text that is not a whole number, an int overflow and a number out of range all
// come back as nothing, so callers need one test.
std::optional<int> scaleFactor(const std::optional<QString>& value) {
    bool number = false;
    const int n = value ? value->toInt(&number) : 0;
    if (!number || n < platform::kMinScale || n > platform::kMaxScale) return std::nullopt;
    return n;
}

}  // namespace

ParsedOptions parseOptions(const QStringList& args) {
    ParsedOptions out;
    auto fail = [&out](const QString& message) {
        // Options read before the bad argument stay set in the result, so error has to be looked
        // at first.
        out.error = message;
        return out;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            out.options.help = true;
        } else if (arg == QLatin1String("--version")) {
            out.options.version = true;
        } else if (arg == QLatin1String("--windowed")) {
            out.options.windowed = true;
        } else if (arg == QLatin1String("--no-intro")) {
            out.options.noIntro = true;
        } else if (arg == QLatin1String("--quit-after-first-paint")) {
            out.options.quitAfterFirstPaint = true;
        } else if (named(arg, QStringLiteral("--disc"))) {
            const auto dir = optionValue(args, i, QStringLiteral("--disc"));
            if (!dir || dir->isEmpty()) return fail(QStringLiteral("option --disc needs a folder"));
            out.options.disc = std::filesystem::path(dir->toStdString());
        } else if (named(arg, QStringLiteral("--scale"))) {
            out.options.scale = scaleFactor(optionValue(args, i, QStringLiteral("--scale")));
            if (!out.options.scale)
                return fail(QStringLiteral("option --scale needs a whole number from %1 to %2")
                                .arg(platform::kMinScale)
                                .arg(platform::kMaxScale));
        } else if (named(arg, QStringLiteral("--quit-after-ms"))) {
            const auto value = optionValue(args, i, QStringLiteral("--quit-after-ms"));
            bool number = false;
            const int ms = value ? value->toInt(&number) : 0;
            if (!number || ms < 0 || ms > kMaxQuitAfterMs)
                return fail(QStringLiteral("option --quit-after-ms needs a number of milliseconds"));
            out.options.quitAfterMs = ms;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return fail(QStringLiteral("unknown option '%1'").arg(arg));
        } else {
            return fail(QStringLiteral("unexpected argument '%1'").arg(arg));
        }
    }
    return out;
}

// Help wins wherever it stands: "--version --help" gives Help, since a version request is only
// remembered while the scan goes on. The scan starts at 1 to pass over the program's name.
EarlyRequest earlyRequest(int argc, const char* const* argv) {
    EarlyRequest request = EarlyRequest::None;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return EarlyRequest::Help;
        if (std::strcmp(argv[i], "--version") == 0) request = EarlyRequest::Version;
    }
    return request;
}

// The last --scale decides: "--scale=2 --scale=3" gives 3, and a bad last one gives nothing even
// after a good one. optionValue moves i, so a separate value is not looked at as an option.
std::optional<int> earlyScale(int argc, const char* const* argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    std::optional<int> scale;
    for (int i = 0; i < args.size(); ++i)
        if (named(args[i], QStringLiteral("--scale"))) scale = scaleFactor(optionValue(args, i, QStringLiteral("--scale")));
    return scale;
}

namespace {

// A folder holds a disc when a folder named data2, in any letter case, lies directly in it. The
// entries are listed because a fixed path would match one spelling only on a case-sensitive file
// system. A folder that cannot be opened counts as holding none.
bool holdsDisc(const std::filesystem::path& dir) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (QString::fromStdString(it->path().filename().string()).compare(QLatin1String("data2"), Qt::CaseInsensitive) == 0 &&
            it->is_directory(ec))
            return true;
    }
    return false;
}

}  // namespace

// Nothing is returned both when the current directory holds a disc, which goes first, and when
// neither place does. For a program in /usr/bin the installed disc is looked for in
// /usr/share/tavenor/disc.
std::optional<std::filesystem::path> defaultDiscRoot(const std::filesystem::path& current,
                                                     const std::filesystem::path& programDir) {
    if (holdsDisc(current)) return std::nullopt;
    const std::filesystem::path installed = programDir.parent_path() / "share" / "tavenor" / "disc";
    // With an empty programDir the path above would be relative and so point below the current
    // directory.
    if (!programDir.empty() && holdsDisc(installed)) return installed;
    return std::nullopt;
}

// The scale range is written out in this text, while parseOptions takes it from
// platform::kMinScale and kMaxScale; a change there has to be carried over here.
QString helpText() {
    return QStringLiteral(
        "Usage: tavenor [options]\n"
        "Runs the multimedia title on the month of fasting from its disc.\n"
        "\n"
        "Options:\n"
        "  --disc DIR          the folder the disc is mounted at (default: the current\n"
        "                      directory when it holds a disc, else the sample disc\n"
        "                      installed with the program)\n"
        "  --windowed          run without the black backdrop over the whole desktop\n"
        "  --scale N           draw every screen N times as large, 1 to 4 (default:\n"
        "                      the display's scale, rounded to a whole number)\n"
        "  --no-intro          start at the main menu, without the opening video\n"
        "  --quit-after-ms N   end the program after N milliseconds (for testing)\n"
        "  --quit-after-first-paint\n"
        "                      end the program once the main menu has painted, printing\n"
        "                      the monotonic time of that paint (for measuring start-up)\n"
        "  -h, --help          show this help and exit\n"
        "  --version           show the version and exit\n"
        "\n"
        "Qt's own options, such as -platform offscreen, are accepted as well.\n"
        "Settings are kept in $XDG_STATE_HOME/tavenor (~/.local/state/tavenor).\n"
        "TAVENOR_NULL_AUDIO=1 and TAVENOR_NULL_VIDEO=1 play media without sound or\n"
        "picture.\n");
}

QString versionText() {
    // TAVENOR_VERSION has to be a macro for a string literal, as QStringLiteral takes nothing
    // else.
    return QStringLiteral("tavenor %1\n").arg(QStringLiteral(TAVENOR_VERSION));
}

}  // namespace app
