#pragma once

#include "mathtype/FontFace.h"
#include "mathtype/MathDisplayList.h"

#include <QStringView>

#include <vector>

// The faces that draw text inside formulas, chosen by script: Latin Modern
// Roman for Latin, CMU Serif (the same design) for Greek and Cyrillic, Noto
// Serif CJK for Chinese, Japanese and Korean, Noto Sans Devanagari for Hindi.
// A fallback face is opened on its first use, so Latin text never loads one.
class TextFonts
{
public:
    TextFonts() = delete;

    // A stretch of text that one face draws; begin and end index UTF-16 units.
    struct Run
    {
        qsizetype begin = 0;
        qsizetype end = 0;
        MathFontId font = MathFontId::Roman;

        bool operator==(const Run &) const = default;
    };

    // Splits text into runs of one script, each with the face of that script.
    // Spaces, digits and punctuation join the run around them; a character
    // its run's face lacks goes to the first face that has it.
    static std::vector<Run> itemize(QStringView text);

    // The face behind an id, opened on first use. Safe from any thread.
    static const FontFace &face(MathFontId id);
    // Whether the face has been opened yet.
    static bool isOpen(MathFontId id);

    // Glyphs of a fallback face are drawn at this share of the text size, so
    // that they stand as tall as Latin Modern's capitals and the lines of a
    // formula keep their height whatever the script.
    static double sizeFactor(MathFontId id);

    // The language fallback runs are shaped for: the app's locale. It picks
    // the regional glyph forms of Chinese, Japanese and Korean.
    static hb_language_t language();
};
