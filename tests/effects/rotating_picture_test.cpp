// The main menu's rotating picture: frames "ak1" … "ak100" of the library,
// one every 50 ms, after 100 comes 1; only while the library is held.
#include "effects/rotating_picture.h"

#include "discwrite/image_writer.h"
#include "effects_fixture.h"
#include "discwrite/pe_writer.h"

namespace {

using effectstest::EffectsFixture;
using effectstest::filled;

QColor frameColour(int n) { return QColor(n * 2, 255 - n * 2, (n * 37) % 256); }

class EffectsRotatingPictureTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        discwrite::PeResourceWriter library;
        for (int n = 1; n <= 100; ++n) {
            if (n == 7) continue;  // a frame the library lacks
            library.addBitmap("ak" + std::to_string(n), discwrite::encodeDib(filled({9, 9}, frameColour(n)), 24));
        }
        discFile("data1\\data001.dat", library.build());
        target = makePicture("Image2", {0, 0, 9, 9});
    }
    // The frame number the picture shows, 0 for none.
    int shown() const {
        if (!target->hasPicture()) return 0;
        const QColor c = target->picture().pixelColor(4, 4);
        for (int n = 1; n <= 100; ++n)
            if (c == frameColour(n)) return n;
        return -1;
    }

    platform::Picture* target = nullptr;
};

TEST_F(EffectsRotatingPictureTest, ShowsTheFramesInTurnEvery50MsAndWrapsAfter100) {
    effects::RotatingPicture rotating(target);
    rotating.loadLibrary();
    ASSERT_TRUE(rotating.libraryLoaded());
    rotating.start();
    advance(49);
    EXPECT_EQ(shown(), 0);
    advance(1);
    EXPECT_EQ(shown(), 1);
    advance(50 * 5);
    EXPECT_EQ(shown(), 6);
    advance(50);
    EXPECT_EQ(rotating.frame(), 7);
    EXPECT_EQ(shown(), 0) << "a frame the library lacks is an empty frame";
    advance(50 * 93);
    EXPECT_EQ(shown(), 100);
    advance(50);
    EXPECT_EQ(rotating.frame(), 1);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(EffectsRotatingPictureTest, StopsWithItsTimerAndKeepsItsCountAcrossARelease) {
    effects::RotatingPicture rotating(target);
    rotating.loadLibrary();
    rotating.start();
    advance(150);
    rotating.stop();
    rotating.releaseLibrary();
    EXPECT_FALSE(rotating.libraryLoaded());
    advance(500);
    EXPECT_EQ(rotating.frame(), 3);
    // Back on top: the library again, and the count goes on where it stood.
    rotating.loadLibrary();
    rotating.start();
    advance(50);
    EXPECT_EQ(shown(), 4);
}

TEST_F(EffectsRotatingPictureTest, AMissingLibraryShowsNothingAndReportsNothing) {
    effects::RotatingPicture rotating(target, "data1\\nosuch.dat");
    rotating.loadLibrary();
    EXPECT_FALSE(rotating.libraryLoaded());
    rotating.start();
    advance(500);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(errors.shown.empty());
}

}  // namespace
