#pragma once

#include "mathtype/FontFace.h"

#include <hb-ot.h>

#include <array>
#include <vector>

// A stretched form of a glyph: one larger variant, or parts stacked bottom to top.
struct StretchedGlyph
{
    struct Part
    {
        quint32 glyph = 0;
        int offset = 0; // bottom of the part above the bottom of the whole, design units
    };
    quint32 glyph = 0;        // the variant when parts is empty
    std::vector<Part> parts;
    int size = 0;             // total height (assembly) or advance (variant)
};

// The OpenType MATH data of Latin Modern Math: constants, script forms and
// vertical glyph variants and assemblies.
class MathFont
{
public:
    static const MathFont &shared();

    const FontFace &face() const { return m_face; }
    // Constants in design units; the two percent constants come back as they are.
    int constant(hb_ot_math_constant_t c) const { return m_constants[c]; }
    // The glyph for a code point at script level 0 (text), 1 (script) or 2 (script-script).
    quint32 glyph(char32_t codePoint, int scriptLevel) const;
    int italicCorrection(quint32 glyph) const;
    // The first vertical variant at least minSize tall, else an assembly that reaches it,
    // else the largest variant.
    StretchedGlyph stretchVertically(quint32 glyph, int minSize) const;

private:
    MathFont();

    const FontFace &m_face;
    std::array<int, HB_OT_MATH_CONSTANT_RADICAL_DEGREE_BOTTOM_RAISE_PERCENT + 1> m_constants{};
    int m_minOverlap = 0;
    mutable std::mutex m_mutex;
    mutable QHash<quint64, quint32> m_scriptGlyphs;
};
