// The libmpv player on real generated files, with the null audio output:
// lengths, real-time playing, pause, seek, the end and the restart from it,
// errors naming the file, and surviving abrupt ends.
#include "media_fixture.h"
#include "support/ui.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/mpv_player.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <memory>
#include <ostream>

namespace {

using mediatest::kGarbage;
using mediatest::kMp3;
using mediatest::kPlaylist;
using mediatest::kToneMs;
using mediatest::kWav;
using mediatest::MediaDisc;
using mediatest::runEventsFor;
using platform::MediaMode;
using platform::MpvOptions;
using platform::MpvPlayer;

// MP3 frames and encoder padding make the tone a little longer than made.
constexpr int kLengthTolerance = 120;
// How far a reading may lag or lead real time on a loaded machine.
constexpr int kTimeTolerance = 150;

MpvOptions silent() {
    MpvOptions o;
    o.nullAudio = true;
    return o;
}

class MpvPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(MediaDisc::instance().error(), "");
        MediaDisc::instance().use();
        player = std::make_unique<MpvPlayer>(silent());
    }

    void openFile(const char* name) {
        player->setFileName(name);
        player->open();
    }

    bool reachesEnd(int timeoutMs) {
        return ui::waitFor([&] { return player->mode() == MediaMode::Stopped; }, timeoutMs);
    }

    std::unique_ptr<MpvPlayer> player;
};

// The same behaviour whatever the container, probed by content.
class MpvAudioTest : public MpvPlayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MpvAudioTest, OpensStoppedAtTheStartWithItsLength) {
    openFile(GetParam());
    EXPECT_TRUE(player->isOpen());
    EXPECT_EQ(player->fileName(), GetParam());
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
    EXPECT_EQ(player->position(), 0);
    EXPECT_NEAR(player->length(), kToneMs, kLengthTolerance);
    // Nothing plays by itself.
    runEventsFor(200);
    EXPECT_EQ(player->position(), 0);
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
}

TEST_P(MpvAudioTest, PlaysInRealTimeAndPauseHoldsThePosition) {
    openFile(GetParam());
    player->play();
    EXPECT_EQ(player->mode(), MediaMode::Playing);
    ASSERT_TRUE(ui::waitFor([&] { return player->position() >= 400; }, 3000));

    player->pauseToggle();
    EXPECT_EQ(player->mode(), MediaMode::Paused);
    const auto held = player->position();
    runEventsFor(400);
    EXPECT_EQ(player->position(), held);

    // Resuming goes on from where it paused, not from where real time went.
    player->pauseToggle();
    EXPECT_EQ(player->mode(), MediaMode::Playing);
    EXPECT_NEAR(player->position(), held, kTimeTolerance);
    EXPECT_TRUE(ui::waitFor([&] { return player->position() >= held + 300; }, 3000));
    EXPECT_LT(player->position(), held + 400 + 3 * kTimeTolerance);
}

TEST_P(MpvAudioTest, SeekReadsBackAtOnceStopsAndPlaysOnFromThere) {
    openFile(GetParam());
    player->play();
    ASSERT_TRUE(ui::waitFor([&] { return player->position() >= 200; }, 3000));

    player->seek(2000);
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
    EXPECT_NEAR(player->position(), 2000, 20);
    runEventsFor(200);
    EXPECT_NEAR(player->position(), 2000, 20);

    player->play();
    EXPECT_EQ(player->mode(), MediaMode::Playing);
    EXPECT_NEAR(player->position(), 2000, kTimeTolerance);
    EXPECT_TRUE(ui::waitFor([&] { return player->position() >= 2300; }, 3000));

    // Back again, while playing.
    player->seek(500);
    EXPECT_NEAR(player->position(), 500, 20);
    player->play();
    EXPECT_LT(player->position(), 500 + kTimeTolerance);
}

TEST_P(MpvAudioTest, EndsAtItsLengthAndPlayStartsAgainFromTheBeginning) {
    openFile(GetParam());
    player->seek(player->length() - 400);
    player->play();
    ASSERT_TRUE(reachesEnd(3000));
    EXPECT_EQ(player->position(), player->length());
    // Stays at the end; pause-toggle does nothing there.
    runEventsFor(200);
    player->pauseToggle();
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
    EXPECT_EQ(player->position(), player->length());

    player->play();
    EXPECT_EQ(player->mode(), MediaMode::Playing);
    EXPECT_LT(player->position(), kTimeTolerance);
    EXPECT_TRUE(ui::waitFor([&] { return player->position() >= 300; }, 3000));
}

TEST_P(MpvAudioTest, PlaysThroughFromTheStartToTheEnd) {
    openFile(GetParam());
    player->play();
    ASSERT_TRUE(reachesEnd(kToneMs + 3000));
    EXPECT_EQ(player->position(), player->length());
    EXPECT_TRUE(player->isOpen());
}

INSTANTIATE_TEST_SUITE_P(Files, MpvAudioTest, ::testing::Values(kMp3, kWav),
                         [](const auto& info) { return info.index == 0 ? "Mp3AsDat" : "Wav"; });

// The default output: this machine may have no sound device at all, and
// playing must then go on, silently, instead of failing.
TEST_F(MpvPlayerTest, PlaysOnTheDefaultAudioOutput) {
    player = std::make_unique<MpvPlayer>(MpvOptions{});
    openFile(kMp3);
    player->play();
    EXPECT_EQ(player->mode(), MediaMode::Playing);
    EXPECT_TRUE(ui::waitFor([&] { return player->position() >= 500; }, 5000));
}

