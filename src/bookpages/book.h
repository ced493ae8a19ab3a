#pragma once
// The book's tables as the page viewer and its pickers read them: text files
// of 8-character decimal fields, records back to back. Each table is read
// from the disc the first time it is asked for and kept while its owner
// lives, so a missing or broken table is reported when it is first used, as
// it would be if it were read at every use, and a page turn costs no file
// reads.
//
// Verses are global numbers from 1 over the whole book; the page table
// counts them from 0.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace bookpages {

inline constexpr int kPageCount = 604;
inline constexpr int kSuraCount = 114;
inline constexpr const char* kPageLibrary = "data1\\data002.dat";
inline constexpr const char* kPagePrefix = "ak";

// The files, as the title names them.
inline constexpr const char* kSuraPages = "data2\\ram0080";      // 16: sura, first page
inline constexpr const char* kSuraVerses = "data2\\ram0078";     // 16: verse count, first verse
inline constexpr const char* kSuraTimings = "data2\\ram0105";    // 16: base, last
inline constexpr const char* kSuraLengths = "data2\\ram0107";    // 8: nominal length
inline constexpr const char* kVerseStarts = "data2\\ram0106";    // 8: start in the recitation
inline constexpr const char* kVersePages = "data2\\ram0100";     // 8: page of the verse
inline constexpr const char* kVerseSuras = "data2\\ram0104";     // 8: sura of the verse
inline constexpr const char* kVerseMarkers = "data2\\ram0088";   // 16: x, y of the marker box
inline constexpr const char* kPageVerses = "data2\\ram0089";     // 16: first, last verse (0-based)
inline constexpr const char* kPageSuras = "data2\\ram00800";     // 8: sura selected on paging
inline constexpr const char* kSuraNames = "data2\\ram0079";      // list: line n - 1 names sura n
inline constexpr const char* kDivisions = "data2\\ram0099";      // 96 a hizb: page, sura, verse …
// Loaded with the viewer, read by nobody here.
inline constexpr const char* kGalleryIndex = "data2\\ram0068";
inline constexpr const char* kGalleryPictures = "data2\\ram0067";

// "data3\datq" + the sura in three digits + ".dat".
std::string recitationFileName(int sura);

struct Point16 {
    int x = 0;
    int y = 0;
};

struct Division {
    int page = 0;
    int sura = 0;
    int verse = 0;
};

class BookTables {
public:
    // Field k (from 1) of record n (from 1) of a table of that record width.
    int field(const char* table, int width, int n, int k = 1);
    // Makes sure the table is loaded (the viewer's creation loads some at once).
    void load(const char* table) { text(table); }

    int suraFirstPage(int sura) { return field(kSuraPages, 16, sura, 2); }
    int suraNumberAt(int record) { return field(kSuraPages, 16, record, 1); }
    int suraVerseCount(int sura) { return field(kSuraVerses, 16, sura, 1); }
    int suraFirstVerse(int sura) { return field(kSuraVerses, 16, sura, 2); }
    int timingBase(int sura) { return field(kSuraTimings, 16, sura, 1); }
    int timingLast(int sura) { return field(kSuraTimings, 16, sura, 2); }
    int nominalLength(int sura) { return field(kSuraLengths, 8, sura); }
    int verseStart(int verse) { return field(kVerseStarts, 8, verse); }
    int versePage(int verse) { return field(kVersePages, 8, verse); }
    int verseSura(int verse) { return field(kVerseSuras, 8, verse); }
    // The marker's corner, as 16-bit signed values.
    Point16 marker(int verse);
    int pageFirstVerse0(int page) { return field(kPageVerses, 16, page, 1); }
    int pageLastVerse0(int page) { return field(kPageVerses, 16, page, 2); }
    int pageSura(int page) { return field(kPageSuras, 8, page); }
    // The three fields at that 0-based character offset of the division table.
    Division divisionAt(std::int64_t offset);

private:
    const std::string& text(const char* table);

    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace bookpages
