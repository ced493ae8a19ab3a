#pragma once
// The book's page pictures: each page of the mushaf drawn from the genuine
// text of its verses in the Amiri Quran face, inside a frame, with a header
// (and the basmala) where a sura starts and the verse-end sign carrying the
// verse number in Arabic digits after every verse.
//
// Words are laid out here, right to left, and each word is drawn whole with
// the font's own shaping, so a verse is never cut inside a word, altered or
// reordered. The marker boxes the viewer hit-tests are taken from the
// painted outline of each verse-end sign, so a box is where its sign is.

#include "discmaker/quran.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <filesystem>
#include <vector>

namespace discmaker {

inline constexpr int kBookPageWidth = 400;      // the viewer's page view is 400 wide
inline constexpr int kBookPageMinHeight = 440;  // and 358 tall: a page is never shorter
inline constexpr int kMarkerBox = 30;           // the viewer's hit box of a verse marker

// The Amiri Quran font file of fonts-hosny-amiri; throws when it is absent.
std::filesystem::path amiriQuranFile();

// The face the pages are drawn in, registered once for the process.
QFont bookFace(const std::filesystem::path& fontFile, int pixelSize);

struct VerseMarker {
    int verse = 0;  // global verse number
    QRect box;      // kMarkerBox square on the page picture, around the sign
};

struct BookPage {
    QImage image;
    std::vector<VerseMarker> markers;  // every verse of the page, in order
};

// Page 1..604. Thread-safe: pages may be drawn in parallel.
BookPage drawBookPage(const Quran& q, int page, const QFont& face);

// A word of the text data set as the font must be given it. The data set is
// written for the King Fahd Complex's Hafs font, which puts the three open
// (successive) tanween signs on U+0657, U+065E and U+0656; Amiri Quran has
// them where Unicode does, U+08F0 to U+08F2, and draws an inverted damma, a
// missing glyph and a subscript alef at the others. The drawing maps these
// three code points and nothing else; the stored text keeps the data set's.
QString drawnForm(const std::string& utf8Word);

}  // namespace discmaker
