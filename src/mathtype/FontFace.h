#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

#include <hb.h>

class QFile;

// Ink and advance of one glyph, in font design units (y up).
struct GlyphMetrics
{
    int advance = 0;
    int left = 0;   // ink box
    int right = 0;
    int ascent = 0; // above the baseline
    int descent = 0; // below the baseline, positive
};

// One glyph placed by the shaper, in design units from the run's origin (y up).
struct ShapedGlyph
{
    quint32 glyph = 0;
    int x = 0;
    int y = 0;
};

// An OpenType font (the first face of a collection) from the Qt resources or
// a file, opened through HarfBuzz. A file is mapped rather than read, so a
// large face costs only the pages in use. Immutable after construction apart
// from an internal glyph cache, so it is shared by every thread; QRawFont
// objects for painting are made from data().
class FontFace
{
public:
    explicit FontFace(const QString &path);
    ~FontFace();
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;

    static const FontFace &mathFace();  // Latin Modern Math
    static const FontFace &romanFace(); // Latin Modern Roman, for text inside formulas

    bool isValid() const { return m_font != nullptr; }
    int unitsPerEm() const { return m_unitsPerEm; }
    hb_font_t *hbFont() const { return m_font; }
    const QByteArray &data() const { return m_data; }

    quint32 nominalGlyph(char32_t codePoint) const; // 0 when the font lacks it
    GlyphMetrics metrics(quint32 glyph) const;
    // Shapes a run once; the returned width is the sum of advances. Script
    // forms of the math font need HB_SCRIPT_MATH. An invalid script or
    // language is guessed from the text and the C locale.
    int shape(QStringView text, hb_script_t script, const hb_feature_t *features,
              unsigned featureCount, std::vector<ShapedGlyph> &out,
              hb_language_t language = HB_LANGUAGE_INVALID) const;

private:
    std::unique_ptr<QFile> m_file; // keeps a mapping of the font alive
    QByteArray m_data;
    hb_font_t *m_font = nullptr;
    int m_unitsPerEm = 1000;
    mutable std::mutex m_mutex;
    mutable QHash<quint32, GlyphMetrics> m_metrics;
};
