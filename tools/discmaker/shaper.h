#pragma once
// The disc maker's shaper: UTF-8 lines to glyph bytes through the codepage.

#include "discmaker/layout.h"

namespace shaping {
class Codepage;
}

namespace discmaker {

// Shapes with shaping::shapeToGlyphs; the codepage must outlive the shaper.
Shaper makeShaper(const shaping::Codepage& codepage);

}  // namespace discmaker
