// Sound effects on the shared player: the simulated one, and libmpv on the
// null outputs with wave files made by ffmpeg.

#include "media/sound.h"

#include "shared/state.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "platform/mpv_player.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using shared::state;

// Empty on purpose: it gives these tests a suite name of their own, while the player, the errors
// list, discFile() and advance() all come from the base fixture.
class SoundTest : public ui::ScreenFixture {};

TEST(SoundFileName, IsTheNumberInDecimalWithoutZeros) {
    EXPECT_EQ(media::soundFileName(1), "wave\\wave1.wav");
    EXPECT_EQ(media::soundFileName(43), "wave\\wave43.wav");
    EXPECT_EQ(media::soundFileName(411), "wave\\wave411.wav");
}

TEST_F(SoundTest, SecondSoundReplacesTheFirst) {
    discFile("wave\\wave3.wav");
    discFile("wave\\wave4.wav");
    player.setLength("wave\\wave3.wav", 2000);
    player.setLength("wave\\wave4.wav", 700);
    media::playSound(3);
    advance(50);
    media::playSound(4);
    // The order matters as much as the calls: the first sound is closed before the second is
    // opened, because both go through the one shared player.
    EXPECT_EQ(player.log(), (std::vector<std::string>{"open wave\\wave3.wav", "play", "close",
                                                      "open wave\\wave4.wav", "play"}));
    EXPECT_EQ(player.fileName(), "wave\\wave4.wav");
    EXPECT_EQ(player.length(), 700);
    // The simulated clock had already moved 50 ms under the first sound, so a position carried
    // over would read 150 here instead of 100.
    advance(100);
    EXPECT_EQ(player.position(), 100) << "the second sound plays from its start";
}

TEST_F(SoundTest, ASoundEndsTheNarrationThatWasPlaying) {
    discFile("data3\\dat640.dat");
    discFile("wave\\wave1.wav");
    // The narration is started on the player directly, without playSound(), so the sound finds the
    // shared player open and busy with a file it did not open itself.
    player.setFileName("data3\\dat640.dat");
    player.open();
    player.play();
    media::playSound(1);
    EXPECT_EQ(player.fileName(), "wave\\wave1.wav");
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
}

TEST_F(SoundTest, MissingSoundRaisesTheMediaErrorThroughTheGuard) {
    // No discFile() call made wave99.wav, so the open fails. The guard stops the exception,
    // reports it once through errors and returns false.
    EXPECT_FALSE(platform::guard([] { media::playSound(99); }));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("wave\\wave99.wav")) << errors.shown[0].message.toStdString();
    EXPECT_FALSE(player.isOpen());
}

// ---- through libmpv ----

bool run(const QString& program, const QStringList& args) {
    QProcess p;
    // Merging the channels leaves one output stream; nothing here reads it, as only the outcome
    // counts.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // The wait also fails when the program cannot be started or runs longer than 60 seconds. The
    // exit status is tested before the exit code, since the code means nothing after a crash.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class SoundMpvTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(disc_.isValid());
        QDir(disc_.path()).mkpath("wave");
        // Two tones of different lengths, so the player's length tells which
        // one it holds.
        for (const auto& [number, seconds] : {std::pair{5, "2"}, std::pair{56, "0.5"}}) {
            const QString wav = disc_.path() + QStringLiteral("/wave/wave%1.wav").arg(number);
            ASSERT_TRUE(run("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                       QStringLiteral("sine=frequency=660:duration=%1").arg(seconds), "-ac",
                                       "1", "-ar", "22050", wav}))
                << "ffmpeg could not make " << wav.toStdString();
        }
        // The disc root outlives a single test, so the old one is kept for TearDown() to put back.
        previousRoot_ = platform::discRoot();
        platform::setDiscRoot(disc_.path().toStdString());
        platform::MpvOptions options;
        options.nullAudio = true;
        options.nullVideo = true;
        player_ = std::make_unique<platform::MpvPlayer>(options);
        // The shared state gets a plain pointer; player_ remains the owner.
        state.sharedPlayer = player_.get();
    }
    void TearDown() override {
        // Cleared before the player is destroyed, so the shared state never points at a dead
        // object.
        state.sharedPlayer = nullptr;
        player_.reset();
        platform::setDiscRoot(previousRoot_);
    }

    QTemporaryDir disc_;
    std::filesystem::path previousRoot_;
    std::unique_ptr<platform::MpvPlayer> player_;
};

TEST_F(SoundMpvTest, SecondSoundReplacesTheFirst) {
    media::playSound(5);
    EXPECT_EQ(player_->mode(), platform::MediaMode::Playing);
    // The 60 ms of slack accepts lengths from 1940 to 2060 here and from 440 to 560 for the second
    // tone, so neither can pass for the other.
    EXPECT_NEAR(double(player_->length()), 2000.0, 60.0);
    media::playSound(56);
    EXPECT_EQ(player_->fileName(), "wave\\wave56.wav");
    EXPECT_NEAR(double(player_->length()), 500.0, 60.0);
    EXPECT_EQ(player_->mode(), platform::MediaMode::Playing);
    // It plays on by itself and ends at its own length, not the first's.
    ASSERT_TRUE(ui::waitFor([&] { return player_->position() >= player_->length(); }, 10000));
    EXPECT_EQ(player_->position(), player_->length());
}

}  // namespace
