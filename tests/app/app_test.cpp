// The program as a whole: its command line, a run in this process (fonts for
// the run, the order of the entry steps), and the real executable started on
// a fixture disc.

#include "app/intro_screen.h"
#include "app/options.h"
#include "app/program.h"

#include "shared/screens.h"
#include "app_fixture.h"
#include "platform/fonts.h"
#include "platform/simulated_player.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using shared::state;

// ---- options ----

struct OptionCase {
    const char* name;
    QStringList args;
    app::Options expected;
    const char* error;  // part of the message; empty when none
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.args.join(' ').toStdString(); }

class AppOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(AppOptionsTest, ParsesTheCommandLine) {
    const OptionCase& c = GetParam();
    const app::ParsedOptions parsed = app::parseOptions(c.args);
    if (*c.error) {
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.error))) << parsed.error.toStdString();
        return;
    }
    ASSERT_TRUE(parsed.ok()) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options.disc, c.expected.disc);
    EXPECT_EQ(parsed.options.windowed, c.expected.windowed);
    EXPECT_EQ(parsed.options.help, c.expected.help);
    EXPECT_EQ(parsed.options.version, c.expected.version);
    EXPECT_EQ(parsed.options.quitAfterMs, c.expected.quitAfterMs);
    EXPECT_EQ(parsed.options.noIntro, c.expected.noIntro);
    EXPECT_EQ(parsed.options.quitAfterFirstPaint, c.expected.quitAfterFirstPaint);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AppOptionsTest,
    ::testing::Values(
        OptionCase{"None", {}, {}, ""},
        OptionCase{"Disc", {"--disc", "/media/cdrom"}, {.disc = "/media/cdrom"}, ""},
        OptionCase{"DiscWithEquals", {"--disc=/media/cdrom"}, {.disc = "/media/cdrom"}, ""},
        OptionCase{"WindowedAndQuit",
                   {"--windowed", "--quit-after-ms", "250"},
                   {.windowed = true, .quitAfterMs = 250},
                   ""},
        OptionCase{"NoIntroAndFirstPaint",
                   {"--no-intro", "--quit-after-first-paint"},
                   {.noIntro = true, .quitAfterFirstPaint = true},
                   ""},
        OptionCase{"Help", {"-h"}, {.help = true}, ""},
        OptionCase{"Version", {"--version"}, {.version = true}, ""},
        OptionCase{"DiscWithoutFolder", {"--disc"}, {}, "--disc needs a folder"},
        OptionCase{"DiscEmpty", {"--disc="}, {}, "--disc needs a folder"},
        OptionCase{"QuitNotANumber", {"--quit-after-ms", "soon"}, {}, "milliseconds"},
        OptionCase{"QuitNegative", {"--quit-after-ms=-5"}, {}, "milliseconds"},
        OptionCase{"UnknownOption", {"--fullscreen"}, {}, "unknown option '--fullscreen'"},
        OptionCase{"StrayArgument", {"disc"}, {}, "unexpected argument 'disc'"}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST(AppOptions, HelpOrVersionIsAnsweredBeforeAnythingElse) {
    const char* help[] = {"tavenor", "--version", "--bogus", "--help"};
    EXPECT_EQ(app::earlyRequest(4, help), app::EarlyRequest::Help);
    const char* version[] = {"tavenor", "--disc", "x", "--version"};
    EXPECT_EQ(app::earlyRequest(4, version), app::EarlyRequest::Version);
    const char* none[] = {"tavenor", "--windowed"};
    EXPECT_EQ(app::earlyRequest(2, none), app::EarlyRequest::None);
    EXPECT_TRUE(app::helpText().contains("--quit-after-ms N"));
    EXPECT_TRUE(app::helpText().contains("for testing"));
}

// Where the disc is without --disc: a folder holding one (data2 in any
// case) wins; then the sample disc installed beside the program.
TEST(AppOptions, DefaultDiscIsTheCurrentFolderThenTheInstalledSample) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const fs::path root = scratch.path().toStdString();
    const fs::path prefix = root / "usr";
    const fs::path bin = prefix / "bin";
    const fs::path installed = prefix / "share" / "tavenor" / "disc";
    const fs::path elsewhere = root / "home";
    const fs::path mounted = root / "cdrom";
    fs::create_directories(bin);
    fs::create_directories(elsewhere);
    fs::create_directories(mounted / "DATA2");

    // No installed disc yet: nothing to choose, the current folder stays.
    EXPECT_EQ(app::defaultDiscRoot(elsewhere, bin), std::nullopt);
    fs::create_directories(installed / "data2");
    EXPECT_EQ(app::defaultDiscRoot(elsewhere, bin), installed);
    // A disc in the current folder, in upper case as discs mount, stays first.
    EXPECT_EQ(app::defaultDiscRoot(mounted, bin), std::nullopt);
    // A plain file named data2 is no disc.
    std::ofstream(elsewhere / "data2") << "x";
    EXPECT_EQ(app::defaultDiscRoot(elsewhere, bin), installed);
    EXPECT_EQ(app::defaultDiscRoot(elsewhere, fs::path()), std::nullopt);
}

