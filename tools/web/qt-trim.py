#!/usr/bin/env python3
"""Cuts what Qt's sources put in every program to what this game uses, before Qt is configured.

Qt's browser plugin embeds DejaVu Sans and DejaVu Sans Mono whole (1 MB, in every first visit),
and Qt Widgets every icon of every style (0.4 MB of PNG). The fonts keep the characters the game
and Qt's dialogs can show; the icons, those the game's windows ask the style for. HarfBuzz, Qt's
shaper, goes without its readers of the font tables the program's fonts do not have, FreeType
without its modules of the font formats they are not in, QCryptographicHash without the algorithms
no caller asks for; the few places of Qt that match text with a regular expression do it with a
loop, so that Qt is built without them.
usage: tools/web/qt-trim.py <qtbase source folder> <qtsvg source folder> <Qt's Russian catalogue>
"""
import re
import struct
import subprocess
import sys
from pathlib import Path

# Every character a player can type in a name and every one the game's texts hold: those of
# Windows-1251 (the records files keep names in it), the same as the game's own cut of Liberation.
GAME_CHARACTERS = {ord(c) for c in bytes(range(0x20, 0x100)).decode("cp1251", errors="ignore")
                   if c.isprintable() or c in "\u00A0\u00AD"}

# The style's icons the game shows: the error box's (Critical) and the help window's close button.
# Each at every size Qt has (16, 32, 128), which the pixel ratio chooses from.
KEPT_ICONS = ("critical-", "standardbutton-close-")


def catalogue_characters(path):
    """The characters of every translation in a Qt .qm catalogue (Qt's dialogs draw them)."""
    data = Path(path).read_bytes()
    characters = set()
    position = 16  # after the magic number
    while position + 5 <= len(data):
        tag, length = data[position], struct.unpack_from(">I", data, position + 1)[0]
        block = data[position + 5:position + 5 + length]
        position += 5 + length
        if tag != 0x69:  # the messages
            continue
        at = 0
        while at < len(block):
            item = block[at]
            at += 1
            if item == 1:  # end of a message
                continue
            if item == 3:  # a translation, UTF-16 big-endian
                size = struct.unpack_from(">I", block, at)[0]
                at += 4
                if size != 0xFFFFFFFF:
                    characters.update(block[at:at + size].decode("utf-16-be"))
                    at += size
            elif item in (6, 7, 8):  # source text, context, comment: a 32-bit length first
                size = struct.unpack_from(">I", block, at)[0]
                at += 4 + size
            elif item == 5:  # an obsolete 32-bit field
                at += 4
            else:
                raise SystemExit(f"{path}: unknown item {item} in the messages")
    return {ord(c) for c in characters if ord(c) >= 0x20}


def cut_fonts(qtbase, catalogue):
    codes = GAME_CHARACTERS | catalogue_characters(catalogue)
    unicodes = ",".join(f"U+{code:04X}" for code in sorted(codes))
    for name in ("DejaVuSans.ttf", "DejaVuSansMono.ttf"):
        font = qtbase / "src/3rdparty/wasm" / name
        cut = font.with_suffix(".cut.ttf")
        # Outlines, hinting, every layout feature, kerning and names unchanged, so the kept
        # characters draw to the same pixels; the OS/2 ranges unchanged, so Qt's font database
        # gives the font the same writing systems and picks it as before.
        subprocess.run([sys.executable, "-m", "fontTools.subset", str(font), f"--unicodes={unicodes}",
                        "--layout-features=*", "--legacy-kern", "--notdef-outline", "--name-IDs=*",
                        "--name-languages=*", "--name-legacy", "--no-prune-unicode-ranges",
                        "--no-prune-codepage-ranges", f"--output-file={cut}"], check=True)
        cut.replace(font)


def cut_icons(qtbase):
    lists = qtbase / "src/widgets/CMakeLists.txt"
    text = lists.read_text()
    icon = re.compile(r'^\s*"styles/images/([^"]+)\.png"\n', re.M)
    kept = icon.sub(lambda m: m.group(0) if m.group(1).startswith(KEPT_ICONS) else "", text)
    if kept == text:
        raise SystemExit(f"{lists}: no style icon listed")
    # A resource left with no file goes, with its list: Qt's resource compiler wants files.
    for empty in re.findall(r"^set\((\w+)\n\)\n", kept, re.M):
        kept = re.sub(rf"^set\({empty}\n\)\n", "", kept, flags=re.M)
        kept, gone = re.subn(r"^qt_internal_add_resource\([^)]*\$\{" + empty + r"\}\n\)\n", "", kept, flags=re.M)
        if gone != 1:
            raise SystemExit(f"{lists}: no resource made of {empty}")
    lists.write_text(kept)


