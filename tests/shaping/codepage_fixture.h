/*
 * Supplies the shaping tests with both sides of their comparisons: the loaded codepage, and the
 * sets and tables it has to match. theCodepage finds its file through sourceDir and keeps the
 * loaded page for later calls. The glyph classes are spelled out as ranges that codeRange expands,
 * and inClass answers membership from them. The parallel strings and the ligature table are plain
 * constants, tied together by position and by shared glyph codes, so an edit to one string has to
 * keep the others in step.
 */
#pragma once
// The codepage of the source tree, read once per test binary, and the glyph
// classes and class strings of the search field's shaping rules, written
// down here independently of the codepage file they check.

#include "shaping/codepage.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace shaping::testing {

inline std::filesystem::path sourceDir() {
    // The environment variable wins over the path compiled in, so a built test can be pointed at
    // another source tree.
    if (const char* dir = std::getenv("TAVENOR_SOURCE_DIR")) return dir;
    return TAVENOR_DEFAULT_SOURCE_DIR;
}

inline const Codepage& theCodepage() {
    // Loaded on the first call. If load throws, the static stays uninitialised and the next call
    // tries again.
    static const Codepage page = Codepage::load(sourceDir() / "disc" / "codepage.tsv");
    return page;
}

// Both ends are included: {40, 43} gives 40, 41, 42 and 43, and a single code is written as {156,
// 156}.
inline std::set<int> codeRange(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> codes;
    for (auto [first, last] : ranges)
        for (int c = first; c <= last; ++c) codes.insert(c);
    return codes;
}

struct GlyphClass {
    char letter;
    std::set<int> members;
};

// Keep the classes in alphabetical order: the class column test appends their letters in this
// order and compares the result as a string. Classes overlap, so 43 yields "AD" and 175 yields
// "ADEFG".
inline const std::vector<GlyphClass>& glyphClasses() {
    static const std::vector<GlyphClass> classes = {
        {'A', codeRange({{40, 43}, {48, 59}, {64, 71}, {82, 91}, {93, 121}, {124, 127}, {132, 135}, {144, 151},
                         {156, 156}, {159, 159}, {166, 173}, {175, 175}, {224, 225}, {248, 248}})},
        {'B', codeRange({{29, 31}, {33, 37}, {72, 79}, {152, 155}, {162, 165}})},
        {'C', codeRange({{1, 6}, {11, 12}, {14, 16}, {18, 18}, {22, 25}, {27, 28}, {32, 32}, {92, 92},
                         {138, 138}, {174, 174}, {179, 182}, {184, 184}, {189, 189}, {195, 202}, {245, 245},
                         {247, 247}, {249, 249}})},
        {'D', {43, 51, 55, 59, 67, 71, 85, 89, 93, 97, 101, 105, 109, 113, 117, 121, 125, 135, 147, 151, 159, 167, 173,
               175}},
        {'E', {42, 50, 54, 58, 66, 70, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 134, 146, 150, 166, 172, 175, 225,
               248}},
        {'F', {41, 49, 53, 57, 65, 69, 83, 87, 91, 95, 99, 103, 107, 111, 115, 119, 127, 133, 145, 149, 169, 171, 175,
               224}},
        {'G', {40, 48, 52, 56, 64, 68, 82, 86, 90, 94, 98, 102, 106, 110, 114, 118, 126, 132, 144, 148, 156, 168, 170,
               175}},
        {'H', {31, 33, 35, 37, 73, 75, 77, 79, 153, 155, 163, 165}},
        {'I', {29, 30, 34, 36, 72, 74, 76, 78, 152, 154, 162, 164}},
        {'J', codeRange({{136, 143}})},
        {'K', {137, 139, 141, 143}},
        {'L', {136, 138, 140, 142}},
    };
    return classes;
}

// A letter that names no class gives false rather than an error.
inline bool inClass(char letter, int code) {
    for (const auto& c : glyphClasses())
        if (c.letter == letter) return c.members.count(code) > 0;
    return false;
}

// Parallel strings: position p of the strings of one kind are the forms of
// one letter.
inline const std::vector<int> kInitialString = {173, 43, 51, 55, 59, 67, 71, 85, 89, 93, 97, 101,
                                                105, 109, 113, 117, 121, 125, 135, 147, 151, 159, 167, 175};
inline const std::vector<int> kMedialString = {172, 42, 50, 54, 58, 66, 70, 84, 88, 248, 96, 100,
                                               104, 108, 112, 116, 120, 124, 134, 146, 150, 225, 166, 175};
inline const std::vector<int> kFinalString = {171, 41, 49, 53, 57, 65, 69, 83, 87, 91, 95, 99,
                                              103, 107, 111, 115, 119, 127, 133, 145, 149, 224, 169, 175};
inline const std::vector<int> kIsolatedString = {170, 40, 48, 52, 56, 64, 68, 82, 86, 90, 94, 98,
                                                 102, 106, 110, 114, 118, 126, 132, 144, 148, 156, 168, 175};
inline const std::vector<int> kTwoFormFinalString = {33, 35, 155, 37, 30, 163, 73, 75, 77, 79, 153, 165};
inline const std::vector<int> kTwoFormIsolatedString = {33, 34, 154, 36, 31, 162, 72, 74, 76, 78, 152, 164};
// The positions follow the alefs 37, 31, 35 and 33 of kLigatureTable, and each final code is its
// isolated one plus 1.
inline const std::vector<int> kLigatureFinalString = {143, 137, 141, 139};
inline const std::vector<int> kLigatureIsolatedString = {142, 136, 140, 138};

// (alef, lam) in visual order -> the ligature that replaces them.
struct LigaturePair {
    int alef, lam, ligature;
};
// Each alef appears twice, once with the medial lam 134 and once with the initial lam 135: {31,
// 134} becomes 137 and {31, 135} becomes 136.
inline const std::vector<LigaturePair> kLigatureTable = {
    {31, 134, 137}, {31, 135, 136}, {35, 134, 141}, {35, 135, 140},
    {37, 134, 143}, {37, 135, 142}, {33, 134, 139}, {33, 135, 138},
};

}  // namespace shaping::testing
