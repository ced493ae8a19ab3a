#pragma once
// Pictures from the resource libraries: the rotating picture's bitmap frames
// and the JPEG pictures of the book pages, the gallery and the puzzle.

#include "content/resource_library.h"

#include <QImage>

#include <string>
#include <string_view>

namespace content {

// As bitmap: the target keeps a bitmap of the decoded size. By file type: the
// picture takes the graphic its file type names, which for these libraries is
// always JPEG. Both decode from memory.
enum class DecodeMode { AsBitmap, ByFileType };

// The prefix followed by the number ("l" numbers take zeros in front to
// three digits), cut to five characters: ("l", 7) -> "l007", ("ak", 604) ->
// "ak604".
std::string resourceName(std::string_view prefix, int number);

// The bitmap resource of that name decoded; a null image when the library
// is not loaded, has no such bitmap or holds one that cannot be read.
QImage resourceBitmap(const ResourceLibrary& library, std::string_view name);

// The JPEG resource prefix+number (type "JPG") of a loaded library, bounded
// by the byte count in string entry number. A missing resource or count, or a
// count that is not a decimal number, raises the platform's conversion error;
// a count past the end of the resource is cut to the resource.
QImage libraryPicture(const ResourceLibrary& library, std::string_view prefix, int number,
                      DecodeMode mode);

// libraryPicture of the library file libraryName ("data1\data002.dat"),
// loaded for this one picture and released again.
QImage resourcePicture(std::string_view libraryName, std::string_view prefix, int number,
                       DecodeMode mode);

}  // namespace content
