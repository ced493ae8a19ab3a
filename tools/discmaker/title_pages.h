#pragma once
// The alarm screen's calls to prayer and the about screens' content, from
// the sources under disc/alarms and disc/about:
//   alarms/adhan.txt    the words of the call, one phrase a line
//   alarms/calls.tsv    number, voice, pitch, speed, word gap, name: the six
//                       reciters, spoken by espeak-ng with these settings
//   about/credits.txt   the credit lines of data2\ram0120
//   about/about.txt     the lines of the about box picture
//   about/makers.txt    the page of the makers screen (a text source)

#include <QFont>
#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace discmaker {

struct SpokenCall {
    int number = 0;
    std::vector<std::string> voiceArgs;  // espeak-ng's, before -w
    std::string text;                    // UTF-8, what is spoken
};

// Throws platform::Error naming the file for a fault in the sources; no
// sources, no calls.
std::vector<SpokenCall> loadCallsToPrayer(const std::filesystem::path& sourceDir);

// The credit lines in UTF-8 (blank lines kept as empty rows, comments left
// out); empty when there is no credits file.
std::vector<std::string> loadCreditLines(const std::filesystem::path& sourceDir);
bool hasAboutPages(const std::filesystem::path& sourceDir);

// The pictures a disc gives the about screens in place of the drawn ones
// (skin/<Class>/<control>.png): the about box (432 by 479), the makers page
// (638 by 520) and the lit look of its names button (97 by 60, at 1,0).
struct AboutPictures {
    QImage aboutBox;
    QImage makersPage;
    QImage namesLit;
};
AboutPictures drawAboutPictures(const std::filesystem::path& sourceDir, const QFont& titleFont,
                                const QFont& bodyFont);

std::string pngBytes(const QImage& image);

}  // namespace discmaker