// ---- a run in this process ----

// A font file that Qt loads, copied onto the disc under a title font's name.
std::string systemFontBytes() {
    for (const char* path : {"/usr/share/fonts/truetype/fonts-hosny-amiri/Amiri-Regular.ttf",
                             "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        QFile f(QString::fromLatin1(path));
        if (f.open(QIODevice::ReadOnly)) return f.readAll().toStdString();
    }
    return {};
}

class AppRunTest : public apptest::AppFixture {};

TEST_F(AppRunTest, RegistersTheFontsForTheRunInTheEntryOrderAndRemovesThemAtTheEnd) {
    const std::string font = systemFontBytes();
    if (font.empty()) GTEST_SKIP() << "no font file on this machine to stand in for the title's";
    writeStartupFiles();
    discFile("dera01.ttf", font);
    discFile("read02.fon", "not a font");
    // The run uses the real clock and leaves the event loop itself.
    platform::setClock(nullptr);
    shared::screenHooks() = {};
    state.sharedPlayer = nullptr;
    const int familiesBefore = QFontDatabase::families().size();

    int fontsDuringRun = -1;
    bool introBeforeMenu = false, serviceAfterMenu = false, narrationOffBefore = false;
    app::ProgramParts parts;
    parts.makePlayer = [] { return std::make_unique<platform::SimulatedPlayer>(); };
    parts.createMainMenu = [&]() -> platform::Screen* {
        fontsDuringRun = int(platform::registeredFontIds().size());
        introBeforeMenu = !shared::screenSlot("TFFLIC").isNull();
        serviceAfterMenu = shared::screenSlot("TForm23").isNull();
        narrationOffBefore = !state.narrationOn;
        return shared::createScreen<apptest::StandInMainMenu>();
    };
    app::Options options;
    options.quitAfterMs = 400;

    EXPECT_EQ(app::runProgram(*qApp, options, parts), 0);

    EXPECT_EQ(fontsDuringRun, 1) << "the one loadable file of the five was registered first";
    EXPECT_TRUE(introBeforeMenu);
    EXPECT_TRUE(serviceAfterMenu);
    EXPECT_TRUE(narrationOffBefore);
    EXPECT_TRUE(state.narrationOn) << "the main menu's creation switches narration on";
    EXPECT_TRUE(platform::registeredFontIds().empty()) << "the fonts are removed at the end";
    EXPECT_EQ(QFontDatabase::families().size(), familiesBefore);
    EXPECT_EQ(state.textTitleList, apptest::kTextTitles) << "the service screen loaded the tables";
    // The four that did not load are said once, by name.
    ASSERT_EQ(errors.shown.size(), 1u);
    const QString& fonts = errors.shown[0].message;
    EXPECT_TRUE(fonts.startsWith("Cannot open font file dera01.fon, read02.fon, zere09.fon, dera01b.ttf:"))
        << fonts.toStdString();
    EXPECT_EQ(state.sharedPlayer, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<platform::Screen*>(w), nullptr) << "every screen is gone after the run";
}

// The start-up error waits for the user while the intro goes on beneath it:
// the intro ends (at once, with no video), releases itself and shows the main
// menu, all inside the dialog's loop; the run must then carry on with the
// intro it holds still alive.
class HoldingErrorPresenter final : public platform::ErrorPresenter {
public:
    std::vector<QString> messages;
    bool introAliveWhenClosed = false;
    bool introEndedUnderTheDialog = false;
    bool menuShownUnderTheDialog = false;

    void present(const QString&, const QString& message) override {
        messages.push_back(message);
        QPointer<platform::Screen> intro = shared::screenSlot("TFFLIC");
        auto ended = [&] { return intro.isNull() || static_cast<app::IntroScreen*>(intro.data())->over(); };
        introEndedUnderTheDialog = ui::waitFor(ended, 5000);
        // Whatever the loop would do with a released screen, it has done.
        ui::waitFor([] { return false; }, 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        introAliveWhenClosed = !intro.isNull();
        platform::Screen* menu = shared::screenSlot("TForm1").data();
        menuShownUnderTheDialog = menu && menu->isVisible();
    }
};

TEST_F(AppRunTest, AStartUpErrorHeldOpenUntilTheIntroEndsLeavesTheIntroAliveForTheRun) {
    // The title's own fonts, so that the one fault is the missing list.
    const char* binary = std::getenv("TAVENOR_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    for (const std::string& name : app::titleFontFiles()) {
        QFile f(QString::fromStdString((fs::path(binary) / "fonts" / name).string()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        discFile(name, f.readAll().toStdString());
    }
    discFile("data2\\ram00512", discwrite::listText(apptest::kGroupTitles));
    discFile("data2\\ram0051", discwrite::listText(apptest::kPhrases));
    platform::setClock(nullptr);
    shared::screenHooks() = {};
    state.sharedPlayer = nullptr;
    HoldingErrorPresenter dialog;
    platform::setErrorPresenter(&dialog);
    app::ProgramParts parts;
    parts.makePlayer = [] { return std::make_unique<platform::SimulatedPlayer>(); };
    parts.createMainMenu = [] { return shared::createScreen<apptest::StandInMainMenu>(); };
    app::Options options;
    options.quitAfterMs = 300;

    EXPECT_EQ(app::runProgram(*qApp, options, parts), 0);

    ASSERT_EQ(dialog.messages.size(), 1u);
    EXPECT_TRUE(dialog.messages[0].contains("data2\\ram00511")) << dialog.messages[0].toStdString();
    EXPECT_TRUE(dialog.introEndedUnderTheDialog);
    EXPECT_TRUE(dialog.menuShownUnderTheDialog);
    EXPECT_TRUE(dialog.introAliveWhenClosed) << "the intro was destroyed inside the dialog's loop";
}

// ---- the program itself ----

class AppProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = QStringLiteral(TAVENOR_PROGRAM);
        ASSERT_TRUE(QFile::exists(program_)) << program_.toStdString();
        ASSERT_TRUE(disc_.isValid() && state_.isValid());
    }

    struct Result {
        int exitCode = -1;
        bool finished = false;
        QString out, err;
    };

    Result run(const QStringList& args, bool display = true) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_STATE_HOME", state_.path());
        env.insert("TAVENOR_NULL_AUDIO", "1");
        for (const QString& name : without_) env.remove(name);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        if (display)
            env.insert("QT_QPA_PLATFORM", "offscreen");
        else
            env.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(env);
        p.start(program_, args);
        Result r;
        r.finished = p.waitForFinished(60000);
        if (!r.finished) p.kill();
        r.exitCode = p.exitCode();
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }

    void writeDisc(const std::string& titlePath, const std::string& bytes) {
        const fs::path path = fs::path(disc_.path().toStdString()) / titlePath;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

    void writeStartupDisc() {
        // Discs mount in upper or lower case.
        writeDisc("DATA2/ram00511", discwrite::listText(apptest::kTextTitles));
        writeDisc("DATA2/RAM00512", discwrite::listText(apptest::kGroupTitles));
        writeDisc("DATA2/Ram0051", discwrite::listText(apptest::kPhrases));
    }

    QString program_;
    QTemporaryDir disc_, state_;
    QStringList without_;  // variables the program runs without
};

TEST_F(AppProcessTest, StartsOnAFixtureDiscPlaysTheIntroAndQuitsCleanly) {
    const auto& media = apptest::GeneratedMedia::instance();
    ASSERT_EQ(media.error(), "");
    writeStartupDisc();
    writeDisc("data1/data008.dat", media.oneSecondVideo());
    fs::create_directories(state_.path().toStdString() + "/tavenor");
    std::ofstream(state_.path().toStdString() + "/tavenor/~~~.mpg") << "left over";

    const Result r = run({"--disc", disc_.path(), "--quit-after-ms", "2500"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("Cannot")) << r.err.toStdString();
    const QString stateDir = state_.path() + "/tavenor";
    EXPECT_FALSE(QFile::exists(stateDir + "/~~~.mpg"));
    QFile ini(stateDir + "/system.Ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ini.readAll()),
              "[drivers32]\nmsacm.l3codec=" + QDir(disc_.path()).absolutePath() + "/l3codecp.acm\n");
}

// Start-up as the startup benchmark measures it: no intro, and the run ends
// at the main menu's first paint with the moment printed.
TEST_F(AppProcessTest, WithoutTheIntroTheMainMenuPaintsFirstAndEndsTheRun) {
    writeStartupDisc();
    const Result r = run({"--disc", disc_.path(), "--windowed", "--no-intro", "--quit-after-first-paint"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("first-paint ")) << r.out.toStdString();
    bool number = false;
    EXPECT_GT(r.out.mid(12).trimmed().toLongLong(&number), 0);
    EXPECT_TRUE(number) << r.out.toStdString();
}

TEST_F(AppProcessTest, WindowedRunQuitsCleanlyToo) {
    writeStartupDisc();
    const Result r = run({"--windowed", "--disc=" + disc_.path(), "--quit-after-ms=300"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

// The tests never let libdbus autolaunch a session bus (it can hang), and
// the program itself starts and ends with no session bus at all.
TEST_F(AppProcessTest, NeitherTheTestsNorTheProgramNeedASessionBus) {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(address.isEmpty()) << "a test process with no bus address may autolaunch one";
    EXPECT_FALSE(address.startsWith("autolaunch:")) << address.toStdString();

    writeStartupDisc();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "AT_SPI_BUS_ADDRESS"})
        without_.push_back(QString::fromLatin1(name));
    const Result r = run({"--windowed", "--disc", disc_.path(), "--quit-after-ms", "500"});
    ASSERT_TRUE(r.finished) << "the program hung without a session bus";
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

TEST_F(AppProcessTest, HelpAndVersionNeedNoDisplay) {
    const Result help = run({"--help"}, /*display=*/false);
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: tavenor [options]"));
    const Result version = run({"--version"}, false);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("tavenor ")) << version.out.toStdString();
}

TEST_F(AppProcessTest, BadCommandLinesExitWithStatusTwo) {
    const Result unknown = run({"--bogus"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("unknown option '--bogus'")) << unknown.err.toStdString();
    const Result missing = run({"--disc", disc_.path() + "/not-there"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("does not exist")) << missing.err.toStdString();
}

}  // namespace
