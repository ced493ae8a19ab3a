// The drawn pictures kept between runs: a later run shows exactly what was
// painted, without painting it; a file that is damaged, foreign or kept under
// other fonts or another disc is painted anew; a disc's replacement still
// wins and is never kept; with no state directory nothing is kept.
#include "games/quiz.h"
#include "games/quiz_art.h"
#include "menus/main_menu.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "readers/layouts.h"
#include "skin/art.h"
#include "skin/skin.h"
#include "skin/store.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

using Pictures = std::map<QString, QImage>;

// Every picture a screen class shows: its table's, and the ones it draws
// for itself the way the screen does.
struct ClassCase {
    const char* screenClass;
    std::function<std::span<const platform::ControlSpec>()> table;
    std::function<void(Pictures&)> own;
};

Pictures picturesOf(const ClassCase& c) {
    Pictures out;
    const QString cls = QString::fromLatin1(c.screenClass);
    for (const auto& row : c.table())
        if (row.kind == platform::ControlKind::Picture)
            out[QString::fromUtf8(row.name)] = skin::picture(cls, c.table(), QString::fromUtf8(row.name));
    if (c.own) c.own(out);
    return out;
}

void quizOwn(Pictures& out) {
    const QString cls = QStringLiteral("Tform37");
    const QImage background = skin::ownPicture(cls, "m1", [&] {
        return games::quizBackground(skin::picture(cls, games::quizControls(), QStringLiteral("m1")));
    });
    out["own m1"] = background;
    out["own Image1"] = skin::ownPicture(cls, "Image1", [&] { return games::quizNextButtonLook(background); });
    out["own Image4"] = skin::ownPicture(cls, "Image4", [] { return games::quizTitlePicture(1); });
    const auto frames = skin::art::exitFrames();
    for (int i = 0; i < 3; ++i) out[QStringLiteral("exit%1").arg(i)] = frames[std::size_t(i)];
}

const ClassCase kClasses[] = {
    {"TForm1", [] { return menus::mainMenuControls(); }, {}},
    {"Tform17", [] { return readers::form17Controls(); }, {}},
    {"Tform37", [] { return games::quizControls(); }, quizOwn},
};

// Same format, size, ratio and every pixel (row padding aside).
::testing::AssertionResult samePixels(const QImage& a, const QImage& b) {
    if (a.isNull() != b.isNull()) return ::testing::AssertionFailure() << "one is null";
    if (a.isNull()) return ::testing::AssertionSuccess();
    if (a.format() != b.format() || a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio())
        return ::testing::AssertionFailure() << "format, size or ratio differs";
    const auto rowBytes = std::size_t(a.width()) * std::size_t(a.depth()) / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return ::testing::AssertionFailure() << "row " << y << " differs";
    return ::testing::AssertionSuccess();
}

class StoreTest : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ASSERT_TRUE(state_.isValid());
        platform::setStateDir(state_.path().toStdString());
        skin::clearCache();
    }
    void TearDown() override {
        skin::clearCache();
        platform::setStateDir({});
        ui::ScreenFixture::TearDown();
    }

    // Paints the class from nothing, keeps it, and forgets this run's copy.
    Pictures paintAndKeep(const ClassCase& c) {
        skin::clearCache();
        fs::remove(fileOf(c.screenClass));
        const int before = skin::picturesPainted();
        Pictures fresh = picturesOf(c);
        EXPECT_GT(skin::picturesPainted(), before) << c.screenClass;
        skin::keepPictures();
        skin::clearCache();
        return fresh;
    }

    // The pictures of the class as a new run finds them, and how many of
    // them it had to paint.
    std::pair<Pictures, int> reopen(const ClassCase& c) {
        skin::clearCache();
        const int before = skin::picturesPainted();
        Pictures again = picturesOf(c);
        return {again, skin::picturesPainted() - before};
    }

    fs::path fileOf(const char* screenClass) {
        return skin::store::fileOf(QString::fromLatin1(screenClass)).toStdString();
    }

    QTemporaryDir state_;
};

TEST_F(StoreTest, ALaterRunShowsThePaintedPicturesPixelForPixelWithoutPaintingThem) {
    // What a run that ended while writing left behind long ago goes.
    const fs::path art = fs::path(state_.path().toStdString()) / "art";
    fs::create_directories(art);
    const fs::path leftover = fileOf("TForm1").string() + ".tmp4242-0";
    std::ofstream(leftover) << "half";
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(1));
    for (const ClassCase& c : kClasses) {
        const Pictures fresh = paintAndKeep(c);
        ASSERT_TRUE(fs::is_regular_file(fileOf(c.screenClass))) << c.screenClass;
        const auto [again, painted] = reopen(c);
        EXPECT_EQ(painted, 0) << c.screenClass;
        ASSERT_EQ(again.size(), fresh.size());
        for (const auto& [name, image] : fresh)
            EXPECT_TRUE(samePixels(image, again.at(name))) << c.screenClass << " " << name.toStdString();
    }
    // Written whole and put in place: no half-written file is left beside.
    for (const auto& entry : fs::directory_iterator(art)) EXPECT_EQ(entry.path().extension(), ".art") << entry.path();
}