# HarfBuzz's readers of tables none of the program's fonts (Liberation Sans, DejaVu Sans) has:
# Apple's layout tables, colour and bitmap glyphs, CFF outlines, MATH and meta, and its debugging
# aids (Qt sets no message function and serializes no buffer). Qt shapes through HarfBuzz's core
# with font functions of its own, none of which these touch.
HARFBUZZ_OFF = ["HB_NO_AAT", "HB_NO_COLOR", "HB_NO_PAINT", "HB_NO_BITMAP", "HB_NO_CFF", "HB_NO_DRAW",
                "HB_NO_MATH", "HB_NO_META", "HB_NO_OT_FONT_GLYPH_NAMES", "HB_NO_BUFFER_SERIALIZE",
                "HB_NO_BUFFER_MESSAGE", "HB_NO_BUFFER_VERIFY"]


def cut_harfbuzz(qtbase):
    lists = qtbase / "src/3rdparty/harfbuzz-ng/CMakeLists.txt"
    text = lists.read_text()
    anchor = "        HB_NO_UNICODE_FUNCS\n"
    if text.count(anchor) != 1:
        raise SystemExit(f"{lists}: HarfBuzz's definitions not found")
    lists.write_text(text.replace(anchor, anchor + "".join(f"        {name}\n" for name in HARFBUZZ_OFF)))


# FreeType's modules the program's fonts need: every one is TrueType (Liberation Sans, DejaVu Sans
# and DejaVu Sans Mono, the page asks for no font of the system), so the TrueType driver, the SFNT
# tables, the auto-hinter and the two rasterizers. The Type 1, CFF, CID, PFR, Type 42, Windows FNT,
# PCF and BDF drivers, their PostScript helpers, the SDF and OT-SVG renderers go: a static link
# keeps every module its list names, and with them the compressed-font readers only PCF and BDF use.
FREETYPE_KEPT = ("autofit_module_class", "tt_driver_class", "sfnt_module_class",
                 "ft_smooth_renderer_class", "ft_raster1_renderer_class")


def cut_freetype(qtbase):
    modules = qtbase / "src/3rdparty/freetype/include/freetype/config/ftmodule.h"
    text = modules.read_text()
    module = re.compile(r"^FT_USE_MODULE\( \w+, (\w+) \)\n", re.M)
    listed = module.findall(text)
    if not set(FREETYPE_KEPT) <= set(listed) or len(listed) == len(FREETYPE_KEPT):
        raise SystemExit(f"{modules}: FreeType's modules are not the ones expected: {listed}")
    modules.write_text(module.sub(lambda m: m.group(0) if m.group(1) in FREETYPE_KEPT else "", text))


def replace_once(path, old, new):
    text = path.read_text()
    if text.count(old) != 1:
        raise SystemExit(f"{path}: the text to replace is not there once: {old.splitlines()[0]}")
    path.write_text(text.replace(old, new))


# Every caller of QCryptographicHash in the program's link asks for SHA-1 (the key of Qt's cache of
# linked shader programs); the other algorithms are 136 KB of code no caller reaches.
def cut_hashes(qtbase):
    # Defined past Qt's headers: the public enumeration, and so every caller's value, stays whole.
    sha1 = '#include "../../3rdparty/sha1/sha1.cpp"\n'
    replace_once(qtbase / "src/corelib/tools/qcryptographichash.cpp", sha1,
                 "#define QT_CRYPTOGRAPHICHASH_ONLY_SHA1\n" + sha1)


