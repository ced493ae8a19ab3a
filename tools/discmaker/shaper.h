#pragma once
// The disc maker's shaper: UTF-8 lines to glyph bytes through the codepage.

#include "discmaker/layout.h"

namespace shaping {
class Codepage;
}

namespace discmaker {

// Shapes with shaping::shapeToGlyphs. Letters that never join (the lone
// hamza) have no contextual forms for the bidi library to choose, so the
// codepage shows them by their presentation form; they are given in that
// form before shaping, which changes nothing about how their neighbours join.
// The codepage must outlive the shaper.
Shaper makeShaper(const shaping::Codepage& codepage);

}  // namespace discmaker
