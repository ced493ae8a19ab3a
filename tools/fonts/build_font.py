#!/usr/bin/env python3
"""Builds one glyph font of the title from an Amiri face.

The program draws its stored texts one byte a glyph: byte b becomes the private
code point U+F000 + b, and the font maps exactly those code points to the
shapes disc/codepage.tsv assigns to each byte. Those glyphs are copies (one
composite component each) of Amiri's own glyphs, so no OpenType lookup of the
source ever touches them and Qt draws them unshaped, as stored. The ordinary
Unicode mapping and Amiri's shaping stay in the font for captions written in
UTF-8.

    build_font.py --codepage disc/codepage.tsv --source Amiri-Regular.ttf \
                  --family "Varo01 Zedad" --style Regular --out dera01.ttf

The output depends only on the inputs: no time stamps, fixed glyph order.
"""

import argparse
import math
import statistics
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph

PRIVATE_BASE = 0xF000

# The text windows draw a line every 25 pixels with a 27-pixel font and
# restore each band just before its line is drawn, so whatever a line puts
# below its band is wiped by the next one. Amiri reaches far above and below
# its em, so the em is enlarged (everything drawn smaller at a given pixel
# size) until the letters' ascent and descent together take 25/27 of it.
# Nothing may reach below the descent; above the ascent only hamza, madda
# and the marks over tall letters do, into the band of the line before.
LETTER_ASCENT = 800      # above alef and lam; hamza and marks may reach higher
LETTER_DESCENT = 660     # below the deepest descenders and the marks under them
BAND_PIXELS = 25
FONT_PIXELS = 27
# Above the first line of a window there are only the label's top rows (its
# first slot starts this many pixels down), and nothing above the label is
# ever drawn: a mark over the first line that reached higher would be cut.
# So every mark keeps its ink below MARK_CEILING, half a pixel inside those
# rows; one too tall to fit between the letters' ascent and that ceiling is
# drawn smaller, standing on MARK_FLOOR, just above the tallest letters.
FIRST_SLOT_TOP_PIXELS = 5
MARK_FLOOR = LETTER_ASCENT + 10
UNITS_PER_EM = round((LETTER_ASCENT + LETTER_DESCENT) * FONT_PIXELS / BAND_PIXELS)
ASCENT_PIXELS = math.ceil(LETTER_ASCENT * FONT_PIXELS / UNITS_PER_EM)
MARK_CEILING = math.floor((ASCENT_PIXELS + FIRST_SLOT_TOP_PIXELS - 0.5) * UNITS_PER_EM / FONT_PIXELS)

# Letter forms whose advances set where a mark sits (see mark_offset).
LETTER_FORMS = {"initial", "medial", "final", "isolated", "two-form-final",
                "two-form-isolated", "ligature-final", "ligature-isolated"}

# Amiri's presentation forms of shadda with a vowel; their components place
# the vowel on the shadda. Shadda with fathatan has no such character and
# borrows the recipe of shadda with fatha.
SHADDA = 0x0651
SHADDA_RECIPES = {0x064C: 0xFC5E, 0x064D: 0xFC5F, 0x064E: 0xFC60,
                  0x064F: 0xFC61, 0x0650: 0xFC62, 0x0670: 0xFC63,
                  0x064B: 0xFC60}


class CodepageRow:
    def __init__(self, fields):
        self.code = int(fields[0])
        self.chars = [int(part[2:], 16) for part in fields[1].split()] if fields[1] else []
        self.name = fields[2]
        self.form = fields[4]


