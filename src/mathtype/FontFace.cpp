/*
 * Opens a font file once for HarfBuzz and keeps its bytes alive in m_data, both for the blob and
 * for data() users. Per-glyph metrics are cached behind a mutex so that one face serves many
 * threads. A failed open leaves m_font null, and then every lookup below returns zeros or an empty
 * run.
 */
#include "mathtype/FontFace.h"

#include <QDebug>
#include <QFile>

#include <hb-ot.h>

FontFace::FontFace(const QString &path)
    : m_file(std::make_unique<QFile>(path))
{
    if (!m_file->open(QIODevice::ReadOnly)) {
        qWarning() << "mathtype: cannot open font" << path;
        return;
    }
    // The blob points into these bytes without copying (read-only mode, no destroy callback), so
    // m_data and the mapping held by m_file must outlive m_font.
    if (const uchar *mapped = m_file->map(0, m_file->size()))
        m_data = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), m_file->size());
    else
        m_data = m_file->readAll();
    hb_blob_t *blob = hb_blob_create(m_data.constData(), unsigned(m_data.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t *face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    m_unitsPerEm = int(hb_face_get_upem(face));
    // The font takes its own reference to the face, so the face can be released here.
    m_font = hb_font_create(face);
    hb_face_destroy(face);
    hb_ot_font_set_funcs(m_font);
    hb_font_make_immutable(m_font);
}

FontFace::~FontFace()
{
    hb_font_destroy(m_font);
}

const FontFace &FontFace::mathFace()
{
    static const FontFace face(QStringLiteral(":/ovra/mathtype/latinmodern-math.otf"));
    return face;
}

const FontFace &FontFace::romanFace()
{
    static const FontFace face(QStringLiteral(":/ovra/mathtype/lmroman10-regular.otf"));
    return face;
}

quint32 FontFace::nominalGlyph(char32_t codePoint) const
{
    hb_codepoint_t glyph = 0;
    if (!m_font || !hb_font_get_nominal_glyph(m_font, codePoint, &glyph))
        return 0;
    return glyph;
}

GlyphMetrics FontFace::metrics(quint32 glyph) const
{
    if (!m_font)
        return {};
    {
        std::lock_guard lock(m_mutex);
        auto it = m_metrics.constFind(glyph);
        if (it != m_metrics.constEnd())
            return *it;
    }
    // CFF extents are costly to compute, hence the cache.
    GlyphMetrics m;
    m.advance = hb_font_get_glyph_h_advance(m_font, glyph);
    hb_glyph_extents_t ext{};
    if (hb_font_get_glyph_extents(m_font, glyph, &ext)) {
        m.left = ext.x_bearing;
        m.right = ext.x_bearing + ext.width;
        m.ascent = ext.y_bearing;
        // HarfBuzz extents have y up and a negative height: y_bearing 700 and height -900 put the
        // bottom at -200, which is stored as descent 200.
        m.descent = -(ext.y_bearing + ext.height);
    }
    std::lock_guard lock(m_mutex);
    m_metrics.insert(glyph, m);
    return m;
}

int FontFace::shape(QStringView text, hb_script_t script, const hb_feature_t *features,
                    unsigned featureCount, std::vector<ShapedGlyph> &out,
                    hb_language_t language) const
{
    out.clear();
    if (!m_font || text.isEmpty())
        return 0;
    hb_buffer_t *buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()),
                        0, int(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_language(buffer, language);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_font, buffer, features, featureCount);
    unsigned count = 0;
    const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *pos = hb_buffer_get_glyph_positions(buffer, &count);
    out.reserve(count);
    int x = 0;
    for (unsigned i = 0; i < count; ++i) {
        // Each glyph sits at the pen position plus the shaper's offset. The pen moves by x_advance
        // only, and its final position is the returned width.
        out.push_back({info[i].codepoint, x + pos[i].x_offset, pos[i].y_offset});
        x += pos[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    return x;
}
