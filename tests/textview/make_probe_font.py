"""Writes the probe font the text display tests draw with.

Every glyph is a solid box on whole pixels at 27 pixels (27 units per em), so
a test knows exactly which pixels a glyph inks at a given pen position:

- glyph code c is mapped at U+F000 + c, as in the title's glyph fonts;
- a spacing code advances 4 + c % 5 pixels (the space 32 advances 4 and has
  no ink) and inks columns 1 .. advance - 2 of its cell, from the baseline up
  to 4 + c % 11 pixels;
- a mark (195 .. 222) inks columns 1 .. 3 right of the pen, two rows high,
  starting 15 + 2 * (c % 3) pixels above the baseline, so that marks in a row
  can be told apart; it advances 3 pixels, so that only the renderer's own
  rule keeps marks from taking room;
- ascent 21, descent 6.

Usage: make_probe_font.py OUTPUT.ttf
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UPM = 27
ASCENT, DESCENT = 21, 6
FAMILY = "Tavenor Probe"


def is_mark(c):
    return 195 <= c <= 222


def advance(c):
    if is_mark(c):
        return 3
    if c == 32:
        return 4
    return 4 + c % 5


def box(pen, x0, y0, x1, y1):
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def glyph(c):
    pen = TTGlyphPen(None)
    if is_mark(c):
        bottom = 15 + 2 * (c % 3)
        box(pen, 1, bottom, 4, bottom + 2)
    elif c != 32:
        box(pen, 1, 0, advance(c) - 1, 4 + c % 11)
    return pen.glyph()


def main(out):
    codes = [c for c in range(1, 256) if c not in (10, 13)]
    names = [".notdef"] + ["g%03d" % c for c in codes]
    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({0xF000 + c: "g%03d" % c for c in codes})
    notdef = TTGlyphPen(None)
    box(notdef, 1, 0, 5, 10)
    glyphs = {".notdef": notdef.glyph()}
    glyphs.update({"g%03d" % c: glyph(c) for c in codes})
    fb.setupGlyf(glyphs)
    metrics = {".notdef": (6, 1)}
    for c in codes:
        metrics["g%03d" % c] = (advance(c), 0 if c == 32 else 1)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    fb.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT, fsSelection=0x40)
    fb.setupPost()
    fb.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