TEST_F(MpvPlayerTest, SeekIsClampedToTheFile) {
    openFile(kWav);
    player->seek(player->length() + 5000);
    EXPECT_EQ(player->position(), player->length());
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
    // From the end, play starts from the beginning.
    player->play();
    EXPECT_LT(player->position(), kTimeTolerance);

    player->seek(-250);
    EXPECT_EQ(player->position(), 0);
}

TEST_F(MpvPlayerTest, StopKeepsThePositionAndPauseToggleLeavesItStopped) {
    openFile(kMp3);
    player->pauseToggle();  // Stopped: nothing happens
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
    player->play();
    ASSERT_TRUE(ui::waitFor([&] { return player->position() >= 300; }, 3000));
    player->stop();
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
    const auto at = player->position();
    runEventsFor(300);
    EXPECT_EQ(player->position(), at);
    player->pauseToggle();
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
    player->play();
    EXPECT_NEAR(player->position(), at, kTimeTolerance);
}

TEST_F(MpvPlayerTest, NothingOpenIsNotReadyAndIgnoresCommands) {
    EXPECT_FALSE(player->isOpen());
    player->play();
    player->pauseToggle();
    player->seek(1000);
    player->stop();
    player->close();
    EXPECT_EQ(player->mode(), MediaMode::NotReady);
    EXPECT_EQ(player->length(), 0);
    EXPECT_EQ(player->position(), 0);
}

TEST_F(MpvPlayerTest, CloseWhilePlayingLeavesNothingOpen) {
    openFile(kMp3);
    player->play();
    ASSERT_TRUE(ui::waitFor([&] { return player->position() >= 100; }, 3000));
    player->close();
    EXPECT_FALSE(player->isOpen());
    EXPECT_EQ(player->mode(), MediaMode::NotReady);
    EXPECT_EQ(player->length(), 0);
    EXPECT_EQ(player->position(), 0);
    // Events of the closed file arriving now change nothing.
    runEventsFor(200);
    EXPECT_EQ(player->mode(), MediaMode::NotReady);
}

TEST_F(MpvPlayerTest, OpenClosesWhatWasOpen) {
    openFile(kMp3);
    player->play();
    ASSERT_TRUE(ui::waitFor([&] { return player->position() >= 300; }, 3000));
    openFile(mediatest::kVideo);
    EXPECT_EQ(player->mode(), MediaMode::Stopped);
    EXPECT_EQ(player->position(), 0);
    EXPECT_NEAR(player->length(), mediatest::kVideoMs, kLengthTolerance);
    runEventsFor(200);
    EXPECT_EQ(player->position(), 0);
}

struct BadFile {
    const char* label;
    const char* name;
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class MpvBadFileTest : public MpvPlayerTest, public ::testing::WithParamInterface<BadFile> {};

// A failed open leaves nothing open (what was open before is closed), raises
// the media error naming the file as the title writes it, and the player
// plays the next good file.
TEST_P(MpvBadFileTest, RaisesTheMediaErrorNamingTheFile) {
    openFile(kMp3);
    player->play();
    player->setFileName(GetParam().name);
    try {
        player->open();
        FAIL() << "open succeeded";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.kind(), platform::ErrorKind::Media);
        EXPECT_NE(std::string(e.what()).find(GetParam().name), std::string::npos) << e.what();
    }
    EXPECT_FALSE(player->isOpen());
    EXPECT_EQ(player->mode(), MediaMode::NotReady);
    EXPECT_EQ(player->length(), 0);

    openFile(kWav);
    player->play();
    EXPECT_TRUE(ui::waitFor([&] { return player->position() >= 200; }, 3000));
}

// The disc's playlist names a file beside the disc: mpv must not even open it.
TEST_F(MpvPlayerTest, FilesNamedInsideADiscFileAreNeverOpened) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const std::string outside = (platform::discRoot().parent_path() / "outside" / "secret.mp3").string();
    ASSERT_GE(inotify_add_watch(watch, outside.c_str(), IN_OPEN | IN_ACCESS), 0);

    player->setFileName(kPlaylist);
    EXPECT_THROW(player->open(), platform::Error);
    runEventsFor(500);  // mpv would go on to the next entry by itself

    alignas(inotify_event) char buf[4096];
    const auto got = read(watch, buf, sizeof buf);
    close(watch);
    EXPECT_LE(got, 0) << "the file outside the disc was opened";
}

INSTANTIATE_TEST_SUITE_P(
    Files, MpvBadFileTest,
    ::testing::Values(BadFile{"Garbage", kGarbage}, BadFile{"Missing", "data3\\dat111.dat"},
                      BadFile{"Folder", "data3"}, BadFile{"OutsideTheDisc", "..\\outside\\secret.mp3"}),
    [](const auto& info) { return info.param.label; });

TEST_F(MpvPlayerTest, SurvivesManyCyclesAndAbruptEnds) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        openFile(round % 2 ? kMp3 : kWav);
        player->play();
        ASSERT_TRUE(ui::waitFor([&] { return player->position() > 0; }, 3000));
        switch (round % 4) {
        case 0:
            player->close();
            break;
        case 1:
            player->setFileName(kGarbage);
            EXPECT_THROW(player->open(), platform::Error);
            break;
        case 2:
            player.reset();  // destroyed while playing
            player = std::make_unique<MpvPlayer>(silent());
            break;
        default:
            player->seek(1 << 30);
            player->play();
            break;
        }
    }
    // Whatever was pending from the destroyed players is dropped, not run.
    runEventsFor(200);
    openFile(kMp3);
    EXPECT_NEAR(player->length(), kToneMs, kLengthTolerance);
}

}  // namespace
