// The book's recitations: on the built disc the timing tables run forward
// within each sura and end inside the sura's audio; and a folder of per-verse
// MP3 files (generated here with lame) is joined into suras whose timing is
// measured from the files.
#include "book_fixture.h"

#include "discmaker/output.h"
#include "discmaker/process.h"
#include "discmaker/quran.h"
#include "discmaker/quran_audio.h"
#include "discmaker/sounds.h"
#include "discmaker/sources.h"

#include "content/lists.h"
#include "content/records.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace fs = std::filesystem;

namespace {

using content::recordField;

// The length in milliseconds ffprobe reports, or -1.
int probedMilliseconds(const fs::path& file) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                            QString::fromStdString(file.string())});
    if (!probe.waitForFinished(30000)) return -1;
    bool ok = false;
    const double s = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? static_cast<int>(s * 1000) : -1;
}

using BookRecitations = disctest::BookOnDisc;

TEST_F(BookRecitations, TimingRunsForwardAndEndsInsideEachSurasAudio) {
    const std::string suras = content::loadIndexText("data2\\ram0078");
    const std::string timing = content::loadIndexText("data2\\ram0105");
    const std::string starts = content::loadIndexText("data2\\ram0106");
    const std::string lengths = content::loadIndexText("data2\\ram0107");
    for (int s = 1; s <= 114; ++s) {
        const int base = recordField(timing, 16, s, 1), last = recordField(timing, 16, s, 2);
        const int length = recordField(lengths, 8, s, 1);
        int previous = -1;
        for (int v = base + 1; v <= last + 1; ++v) {
            const int start = recordField(starts, 8, v, 1);
            EXPECT_GT(start, previous) << "sura " << s << " verse " << v - base;
            previous = start;
        }
        EXPECT_LT(previous, length) << "sura " << s << ": the last verse starts before the end";
        EXPECT_EQ(last - base + 1, recordField(suras, 16, s, 1));

        const auto file = platform::resolveDiscPath(discmaker::recitationTitleName(s));
        ASSERT_TRUE(file) << "sura " << s;
        const discmaker::Mp3Frames frames = discmaker::readMp3Frames(discmaker::readFileBytes(*file), file->string());
        EXPECT_GE(frames.milliseconds(), length) << "sura " << s << ": the audio lasts the nominal length";
        EXPECT_LT(frames.milliseconds(), length + 400) << "sura " << s;
    }
    // An independent decoder agrees, for a short and a long sura.
    for (int s : {1, 2}) {
        const int probed = probedMilliseconds(*platform::resolveDiscPath(discmaker::recitationTitleName(s)));
        EXPECT_GE(probed, recordField(lengths, 8, s, 1)) << "sura " << s;
        EXPECT_LT(probed, recordField(lengths, 8, s, 1) + 400) << "sura " << s;
    }
}

// A book of 114 one-verse suras but the first (three verses) and the third
// (two), enough to lay out a recitation folder. Its "verses" are labels.
discmaker::Quran smallBook() {
    discmaker::Quran q;
    int next = 1;
    for (int s = 1; s <= discmaker::kSuras; ++s) {
        const int count = s == 1 ? 3 : s == 3 ? 2 : 1;
        q.suraCount.push_back(count);
        q.suraFirst.push_back(next);
        for (int a = 0; a < count; ++a) q.verses.push_back("label " + std::to_string(next + a));
        next += count;
    }
    return q;
}

class RecitationFolder : public ::testing::Test {
protected:
    // SSSVVV.mp3 of the given length: a tone at 22050 Hz through lame.
    fs::path addVerse(int sura, int ayah, int milliseconds) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d%03d.mp3", sura, ayah);
        const fs::path mp3 = folder() / name;
        const fs::path wav = folder() / "verse.wav";
        discmaker::DiscFolder(folder()).write("verse.wav",
                                             discmaker::wavFile(discmaker::synthesize({{330.0 + ayah * 40, 330.0 + ayah * 40,
                                                                                        milliseconds}}, 22050),
                                                                22050));
        discmaker::runChecked("lame", {"--quiet", "-m", "m", "-b", "32", wav.string(), mp3.string()});
        fs::remove(wav);
        return mp3;
    }
    int measured(const fs::path& f) {
        return static_cast<int>(discmaker::readMp3Frames(discmaker::readFileBytes(f), f.string()).milliseconds());
    }
    fs::path folder() const { return temp_.path().toStdString(); }
    QTemporaryDir temp_;
    discmaker::Quran book_ = smallBook();
};