def read_codepage(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 5:
                sys.exit(f"{path}:{number}: expected at least 5 tab-separated columns")
            rows.append(CodepageRow(fields))
    if sorted(r.code for r in rows) != list(range(256)):
        sys.exit(f"{path}: needs exactly one row for every code 0..255")
    return rows


class FontBuilder:
    def __init__(self, font):
        self.font = font
        self.glyf = font["glyf"]
        self.hmtx = font["hmtx"]
        self.cmap = font.getBestCmap()
        self.order = list(font.getGlyphOrder())
        self.added = {}

    # -- geometry -------------------------------------------------------
    def bounds(self, components):
        """Ink box of glyph names placed at offsets, or None if all empty."""
        glyph_set = self.font.getGlyphSet()
        box = None
        for name, dx, dy in components:
            pen = BoundsPen(glyph_set)
            glyph_set[name].draw(pen)
            if pen.bounds is None:
                continue
            x0, y0, x1, y1 = pen.bounds
            b = (x0 + dx, y0 + dy, x1 + dx, y1 + dy)
            box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]),
                                         max(box[2], b[2]), max(box[3], b[3]))
        return box

    def advance(self, name):
        return self.hmtx[name][0]

    # -- adding glyphs --------------------------------------------------
    def add_glyph(self, name, glyph, advance):
        self.glyf[name] = glyph
        glyph.recalcBounds(self.glyf)
        lsb = glyph.xMin if glyph.numberOfContours != 0 else 0
        self.hmtx[name] = (int(advance), int(lsb))
        self.order.append(name)

    def add_composite(self, name, components, advance):
        """Components as (glyph, dx, dy) or (glyph, dx, dy, scale)."""
        pen = TTGlyphPen(self.glyf)
        for component in components:
            glyph, dx, dy = component[:3]
            scale = component[3] if len(component) > 3 else 1
            pen.addComponent(glyph, (scale, 0, 0, scale, int(round(dx)), int(round(dy))))
        self.add_glyph(name, pen.glyph(), advance)

    def add_empty(self, name, advance):
        glyph = Glyph()
        glyph.numberOfContours = 0
        self.add_glyph(name, glyph, advance)

    def add_drawn(self, name, draw, advance):
        pen = TTGlyphPen(self.glyf)
        draw(pen)
        self.add_glyph(name, pen.glyph(), advance)

    # -- recipes ----------------------------------------------------------
    def mark_components(self, chars):
        """Components of a mark glyph at the source's own placement."""
        if len(chars) == 1:
            return [(self.cmap[chars[0]], 0, 0)]
        if len(chars) == 2 and chars[0] == SHADDA and chars[1] in SHADDA_RECIPES:
            vowel = chars[1]
            recipe = self.glyf[self.cmap[SHADDA_RECIPES[vowel]]]
            components = []
            for c in recipe.components:
                name = c.glyphName
                if name != self.cmap[SHADDA]:
                    # The recipe's vowel, or its small variant when the
                    # recipe was borrowed from another vowel.
                    wanted = self.cmap[vowel]
                    if name.split(".")[0] != wanted:
                        name = wanted + ".small" if wanted + ".small" in self.glyf else wanted
                components.append((name, c.x, c.y))
            return components
        sys.exit(f"no recipe for the mark {' '.join('U+%04X' % c for c in chars)}")

    def mark_offset(self, components, centre):
        """Moves a mark so that, drawn with no advance at the left edge of a
        letter, it stands over that letter: its ink is centred over an
        ordinary letter's width and never starts left of the pen."""
        x0, _, x1, _ = self.bounds(components)
        dx = centre - (x0 + x1) / 2
        return max(dx, -x0)

    def fit_under_ceiling(self, components):
        """Components of a placed mark moved down, or drawn smaller about
        its centre, so that its ink ends at MARK_CEILING at the highest."""
        x0, y0, x1, y1 = self.bounds(components)
        if y1 <= MARK_CEILING:
            return components
        top = MARK_CEILING - 1  # offsets are rounded to whole units
        room = top - MARK_FLOOR
        if y1 - y0 <= room:
            return [(n, x, y - (y1 - top)) for n, x, y in components]
        scale = room / (y1 - y0)
        cx = (x0 + x1) / 2
        return [(n, cx + (x - cx) * scale, MARK_FLOOR + (y - y0) * scale, scale)
                for n, x, y in components]


# Outlines for the special codes Amiri has no character for. Coordinates are
# in the source's 1000-unit design space; outer contours run clockwise.
def rectangle(pen, x0, y0, x1, y1):
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def draw_star(pen):
    cx, cy, outer, inner = 250, 300, 210, 85
    points = []
    for k in range(10):
        angle = math.radians(90 - 36 * k)  # decreasing angle: clockwise
        r = outer if k % 2 == 0 else inner
        points.append((round(cx + r * math.cos(angle)), round(cy + r * math.sin(angle))))
    pen.moveTo(points[0])
    for p in points[1:]:
        pen.lineTo(p)
    pen.closePath()


def draw_double_rule(pen):
    rectangle(pen, 110, -120, 160, 720)
    rectangle(pen, 240, -120, 290, 720)


def draw_white_bracket(opening):
    def draw(pen):
        # Drawn for an opening bracket; the closing one is its mirror image.
        def x(v):
            return v if opening else 400 - v
        parts = [(100, -150, 150, 750), (210, -150, 250, 750),
                 (100, 700, 330, 750), (100, -150, 330, -100)]
        for a, b, c, d in parts:
            left, right = sorted((x(a), x(c)))
            rectangle(pen, left, b, right, d)
    return draw


def draw_tatweel_rule(pen):
    rectangle(pen, 0, 0, 250, 88)


