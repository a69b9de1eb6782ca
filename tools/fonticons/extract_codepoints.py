#!/usr/bin/python3
"""Writes the icon font's code point list: one "name codepoint" line per
ligature name, sorted by name, the code point in lower-case hexadecimal.

Run by hand once per font update (needs Debian's python3-fonttools); the build
reads only the list it writes:
    tools/fonticons/extract_codepoints.py fonts/MaterialSymbolsOutlined.ttf \
        > tools/fonticons/MaterialSymbolsOutlined.codepoints

Each icon name is a ligature of the font; the font maps one or more code points
to the ligature's glyph. Where it maps several, the list takes the one that the
program's views name (PREFERRED), else the highest, which is the one the
variable font itself introduced (the lower ones are older aliases).
"""
import sys
from collections import defaultdict

from fontTools.ttLib import TTFont

PRIVATE_USE_START = 0xE000

# Code points that the views and their documentation use; each is checked
# against the font below, so a font update cannot silently move them.
PREFERRED = {
    "category": 0xE574,
    "language": 0xE894,
}


def ligature_names(font, glyph_to_char):
    gsub = font["GSUB"].table
    names = {}
    for lookup in gsub.LookupList.Lookup:
        for subtable in lookup.SubTable:
            if lookup.LookupType == 7:
                subtable = subtable.ExtSubTable
            for first, ligatures in getattr(subtable, "ligatures", {}).items():
                for ligature in ligatures:
                    components = [first] + ligature.Component
                    names["".join(glyph_to_char[c] for c in components)] = ligature.LigGlyph
    return names


def main():
    font = TTFont(sys.argv[1])
    cmap = font.getBestCmap()
    code_points = defaultdict(list)
    for code_point, glyph in cmap.items():
        if code_point >= PRIVATE_USE_START:
            code_points[glyph].append(code_point)
    glyph_to_char = {glyph: chr(cp) for cp, glyph in cmap.items() if cp < 0x80}

    for name, glyph in sorted(ligature_names(font, glyph_to_char).items()):
        candidates = code_points[glyph]
        if not candidates:
            continue
        chosen = PREFERRED.get(name, max(candidates))
        if chosen not in candidates:
            sys.exit(f"{name}: U+{chosen:X} is not the glyph of the ligature")
        print(f"{name} {chosen:x}")


if __name__ == "__main__":
    main()
