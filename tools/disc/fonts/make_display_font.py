#!/usr/bin/python3
"""Makes a display font "Read01": glyphs of a Unicode font placed at one-byte codes.

    make_display_font.py SOURCE.ttf CODES.tsv OUTPUT.ttf FAMILY STYLE

CODES.tsv holds one line per code: the code and the Unicode code point (both hexadecimal)
whose glyph in SOURCE the code shows: the codes 0x80..0xFF, and symbols at the control codes
0x01..0x1F and 0x7F (never 0x09, 0x0A or 0x0D, which break lines). Codes 0x20..0x7E show
SOURCE's own glyphs for them.
The result maps every code through a Unicode cmap (format 4, Windows and Unicode
platforms) and keeps no shaping tables: the codes are the glyphs, nothing is substituted
or positioned at display time. Its bytes depend only on the inputs.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

# 2024-01-01 00:00:00 in seconds since 1904-01-01, the font epoch.
FIXED_TIMESTAMP = 3786825600

# Name records carried over from the source: copyright, version, trademark, manufacturer,
# designer, vendor and designer addresses, licence and its address.
KEPT_NAME_IDS = (0, 5, 7, 8, 9, 11, 12, 13, 14)


def fail(message):
    sys.stderr.write("make_display_font.py: %s\n" % message)
    sys.exit(1)


def is_symbol_code(code):
    """A control code that may show a symbol: not NUL, and no tab or line break."""
    return (0x01 <= code <= 0x1F or code == 0x7F) and code not in (0x09, 0x0A, 0x0D)


def read_codes(path):
    try:
        with open(path, encoding="ascii") as tsv:
            lines = tsv.readlines()
    except (OSError, UnicodeError) as error:
        fail("cannot read %s: %s" % (path, error))
    codes = {}
    for number, line in enumerate(lines, 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        try:
            code, code_point = int(fields[0], 16), int(fields[1], 16)
        except (ValueError, IndexError):
            fail("%s:%d: expected CODE<TAB>CODE POINT in hexadecimal" % (path, number))
        if not (0x80 <= code <= 0xFF or is_symbol_code(code)):
            fail("%s:%d: code %X is neither in 80..FF nor a control code of 01..1F, 7F other than 09, 0A, 0D"
                 % (path, number, code))
        codes[code] = code_point
    return codes


def glyph_of_code(source, codes):
    """The source glyph of every code of the display font."""
    cmap = source.getBestCmap()
    glyphs = {}
    for code in range(0x20, 0x7F):
        if code in cmap:
            glyphs[code] = cmap[code]
    for code, code_point in sorted(codes.items()):
        if code_point not in cmap:
            fail("the source font has no glyph for U+%04X (code %X)" % (code_point, code))
        glyphs[code] = cmap[code_point]
    return glyphs


def subset_to(source, glyph_names):
    options = subset.Options()
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "DSIG", "kern", "morx", "mort", "feat", "JSTF"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(glyph_names))
    subsetter.subset(source)


def set_cmap(font, glyphs):
    tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        table = cmap_format_4(4)
        table.platformID = platform
        table.platEncID = encoding
        table.language = 0
        table.cmap = dict(glyphs)
        tables.append(table)
    cmap = newTable("cmap")
    cmap.tableVersion = 0
    cmap.tables = tables
    font["cmap"] = cmap


def set_names(font, family, style):
    name = font["name"]
    source_family = name.getDebugName(1) or "the source font"
    name.names = [record for record in name.names if record.nameID in KEPT_NAME_IDS]
    postscript = "%s-%s" % (family, style)
    for name_id, text in ((1, family), (2, style), (3, postscript), (4, "%s %s" % (family, style)), (6, postscript),
                          (10, "The glyphs of %s at the one-byte display codes of %s." % (source_family, family))):
        name.setName(text, name_id, 3, 1, 0x409)


def set_style(font, bold, first_code):
    font["head"].macStyle = 1 if bold else 0
    os2 = font["OS/2"]
    # Bits 0 italic, 5 bold, 6 regular; keep the others (use typographic metrics).
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | (0b100000 if bold else 0b1000000)
    os2.usWeightClass = 700 if bold else 400
    os2.usFirstCharIndex = first_code
    os2.usLastCharIndex = 0xFF
    os2.recalcUnicodeRanges(font)


def set_line_metrics(font):
    # The source's line box leaves room for stacked vowel marks, which the display codes do
    # not have: a line of 1.45 em (1 em above the baseline, 0.45 below) lets two lines of
    # 19-point text fit the one-text message box, as the screens' labels are sized for.
    upm = font["head"].unitsPerEm
    ascent = upm
    descent = -round(upm * 0.45)
    hhea = font["hhea"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, descent, 0
    os2 = font["OS/2"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, -descent


def main(argv):
    if len(argv) != 6:
        fail("usage: make_display_font.py SOURCE.ttf CODES.tsv OUTPUT.ttf FAMILY STYLE")
    source_path, codes_path, output_path, family, style = argv[1:]
    if style not in ("Regular", "Bold"):
        fail("the style is Regular or Bold, not %r" % style)
    try:
        font = TTFont(source_path, recalcTimestamp=False)
    except Exception as error:  # fontTools raises many kinds for a file that is no font
        fail("cannot read %s: %s" % (source_path, error))
    if "glyf" not in font:
        fail("%s has no TrueType outlines" % source_path)
    glyphs = glyph_of_code(font, read_codes(codes_path))
    subset_to(font, set(glyphs.values()))
    set_cmap(font, glyphs)
    set_names(font, family, style)
    set_style(font, style == "Bold", min(glyphs))
    set_line_metrics(font)
    font["head"].created = FIXED_TIMESTAMP
    font["head"].modified = FIXED_TIMESTAMP
    # Written beside the output and renamed, so that a failed run leaves no half font.
    partial = output_path + ".partial"
    try:
        font.save(partial)
        os.replace(partial, output_path)
    except OSError as error:
        if os.path.exists(partial):
            os.remove(partial)
        fail("cannot write %s: %s" % (output_path, error.strerror or error))


if __name__ == "__main__":
    main(sys.argv)
