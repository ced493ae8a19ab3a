/*
 * Wraps shapeToGlyphs in a callable that holds the codepage by reference.
 */
#include "discmaker/shaper.h"

#include "shaping/codepage.h"

namespace discmaker {

Shaper makeShaper(const shaping::Codepage& codepage) {
    return [&codepage](std::string_view line) { return shaping::shapeToGlyphs(line, codepage); };
}

}  // namespace discmaker
