#pragma once
// The library of the month on the disc: the section list's categories and
// entries, the records of the two section readers with their section
// tables, and the galleries of the picture viewer, drawn here.
//
// Source layout (disc/sections/):
//   categories.tsv      category (1 to 3), its entries in list order
//   ram0015/NN.txt      record NN of the seven-section reader: "title" (line
//                       NN of data2\ram0012), "gallery" (picture recipes of
//                       item NN, in order), and sections "## k" (1 to 7)
//   ram0018/N.txt       record N of the four-section reader, sections 1 to 4
// A section is the paragraphs after its "## k" line; a number left out is
// an empty section.

#include "discmaker/layout.h"
#include "discmaker/output.h"

#include <QImage>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace discmaker {

// What the screens can show: more is refused rather than made.
inline constexpr int kMaxCategoryEntries = 15;
inline constexpr int kMaxGalleryPictures = 50;
// Text widths of the two readers' windows less their margins and a little air.
inline constexpr int kSevenSectionBudget = 356;
inline constexpr int kFourSectionBudget = 398;
// The frame the viewer centres pictures in.
inline constexpr int kGalleryFrameWidth = 450;
inline constexpr int kGalleryFrameHeight = 340;

struct SectionRecord {
    std::filesystem::path source;
    std::string title;                  // UTF-8
    std::vector<std::string> gallery;   // picture recipe names
    std::vector<std::string> sections;  // stored glyph text of each section
};

struct SectionContent {
    std::map<int, std::vector<int>> categories;
    std::map<int, SectionRecord> seven;  // data2\ram0015
    std::map<int, SectionRecord> four;   // data2\ram0018
};

// Reads and lays out disc/sections; throws platform::Error naming the file
// for a fault in the sources.
SectionContent loadSections(const std::filesystem::path& dir, const Shaper& shape, const GlyphMetrics& metrics);

// Every file writeSections makes.
std::vector<std::string> sectionOutputs();
void writeSections(const SectionContent& content, const Shaper& shape, const DiscFolder& disc);

// A record's stored text and its section table row (start and length of
// each section in the text): sections one after another, an empty line
// between two.
struct LaidRecord {
    std::string text;
    std::vector<std::int64_t> table;
};
LaidRecord layRecord(const std::vector<std::string>& sections);

// The gallery pictures by recipe name; an unknown name throws.
QImage galleryPicture(const std::string& recipe);
std::vector<std::string> galleryRecipes();

}  // namespace discmaker