DRAWN = {
    0x2605: (draw_star, 500),
    0x2016: (draw_double_rule, 400),
    0x27E6: (draw_white_bracket(True), 400),
    0x27E7: (draw_white_bracket(False), 400),
    0x0640: (draw_tatweel_rule, 250),
}

# Amiri maps U+0640 to an empty placeholder that its justification replaces;
# a glyph text needs a visible stroke, so tatweel takes one of its kashidas.
KASHIDA_GLYPH = "uni0640.1"


def build_code_glyphs(builder, rows):
    letter_advances = [builder.advance(builder.cmap[r.chars[0]]) for r in rows
                       if r.form in LETTER_FORMS and len(r.chars) == 1 and r.chars[0] in builder.cmap]
    mark_centre = statistics.median(letter_advances) / 2
    mapping = {}
    for row in rows:
        if row.form in ("unused", "line-break"):
            continue
        name = "tavenor%03d" % row.code
        chars = row.chars
        if row.form == "mark":
            components = builder.mark_components(chars)
            dx = builder.mark_offset(components, mark_centre)
            placed = builder.fit_under_ceiling([(n, x + dx, y) for n, x, y in components])
            builder.add_composite(name, placed, 0)
        elif row.form == "space":
            builder.add_empty(name, builder.advance(builder.cmap[chars[0]]))
        elif chars == [0x0640] and KASHIDA_GLYPH in builder.glyf:
            builder.add_composite(name, [(KASHIDA_GLYPH, 0, 0)], builder.advance(KASHIDA_GLYPH))
        elif len(chars) == 1 and chars[0] in builder.cmap and chars[0] != 0x0640:
            source = builder.cmap[chars[0]]
            builder.add_composite(name, [(source, 0, 0)], builder.advance(source))
        elif len(chars) == 1 and chars[0] in DRAWN:
            draw, advance = DRAWN[chars[0]]
            builder.add_drawn(name, draw, advance)
        else:
            sys.exit(f"code {row.code} ({row.name}): the source font has no glyph for it")
        box = builder.bounds([(name, 0, 0)])
        if box is not None and box[1] < -LETTER_DESCENT:
            sys.exit(f"code {row.code} ({row.name}) reaches below the descent: {box[1]:.0f}")
        if box is not None and box[3] > MARK_CEILING:
            sys.exit(f"code {row.code} ({row.name}) reaches above the first line's room: {box[3]:.0f}")
        mapping[PRIVATE_BASE + row.code] = name
    return mapping


def install(builder, mapping):
    font = builder.font
    font.setGlyphOrder(builder.order)
    builder.glyf.glyphOrder = builder.order
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap.update(mapping)
    os2 = font["OS/2"]
    os2.setUnicodeRanges(os2.getUnicodeRanges() | {60})  # private use area
    os2.updateFirstAndLastCharIndex(font)


def set_metrics(font):
    head, hhea, os2 = font["head"], font["hhea"], font["OS/2"]
    head.unitsPerEm = UNITS_PER_EM
    hhea.ascent = os2.sTypoAscender = LETTER_ASCENT
    hhea.descent = os2.sTypoDescender = -LETTER_DESCENT
    hhea.lineGap = os2.sTypoLineGap = 0
    os2.fsSelection |= 1 << 7  # use the typographic metrics above


def set_names(font, family, style):
    bold = style == "Bold"
    postscript = family.replace(" ", "") + "-" + style
    full = family if style == "Regular" else f"{family} {style}"
    replace = {
        1: family, 2: style, 3: f"tavenor: {family} {style}", 4: full, 6: postscript,
        16: family, 17: style,
        10: f"{family}: glyph font of the tavenor title, built from the Amiri typeface.",
    }
    table = font["name"]
    for nameID, text in replace.items():
        table.removeNames(nameID=nameID)
        table.setName(text, nameID, 3, 1, 0x409)
    head, os2 = font["head"], font["OS/2"]
    head.macStyle = 1 if bold else 0
    os2.fsSelection &= ~((1 << 0) | (1 << 5) | (1 << 6))  # italic, bold, regular
    os2.fsSelection |= (1 << 5) if bold else (1 << 6)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--codepage", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--style", choices=["Regular", "Bold"], required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    rows = read_codepage(args.codepage)
    font = TTFont(args.source, recalcTimestamp=False)
    if "DSIG" in font:
        del font["DSIG"]  # the signature no longer matches the changed font
    builder = FontBuilder(font)
    install(builder, build_code_glyphs(builder, rows))
    set_metrics(font)
    set_names(font, args.family, args.style)
    font.save(args.out)


if __name__ == "__main__":
    main()
