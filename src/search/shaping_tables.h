#pragma once
// The three tables of the search field, which belong with the body font:
//   data1\3.txt   key table: record k (8 characters, from 1) is the letter
//                 group of character code k, k = 1 to 126;
//   data1\c2.txt  group table: record g (16 characters, from 0) holds the
//                 first and last position of group g in the form list;
//   data1\c1.txt  form list: record p (8 characters, from 0) is a glyph code.
// A group lists a letter's forms: initial, medial, final, isolated for a
// letter that joins on both sides; final, isolated for one that joins only
// backwards; one glyph for anything that joins nothing.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

inline constexpr const char* kKeyTableFile = "data1\\3.txt";
inline constexpr const char* kGroupTableFile = "data1\\c2.txt";
inline constexpr const char* kFormListFile = "data1\\c1.txt";

inline constexpr int kKeyCount = 126;

struct ShapingTables {
    std::array<int, kKeyCount + 1> keyGroups{};  // [0] is always 0
    std::vector<std::array<int, 2>> groups;      // first, last
    std::vector<std::uint8_t> formList;

    // The forms character code c inserts: empty for a code above 126, a
    // group whose first or last is 0, or one of a number of forms other
    // than 1, 2 or 4.
    std::vector<std::uint8_t> formsOf(int c) const;
};

// Reads the three texts. The key table needs 126 fields and every field
// must be a number, else the conversion error the content store raises for
// a bad field; a group that points outside the form list or a form that is
// no glyph code is an error naming the file and record.
ShapingTables parseShapingTables(std::string_view keyTable, std::string_view groupTable,
                                 std::string_view formList);

// The tables from the disc; a missing file raises the file-open error.
ShapingTables loadShapingTables();

}  // namespace search
