# Gives a font cut from Liberation Sans a family name of its own, as the font's licence asks of a
# changed copy (Liberation is a reserved font name); everything but the names stays as it was.
# usage: python3 RenameFont.py <font in> <font out> <new family>
import sys

from fontTools.ttLib import TTFont

source, target, family = sys.argv[1:4]
font = TTFont(source)
for record in font["name"].names:
    if record.nameID in (1, 3, 4, 6, 16, 18, 21):
        text = record.toUnicode()
        text = text.replace("Liberation Sans", family).replace("LiberationSans", family.replace(" ", ""))
        record.string = text
font.save(target)
