/*
 * Wraps the shared math face with the OpenType MATH data that typesetting needs: its constants
 * (read once), script-size glyph forms, italic corrections and vertical stretching of a glyph.
 * Stretching first tries the font's ready-made size variants. When none is tall enough, it builds
 * the glyph from the font's assembly parts with assemble. Script forms are cached per code point
 * and level behind a mutex.
 */
#include "mathtype/MathFont.h"

#include <hb.h>

#include <algorithm>

namespace {

StretchedGlyph assemble(const std::vector<hb_ot_math_glyph_part_t> &pattern, int minSize,
                        int minOverlap)
{
    // Repeat the extenders the fewest times that reach minSize with the smallest overlap.
    int fixedAdvance = 0, extenderAdvance = 0, fixedCount = 0, extenderCount = 0;
    for (const auto &p : pattern) {
        const bool extender = p.flags & HB_OT_MATH_GLYPH_PART_FLAG_EXTENDER;
        (extender ? extenderAdvance : fixedAdvance) += p.full_advance;
        ++(extender ? extenderCount : fixedCount);
    }
    int repeats = 0;
    if (extenderCount > 0) {
        // Example: fixed parts of 500 and 500, one 300 extender, minOverlap 50 and minSize 2000
        // give perRepeat 250, base 950 and repeats ceil(1050 / 250) = 5.
        const int perRepeat = extenderAdvance - extenderCount * minOverlap;
        const int base = fixedAdvance - (fixedCount - 1) * minOverlap;
        // Repeats are capped at 100. With no extender, or when the fixed parts already reach
        // minSize, each part is used once.
        if (perRepeat > 0 && base < minSize)
            repeats = std::min(100, (minSize - base + perRepeat - 1) / perRepeat);
    }
    std::vector<const hb_ot_math_glyph_part_t *> parts;
    for (const auto &p : pattern) {
        const int n = (p.flags & HB_OT_MATH_GLYPH_PART_FLAG_EXTENDER) ? repeats : 1;
        for (int i = 0; i < n; ++i)
            parts.push_back(&p);
    }
    StretchedGlyph result;
    // A pattern of only extenders with no repeats gives no parts; stretchVertically then keeps its
    // variant.
    if (parts.empty())
        return result;
    int total = 0;
    for (auto *p : parts)
        total += p->full_advance;
    // Spread the overlap evenly (in whole units, so the size is exact), each joint
    // clamped by its connectors.
    const int joints = int(parts.size()) - 1;
    const int excess = std::max(0, total - minSize);
    int offset = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            const int joint = int(i) - 1;
            // Continuing the example: 7 parts totalling 2500 leave an excess of 500 over 6 joints,
            // giving overlaps of 84, 84, 83, 83, 83 and 83. Each is kept between minOverlap and
            // the shorter connector, so the result is 2000 when the connectors allow.
            const int even = excess / joints + (joint < excess % joints ? 1 : 0);
            const int maxOverlap = std::max(minOverlap, std::min(parts[i - 1]->end_connector_length,
                                                                 parts[i]->start_connector_length));
            offset -= std::clamp(even, minOverlap, maxOverlap);
        }
        result.parts.push_back({parts[i]->glyph, offset});
        offset += parts[i]->full_advance;
    }
    result.size = offset;
    return result;
}

} // namespace

MathFont::MathFont()
    : m_face(FontFace::mathFace())
{
    hb_font_t *font = m_face.hbFont();
    if (!font)
        return;
    for (int c = 0; c < int(m_constants.size()); ++c)
        m_constants[c] = hb_ot_math_get_constant(font, hb_ot_math_constant_t(c));
    m_minOverlap = hb_ot_math_get_min_connector_overlap(font, HB_DIRECTION_BTT);
}

const MathFont &MathFont::shared()
{
    static const MathFont font;
    return font;
}

quint32 MathFont::glyph(char32_t codePoint, int scriptLevel) const
{
    const quint32 base = m_face.nominalGlyph(codePoint);
    if (scriptLevel <= 0 || base == 0)
        return base;
    // The low two bits hold the script level and the rest the code point. Level 0 and missing
    // glyphs return above without touching the cache.
    const quint64 key = (quint64(codePoint) << 2) | quint64(scriptLevel);
    {
        std::lock_guard lock(m_mutex);
        auto it = m_scriptGlyphs.constFind(key);
        if (it != m_scriptGlyphs.constEnd())
            return *it;
    }
    // The script forms come from the 'ssty' feature; shaping finds them.
    const hb_feature_t feature{HB_TAG('s', 's', 't', 'y'), unsigned(std::min(scriptLevel, 2)), 0,
                               unsigned(-1)};
    char16_t units[2];
    qsizetype length = 1;
    if (QChar::requiresSurrogates(codePoint)) {
        units[0] = QChar::highSurrogate(codePoint);
        units[1] = QChar::lowSurrogate(codePoint);
        length = 2;
    } else {
        units[0] = char16_t(codePoint);
    }
    std::vector<ShapedGlyph> shaped;
    m_face.shape(QStringView(units, length), HB_SCRIPT_MATH, &feature, 1, shaped);
    // A ligature or an empty run cannot stand for one code point, so the nominal glyph is kept.
    const quint32 result = shaped.size() == 1 && shaped[0].glyph != 0 ? shaped[0].glyph : base;
    std::lock_guard lock(m_mutex);
    m_scriptGlyphs.insert(key, result);
    return result;
}

int MathFont::italicCorrection(quint32 glyph) const
{
    return m_face.hbFont() ? hb_ot_math_get_glyph_italics_correction(m_face.hbFont(), glyph) : 0;
}

StretchedGlyph MathFont::stretchVertically(quint32 glyph, int minSize) const
{
    StretchedGlyph result;
    result.glyph = glyph;
    hb_font_t *font = m_face.hbFont();
    if (!font)
        return result;
    const GlyphMetrics base = m_face.metrics(glyph);
    result.size = base.ascent + base.descent;
    hb_ot_math_glyph_variant_t variants[16];
    unsigned count = 16;
    hb_ot_math_get_glyph_variants(font, glyph, HB_DIRECTION_BTT, 0, &count, variants);
    for (unsigned i = 0; i < count; ++i) {
        result.glyph = variants[i].glyph;
        result.size = variants[i].advance;
        // Variants come in growing size, and the first one that reaches minSize wins. If none
        // does, the largest stays in result.
        if (variants[i].advance >= minSize)
            return result;
    }
    // The first call, with null arrays, only returns the part count; the second call fills the
    // pattern.
    unsigned partCount = hb_ot_math_get_glyph_assembly(font, glyph, HB_DIRECTION_BTT, 0, nullptr,
                                                       nullptr, nullptr);
    if (partCount == 0)
        return result;
    std::vector<hb_ot_math_glyph_part_t> pattern(partCount);
    hb_ot_math_get_glyph_assembly(font, glyph, HB_DIRECTION_BTT, 0, &partCount, pattern.data(),
                                  nullptr);
    pattern.resize(partCount);
    StretchedGlyph assembled = assemble(pattern, minSize, m_minOverlap);
    return assembled.parts.empty() ? result : assembled;
}
