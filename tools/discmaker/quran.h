#pragma once
// The Quran of the sample disc: the structure of the Madani mushaf and its
// Uthmani text, as two published data sets give them, and the viewer's and
// pickers' tables made from them.
//
// Verses are numbered globally from 1 to 6236, as every per-verse table of
// the book page viewer is indexed. The text is kept exactly as the data set
// holds it (UTF-8 bytes); nothing here changes, cuts or reorders a verse.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace discmaker {

inline constexpr int kSuras = 114;
inline constexpr int kVerses = 6236;
inline constexpr int kPages = 604;
inline constexpr int kHizbs = 60;
inline constexpr int kQuarters = 240;
inline constexpr int kJuz = 30;

struct Quran {
    // Per sura (index sura - 1): verse count and global number of verse 1.
    std::vector<int> suraCount, suraFirst;
    // First global verse of each page, hizb quarter and juz (index n - 1).
    std::vector<int> pageFirst, quarterFirst, juzFirst;
    // The sura names as the text data set writes them ("الفاتحة").
    std::vector<std::string> suraNames;
    // Index verse - 1: the verse's Uthmani text, the data set's bytes.
    std::vector<std::string> verses;

    int suraOf(int verse) const;       // 1..114
    int ayahOf(int verse) const;       // the verse's number in its sura
    int pageOf(int verse) const;       // 1..604
    int pageLast(int page) const;      // last global verse on the page
    int quarterLast(int quarter) const;
};

// Where the data sets are unpacked (by scripts/fetch-quran) under the cache.
struct QuranSources {
    std::filesystem::path structure;  // the quran-meta package folder
    std::filesystem::path text;       // the quran-json package folder
    std::filesystem::path textFile() const { return text / "dist" / "quran.json"; }
};

// The versioned folders under the cache; empty paths when either is absent.
QuranSources findQuranSources(const std::filesystem::path& cache);

// The book from the structure the export script wrote (JSON) and the text
// data set. Every count, every range and the agreement of the two data sets
// are checked; a fault throws platform::Error naming the file.
Quran readQuran(const std::filesystem::path& structureJson, const std::filesystem::path& textJson);

// Runs the export script (disc/quran/structure.mjs) with node over the
// quran-meta folder and reads the book.
Quran loadQuran(const std::filesystem::path& script, const QuranSources& sources);

// --- the viewer's and pickers' tables, as index texts --------------------

// A table of 8-character fields from one row of numbers per record.
using Rows = std::vector<std::vector<std::int64_t>>;

Rows suraVerseRows(const Quran& q);    // data2\ram0078: verse count, first verse
Rows suraPageRows(const Quran& q);     // data2\ram0080: sura number, first page
Rows pageSuraRows(const Quran& q);     // data2\ram00800: sura of the page's first verse
Rows pageVerseRows(const Quran& q);    // data2\ram0089: first, last verse (0-based)
Rows hizbRows(const Quran& q);         // data2\ram0099: per hizb its four quarters' page, sura, verse
Rows versePageRows(const Quran& q);    // data2\ram0100: page of the verse
Rows verseSuraRows(const Quran& q);    // data2\ram0104: sura of the verse
Rows suraTimingRows(const Quran& q);   // data2\ram0105: first - 1, last - 1

// The text file beside the pictures: one verse a line, "sura|verse|text",
// the text exactly the data set's bytes, so the pages can be checked against
// the words they were drawn from.
std::string verseTextFile(const Quran& q);

}  // namespace discmaker