// A kept file cut short, emptied, garbled or replaced by something else is
// passed over: the pictures are painted again, the same as ever, and kept
// again for the next run.
TEST_F(StoreTest, ADamagedOrForeignFileIsPaintedAnew) {
    const ClassCase& quiz = kClasses[2];
    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    const Damage damages[] = {
        {"cut to half", [](std::string& b) { b.resize(b.size() / 2); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"one pixel byte changed", [](std::string& b) { b[b.size() - 1000] ^= 0x40; }},
        {"fingerprint garbled", [](std::string& b) { b[80] ^= 0x01; }},
        {"foreign", [](std::string& b) { b.assign(b.size(), 'x'); }},
        {"longer", [](std::string& b) { b += "tail"; }},
    };
    for (const Damage& d : damages) {
        const Pictures fresh = paintAndKeep(quiz);
        const fs::path file = fileOf(quiz.screenClass);
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_GT(bytes.size(), 2000u);
        d.apply(bytes);
        // A new file, as another program would leave it: the one mapped
        // before is not written over.
        fs::remove(file);
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

        const auto [again, painted] = reopen(quiz);
        EXPECT_GT(painted, 0) << d.what;
        for (const auto& [name, image] : fresh)
            EXPECT_TRUE(samePixels(image, again.at(name))) << d.what << " " << name.toStdString();
        skin::keepPictures();
        EXPECT_EQ(reopen(quiz).second, 0) << d.what << ": kept again";
    }
}

// What the pictures are drawn from beyond the program itself: the fonts
// registered from the disc, the disc's pictures for the class, the disc.
TEST_F(StoreTest, PicturesKeptUnderOtherFontsOrAnotherDiscArePaintedAnew) {
    const ClassCase& quiz = kClasses[2];
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const fs::path amiri = "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf";
    ASSERT_TRUE(fs::exists(amiri));
    const Change changes[] = {
        {"a font registered", [&] {
             fs::copy_file(amiri, discFile("extra.ttf"), fs::copy_options::overwrite_existing);
             ASSERT_EQ(platform::registerFonts({"extra.ttf"}), 1);
         }},
        {"a file in the class's skin folder", [&] { discFile("skin\\Tform37\\notes.txt", "new"); }},
        {"the registered font changed", [&] {
             const fs::path font = platform::resolveDiscPath("extra.ttf").value();
             fs::last_write_time(font, fs::last_write_time(font) + std::chrono::seconds(5));
         }},
    };
    for (const Change& change : changes) {
        paintAndKeep(quiz);
        change.apply();
        EXPECT_GT(reopen(quiz).second, 0) << change.what;
    }
    platform::unregisterFonts();

    paintAndKeep(quiz);
    QTemporaryDir otherDisc;
    const fs::path disc = platform::discRoot();
    platform::setDiscRoot(otherDisc.path().toStdString());
    EXPECT_GT(reopen(quiz).second, 0) << "another disc";
    platform::setDiscRoot(disc);
    EXPECT_EQ(reopen(quiz).second, 0) << "the first disc again";
}

// A disc's replacement wins over a kept picture, and is never kept itself.
TEST_F(StoreTest, ADiscReplacementWinsAndIsNotKept) {
    const ClassCase& menu = kClasses[0];
    const Pictures fresh = paintAndKeep(menu);
    QImage replacement(20, 10, QImage::Format_RGB32);
    replacement.fill(QColor(1, 2, 3));
    const fs::path png = discFile("skin\\TForm1\\Image1.png");
    ASSERT_TRUE(replacement.save(QString::fromStdString(png.string()), "PNG"));
    EXPECT_EQ(reopen(menu).first.at("Image1").pixel(0, 0), qRgb(1, 2, 3));
    skin::keepPictures();
    fs::remove(png);
    const auto [again, painted] = reopen(menu);
    EXPECT_TRUE(samePixels(again.at("Image1"), fresh.at("Image1")));
}

TEST_F(StoreTest, WithoutAStateDirectoryNothingIsKept) {
    // A state directory that cannot be made: its parent is a file.
    const fs::path blocker = fs::path(state_.path().toStdString()) / "file";
    std::ofstream(blocker) << "x";
    platform::setStateDir(blocker / "state");
    ASSERT_TRUE(platform::stateDir().empty());
    EXPECT_TRUE(skin::store::fileOf("TForm1").isEmpty());
    const Pictures fresh = paintAndKeep(kClasses[0]);
    const auto [again, painted] = reopen(kClasses[0]);
    EXPECT_GT(painted, 0);
    EXPECT_TRUE(samePixels(fresh.at("Image1"), again.at("Image1")));
}

}  // namespace