TEST_F(RecitationFolder, SurasAreJoinedFromTheirFilesAndTimedByThem) {
    const int basmala = measured(addVerse(1, 1, 900));
    const int second = measured(addVerse(1, 2, 1300));
    addVerse(1, 3, 700);
    const int baqara = measured(addVerse(2, 1, 1500));
    addVerse(9, 1, 800);
    // A file's frames last as long as what was encoded, give or take lame's
    // padding of a few frames.
    EXPECT_NEAR(second, 1300 + 10, 120);

    const discmaker::RecitationPlan plan = discmaker::folderPlan(book_, folder());
    ASSERT_EQ(plan.suras.size(), 114u);

    const discmaker::SuraRecitation& fatiha = plan.suras[0];
    // Starts are the running sum of the files' samples, so each may be a
    // millisecond past the sum of the rounded lengths.
    ASSERT_EQ(fatiha.verseStart.size(), 3u);
    EXPECT_EQ(fatiha.verseStart[0], 0);
    EXPECT_NEAR(fatiha.verseStart[1], basmala, 1);
    EXPECT_NEAR(fatiha.verseStart[2], basmala + second, 1);
    ASSERT_EQ(fatiha.files.size(), 3u);

    // Every other sura is said after the basmala, but the ninth.
    const discmaker::SuraRecitation& two = plan.suras[1];
    ASSERT_EQ(two.verseStart.size(), 1u);
    EXPECT_NEAR(two.verseStart[0], basmala, 1);
    EXPECT_NEAR(two.length, basmala + baqara, 1);
    EXPECT_EQ(plan.suras[8].verseStart, std::vector<int>{0});

    // The joined stream lasts the planned length, to an independent decoder too.
    const std::string joined = discmaker::joinedMp3(two);
    EXPECT_NEAR(discmaker::readMp3Frames(joined, "joined").milliseconds(), two.length, 1);
    discmaker::DiscFolder(folder()).write("joined.mp3", joined);
    EXPECT_NEAR(probedMilliseconds(folder() / "joined.mp3"), two.length, 80);

    // A sura with no file at all is toned, and the build says so.
    EXPECT_TRUE(plan.suras[2].files.empty());
    EXPECT_EQ(plan.suras[2].verseStart.size(), 2u);
    EXPECT_EQ(plan.warnings.size(), 114u - 3u);
    EXPECT_NE(plan.warnings.front().find("sura 3"), std::string::npos) << plan.warnings.front();
}

TEST_F(RecitationFolder, ASuraWithOnlySomeOfItsFilesStopsTheBuildNamingTheMissingOne) {
    addVerse(3, 1, 600);
    try {
        discmaker::folderPlan(book_, folder());
        FAIL() << "a partial sura was accepted";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("003002.mp3"), std::string::npos) << e.what();
    }
}

TEST(Mp3Frames, TagsAreSkippedAndNonAudioRefused) {
    QTemporaryDir temp;
    const fs::path wav = fs::path(temp.path().toStdString()) / "a.wav";
    const fs::path mp3 = fs::path(temp.path().toStdString()) / "a.mp3";
    discmaker::DiscFolder(temp.path().toStdString())
        .write("a.wav", discmaker::wavFile(discmaker::synthesize({{440.0, 440.0, 1000}}, 44100), 44100));
    discmaker::runChecked("lame", {"--quiet", "-b", "64", "--tt", "a title", "--add-id3v2", wav.string(), mp3.string()});
    const std::string bytes = discmaker::readFileBytes(mp3);
    ASSERT_EQ(bytes.substr(0, 3), "ID3");
    const discmaker::Mp3Frames m = discmaker::readMp3Frames(bytes, "a.mp3");
    EXPECT_EQ(m.sampleRate, 44100);
    EXPECT_NEAR(m.milliseconds(), 1010 + 50, 80) << "a second of tone and lame's padding";
    EXPECT_EQ(static_cast<unsigned char>(m.bytes[0]), 0xFF) << "the frames start at a sync";
    EXPECT_EQ(m.bytes.find("ID3"), std::string::npos);
    EXPECT_EQ(m.bytes.find("TAG"), std::string::npos);

    EXPECT_THROW(discmaker::readMp3Frames("RIFF....WAVEfmt not an mp3 at all", "x.mp3"), platform::Error);
    EXPECT_THROW(discmaker::readMp3Frames("", "empty.mp3"), platform::Error);
}

}  // namespace