# Qt's regular expressions (PCRE2, its Unicode tables and QRegularExpression) serve three places in
# the program's link, for Qt is configured without them: each matches its text with a loop, and
# the browser's file pickers, which only Qt's file dialog opens (not built), go with theirs.
SVG_VALUES_SPLIT = """\
        static QRegularExpression delimiterRE(QLatin1String("[,\\\\s]"));
        const QStringList valueStringList = valuesString.split(delimiterRE, Qt::SkipEmptyParts);
"""
SVG_VALUES_LOOP = """\
        // Apart at commas and at ASCII white space, the vertical tab included; no empty part.
        QStringList valueStringList;
        qsizetype start = 0;
        for (qsizetype at = 0; at <= valuesString.size(); ++at) {
            if (at < valuesString.size() && !QStringView(u",\\t\\n\\v\\f\\r ").contains(valuesString.at(at)))
                continue;
            if (at > start)
                valueStringList.append(valuesString.sliced(start, at - start));
            start = at + 1;
        }
"""
KEY_CODE_MATCH = """\
    static QRegularExpression regex(QString(QStringLiteral(R"re((?:Key|Digit)(\\w))re")));
    const auto codeQString = QString::fromStdString(code);
    const auto match = regex.match(codeQString);

    if (!match.hasMatch())
        return Qt::Key_unknown;

    constexpr size_t CharacterIndex = 1;
    return static_cast<Qt::Key>(match.capturedView(CharacterIndex).at(0).toLatin1());
"""
KEY_CODE_LOOP = """\
    // The first ASCII letter, digit or underscore after "Key" or "Digit" ("KeyA", "Digit1").
    for (size_t at = 0; at < code.size(); ++at) {
        for (const std::string_view prefix : {std::string_view("Key"), std::string_view("Digit")}) {
            const size_t next = at + prefix.size();
            if (code.compare(at, prefix.size(), prefix) == 0 && next < code.size()
                && (QtMiscUtils::isAsciiLetterOrNumber(code[next]) || code[next] == '_'))
                return static_cast<Qt::Key>(code[next]);
        }
    }
    return Qt::Key_unknown;
"""
COLOR_NAME_EXPRESSION = """\
#if QT_CONFIG(regularexpression)
    QRegularExpression regExp(QStringLiteral("#?([A-Fa-f0-9]{6}|[A-Fa-f0-9]{3})"));
    QRegularExpressionValidator *validator = new QRegularExpressionValidator(regExp, this);
    htEd->setValidator(validator);
#else
    htEd->setReadOnly(true);
#endif
"""
COLOR_NAME_VALIDATOR = """\
// A colour's name as typed: an optional '#' and 3 or 6 hexadecimal digits; fewer digits are a name
// still being typed. Qt's expression "#?([A-Fa-f0-9]{6}|[A-Fa-f0-9]{3})" matched whole or in part.
class QColorNameValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QStringView digits = QStringView(input).sliced(input.startsWith(u'#') ? 1 : 0);
        const bool hex = std::all_of(digits.begin(), digits.end(),
                                     [](QChar c) { return QtMiscUtils::isHexDigit(c.unicode()); });
        if (hex && (digits.size() == 3 || digits.size() == 6))
            return Acceptable;
        if (hex && digits.size() < 6)
            return Intermediate;
        pos = input.size();
        return Invalid;
    }
};

class QColSpinBox : public QSpinBox
"""


def cut_regular_expressions(qtbase, qtsvg):
    handler = qtsvg / "src/svg/qsvghandler.cpp"
    replace_once(handler, "#include <qregularexpression.h>\n", "")
    replace_once(handler, SVG_VALUES_SPLIT, SVG_VALUES_LOOP)
    event = qtbase / "src/plugins/platforms/wasm/qwasmevent.cpp"
    replace_once(event, "#include <QtCore/qregularexpression.h>\n", "#include <QtCore/private/qtools_p.h>\n")
    replace_once(event, KEY_CODE_MATCH, KEY_CODE_LOOP)
    dialog = qtbase / "src/widgets/dialogs/qcolordialog.cpp"
    replace_once(dialog, COLOR_NAME_EXPRESSION, "    htEd->setValidator(new QColorNameValidator(this));\n")
    replace_once(dialog, "class QColSpinBox : public QSpinBox\n", COLOR_NAME_VALIDATOR)
    replace_once(dialog, '#include "qvalidator.h"\n', '#include "qvalidator.h"\n#include <private/qtools_p.h>\n')
    # PCRE2 is not built without them: no longer required, and out of Qt's bill of materials.
    replace_once(qtbase / "src/corelib/configure.cmake", "set_package_properties(WrapPCRE2 PROPERTIES TYPE REQUIRED)\n", "")
    sbom = """\
qt_internal_extend_sbom(WrapPCRE2::WrapPCRE2
    CPE_VENDOR "pcre"
    CPE_PRODUCT "pcre2"
    DOWNLOAD_LOCATION "https://github.com/PCRE2Project/pcre2"
)
"""
    replace_once(qtbase / "src/corelib/CMakeLists.txt", sbom, "if(TARGET WrapPCRE2::WrapPCRE2)\n" + sbom + "endif()\n")
    replace_once(qtbase / "src/gui/CMakeLists.txt", """\
        platform/wasm/qlocalfileapi.cpp platform/wasm/qlocalfileapi_p.h
        platform/wasm/qwasmlocalfileaccess.cpp platform/wasm/qwasmlocalfileaccess_p.h
""", "")


def main():
    qtbase, qtsvg, catalogue = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
    cut_fonts(qtbase, catalogue)
    cut_icons(qtbase)
    cut_harfbuzz(qtbase)
    cut_freetype(qtbase)
    cut_hashes(qtbase)
    cut_regular_expressions(qtbase, qtsvg)


if __name__ == "__main__":
    main()
