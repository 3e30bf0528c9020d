/*
 * Fuzzes the math typesetter. Arbitrary bytes are read as UTF-8 LaTeX and typeset. Any non-finite
 * metric, negative width, misplaced glyph, or broken rule or ink rectangle aborts the run so that
 * the fuzzer records the input.
 */
#include "mathtype/MathLayout.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool finite(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
           && std::isfinite(r.height()) && r.width() >= 0 && r.height() >= 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString latex = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const MathDisplayList list = MathLayout::typeset(latex);
    if (!std::isfinite(list.width) || !std::isfinite(list.height) || !std::isfinite(list.depth)
        || list.width < 0 || !finite(list.inkRect))
        std::abort();
    for (const auto &g : list.glyphs)
        if (!std::isfinite(g.x) || !std::isfinite(g.y) || !(g.scale > 0))
            std::abort();
    for (const auto &r : list.rules)
        if (!finite(r.rect))
            std::abort();
    return 0;
}
