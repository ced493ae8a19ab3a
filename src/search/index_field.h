#pragma once
// A field of one of the search's index files, with the file and record a
// bad field came from in the error, and the field's bytes shown so that
// they can be read: a garbled file must not put raw bytes in front of the
// user.

#include <string_view>

namespace search {

// recordField of content/records.h; record counted from 1, shownRecord is
// the record's number as the file's readers count it.
int indexField(std::string_view text, int width, int record, int k, const char* file, int shownRecord);

}  // namespace search
