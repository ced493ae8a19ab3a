#pragma once
// The book's recitations: one audio file per sura with the start of every
// verse in it, in milliseconds (the player's unit, so the viewer's scaling
// of the timing table to the file's real length is all but the identity).
//
// A disc cannot carry a real reciter, and a synthetic voice must not recite
// the Quran. So by default each verse is a soft tone, its length following
// the verse's length, its pitch stepping through a five-note scale so that
// one verse is told from the next, with a short pause between verses. Given
// a folder of per-verse MP3 files laid out as published recitation sets are
// (SSSVVV.mp3: sura and verse in three digits), a sura's audio is those
// files joined frame by frame and its timing measured from their frames.

#include "discmaker/quran.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace discmaker {

// The MPEG audio frames of an MP3 file, tags and the encoder's information
// frame left out.
struct Mp3Frames {
    int sampleRate = 0;
    std::int64_t samples = 0;  // decoded samples a channel
    std::string bytes;         // the frames themselves, back to back
    std::int64_t milliseconds() const { return sampleRate ? samples * 1000 / sampleRate : 0; }
};

// Reads the frames of an MPEG-1/2/2.5 Layer III stream; throws platform::Error
// naming `where` when the data holds no frame, or frames of different
// sample rates.
Mp3Frames readMp3Frames(std::string_view data, const std::string& where);

struct SuraRecitation {
    std::vector<int> verseStart;  // per verse of the sura, milliseconds
    int length = 0;               // milliseconds; every start lies before it
    // From a recitation folder: the files joined (the basmala first where it
    // is said before the sura). Empty: the sura is toned.
    std::vector<std::filesystem::path> files;
};

struct RecitationPlan {
    std::vector<SuraRecitation> suras;  // index sura - 1
    std::vector<std::string> warnings;
};

// The toned recitation of every sura.
RecitationPlan tonePlan(const Quran& q);
// Suras whose files are all in the folder are recited from them; a sura of
// which the folder holds no file is toned (with a warning); a sura missing
// only some files throws, naming the first missing one.
RecitationPlan folderPlan(const Quran& q, const std::filesystem::path& folder);

// The toned sura as 16-bit mono PCM WAV (to be encoded).
inline constexpr int kToneSampleRate = 16000;
std::string toneWav(const Quran& q, int sura, const SuraRecitation& r);
// The sura's files joined into one MP3 stream.
std::string joinedMp3(const SuraRecitation& r);

// data2\ram0106: the start of every verse in its sura's audio;
// data2\ram0107: each sura's length, in the same unit.
Rows verseStartRows(const RecitationPlan& plan);
Rows suraLengthRows(const RecitationPlan& plan);

// "data3\datq007.dat" for sura 7.
std::string recitationTitleName(int sura);

}  // namespace discmaker
