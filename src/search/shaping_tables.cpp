/*
 * Turns three texts of fixed-width records into the lookup from a character code to the glyph
 * forms it inserts. The form list is parsed first, then the groups, then the keys, because the
 * later checks need the size of the table before. What passes these checks lets formsOf slice the
 * form list without testing its bounds.
 */
#include "search/shaping_tables.h"

#include "content/lists.h"
#include "content/records.h"
#include "search/index_field.h"
#include "platform/error.h"

#include <string>

namespace search {

namespace {

[[noreturn]] void fault(const char* file, int record, const std::string& what) {
    throw platform::Error(platform::ErrorKind::General,
                          std::string(file) + ", record " + std::to_string(record) + ": " + what);
}

}  // namespace

std::vector<std::uint8_t> ShapingTables::formsOf(int c) const {
    if (c < 0 || c > kKeyCount) return {};
    const int g = keyGroups[static_cast<std::size_t>(c)];
    if (g < 0 || static_cast<std::size_t>(g) >= groups.size()) return {};
    const auto [first, last] = groups[static_cast<std::size_t>(g)];
    if (first == 0 || last == 0) return {};
    const int n = last - first + 1;
    // Positions are inclusive: 5 to 8 gives n = 4 and the slice formList[5] to formList[8]. A pair
    // such as 7 to 6 gives 0 and so no forms.
    if (n != 1 && n != 2 && n != 4) return {};
    return {formList.begin() + first, formList.begin() + last + 1};
}

ShapingTables parseShapingTables(std::string_view keyTable, std::string_view groupTable,
                                 std::string_view formList) {
    ShapingTables t;
    const int forms = content::recordCount(formList, 8);
    for (int p = 0; p < forms; ++p) {
        // The reader counts records from 1 and the file from 0, so p + 1 is read and p is
        // reported.
        const int code = indexField(formList, 8, p + 1, 1, kFormListFile, p);
        if (code < 0 || code > 255) fault(kFormListFile, p, "'" + std::to_string(code) + "' is not a glyph code");
        t.formList.push_back(static_cast<std::uint8_t>(code));
    }

    const int groups = content::recordCount(groupTable, 16);
    for (int g = 0; g < groups; ++g) {
        const int first = indexField(groupTable, 16, g + 1, 1, kGroupTableFile, g);
        const int last = indexField(groupTable, 16, g + 1, 2, kGroupTableFile, g);
        if (first != 0 && last != 0 && first <= last && (first < 0 || last >= forms))
            fault(kGroupTableFile, g, "positions " + std::to_string(first) + " to " + std::to_string(last) +
                                          " lie outside the " + std::to_string(forms) + " forms of " +
                                          kFormListFile);
        // Zero ends a stored text and CR LF ends a line: neither is a glyph
        // the field could hold.
        if (first != 0 && last != 0)
            for (int p = first; p <= last; ++p)
                if (const int code = t.formList[static_cast<std::size_t>(p)]; code == 0 || code == 10 || code == 13)
                    fault(kFormListFile, p, "'" + std::to_string(code) + "' is not a glyph code");
        // Groups without forms are stored too, so that a group's index stays its record number.
        t.groups.push_back({first, last});
    }

    for (int k = 1; k <= kKeyCount; ++k) {
        const int g = indexField(keyTable, 8, k, 1, kKeyTableFile, k);
        // Group 0 passes even when the group table is empty; formsOf then finds no such group and
        // returns nothing.
        if (g < 0 || (g > 0 && g >= groups))
            fault(kKeyTableFile, k, "group " + std::to_string(g) + " is not in " + kGroupTableFile);
        t.keyGroups[static_cast<std::size_t>(k)] = g;
    }
    return t;
}

// The texts are needed only during the call, as the tables keep numbers and not views.
ShapingTables loadShapingTables() {
    return parseShapingTables(content::loadIndexText(kKeyTableFile), content::loadIndexText(kGroupTableFile),
                              content::loadIndexText(kFormListFile));
}

}  // namespace search
