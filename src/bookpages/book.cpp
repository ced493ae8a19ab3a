#include "bookpages/book.h"

#include "content/lists.h"
#include "content/records.h"
#include "platform/error.h"

#include <cstdio>

namespace bookpages {

std::string recitationFileName(int sura) {
    char name[32];
    std::snprintf(name, sizeof name, "data3\\datq%03d.dat", sura);
    return name;
}

const std::string& BookTables::text(const char* table) {
    auto it = texts_.find(std::string_view(table));
    if (it == texts_.end()) it = texts_.emplace(table, content::loadIndexText(table)).first;
    return it->second;
}

int BookTables::field(const char* table, int width, int n, int k) {
    const std::string& t = text(table);
    try {
        return content::recordField(t, width, n, k);
    } catch (const platform::Error& e) {
        // The field's own words say what was found; the user needs where.
        throw platform::Error::inFile(table, n, e);
    }
}

Point16 BookTables::marker(int verse) {
    // The fields hold 16-bit values; what lies beyond wraps as it would there.
    auto to16 = [](int v) { return int(static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xffff))); };
    return {to16(field(kVerseMarkers, 16, verse, 1)), to16(field(kVerseMarkers, 16, verse, 2))};
}

Division BookTables::divisionAt(std::int64_t offset) {
    // Records of 8 characters counted from the offset: record r starts at
    // (r - 1) * 8, so the offset's own record is offset / 8 + 1.
    const int first = int(offset / 8) + 1;
    return {field(kDivisions, 8, first), field(kDivisions, 8, first + 1), field(kDivisions, 8, first + 2)};
}

}  // namespace bookpages
