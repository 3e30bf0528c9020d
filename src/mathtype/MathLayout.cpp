/*
 * Lays out parsed formulas as a flat display list of positioned glyphs and rules, following TeX's
 * layout rules with OpenType MATH constants from the shared MathFont. Typesetter walks each line's
 * atoms in hlist, which picks the spacing between atoms and hands each atom to a builder (glyph,
 * text, fraction, binomial, radical, delimited, large operator); builders recurse into hlist for
 * sub-lists and then attach scripts. Every builder appends to the one display list and records the
 * glyph and rule ranges it emitted in a Box, so a later move shifts exactly that output.
 * Coordinates are em/1000 with y growing downward. The public entry points lay out directly, fall
 * back to the source text when parsing fails and nothing lays out, or also record break points for
 * line breaking.
 */
#include "mathtype/MathLayout.h"

#include "mathtype/MathFont.h"
#include "mathtype/MathParser.h"
#include "mathtype/TextFonts.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = MathAtom::Kind;

// TeX's styles: 0 display, 1 text, 2 script, 3 script-script.
struct Style
{
    // 0 display, 1 text, 2 script, 3 script-script; cramped styles pick the smaller superscript
    // shift in scripts().
    int level = 0;
    bool cramped = false;
};

// Display and text give script, and script or script-script give script-script; crampedness is
// kept, so text {1,false} becomes {2,false}.
Style superscriptStyle(Style s) { return {s.level <= 1 ? 2 : 3, s.cramped}; }
// Subscripts use the superscript level but are always cramped.
Style subscriptStyle(Style s) { return {superscriptStyle(s).level, true}; }
// One level smaller, capped at 3: display 0 gives text 1, script 2 gives 3, and 3 stays 3.
Style numeratorStyle(Style s) { return {std::min(s.level + 1, 3), s.cramped}; }
Style crampedStyle(Style s) { return {s.level, true}; }

// Inter-atom space in mu classes: 1 thin, 2 medium, 3 thick; negative only in display/text.
constexpr int kSpacing[8][8] = {
    {0, 1, -2, -3, 0, 0, 0, -1},     // Ord
    {1, 1, 0, -3, 0, 0, 0, -1},      // Op
    {-2, -2, 0, 0, -2, 0, 0, -2},    // Bin
    {-3, -3, 0, 0, -3, 0, 0, -3},    // Rel
    {0, 0, 0, 0, 0, 0, 0, 0},        // Open
    {0, 1, -2, -3, 0, 0, 0, -1},     // Close
    {-1, -1, 0, -1, -1, -1, -1, -1}, // Punct
    {-1, 1, -2, -3, -1, 0, -1, -1},  // Inner
};

// Width of an absent delimiter, and the padding on each side of a fraction.
constexpr double kNullDelimiterSpace = 120; // TeX's 1.2pt at 10pt, em/1000
// delimited() makes a delimiter cover the larger of 0.901 of the contents' span and that span less
// 500 (scaled); for a half-span of 1000 at full size that is max(1802, 1500) = 1802.
constexpr double kDelimiterShortfall = 500;
constexpr double kDelimiterFactor = 0.901;

// A laid-out box; its glyphs and rules are ranges of the display list,
// positioned relative to the box's own origin on its baseline.
struct Box
{
    // italic is the italic correction: added to the width when there are no scripts, and used to
    // place scripts otherwise.
    double width = 0, height = 0, depth = 0, italic = 0;
    // Half-open ranges into m_out.glyphs and m_out.rules; they hold only because a box's output,
    // children included, is appended contiguously between open() and close().
    size_t glyphBegin = 0, glyphEnd = 0, ruleBegin = 0, ruleEnd = 0;
};

// The class indexes kSpacing: fractions, binomials and delimited groups space as Inner, large
// operators as Op, and every non-character kind other than those as Ord.
MathClass atomClass(const MathAtom &atom)
{
    switch (atom.kind) {
    case Kind::Char:
        return atom.mathClass;
    case Kind::Fraction:
    case Kind::Binomial:
    case Kind::Delimited:
        return MathClass::Inner;
    case Kind::LargeOp:
        return MathClass::Op;
    default:
        return MathClass::Ord;
    }
}

bool isNoad(const MathAtom &atom)
{
    // Space and Color atoms take no class, so the look-ahead for a binary operator's neighbour
    // skips them.
    return atom.kind != Kind::Space && atom.kind != Kind::Color;
}

bool isChar(const MathAtom &atom, char32_t code)
{
    return atom.kind == Kind::Char && atom.code == code;
}

// A colon reads as division ("100 : 25"), so it breaks like a binary operator.
MathBreak breakBetween(const MathAtom &before, MathClass beforeClass, const MathAtom &after,
                       MathClass afterClass, bool spaceBetween)
{
    // A '|' after explicit space marks an annotation; a break after a relation falls only at the
    // end of a run of relations, and a colon relation breaks as binary; any binary operator allows
    // a binary break.
    if (spaceBetween && isChar(after, '|'))
        return MathBreak::Annotation;
    if (beforeClass == MathClass::Rel && afterClass != MathClass::Rel)
        return isChar(before, ':') ? MathBreak::Binary : MathBreak::Relation;
    if (beforeClass == MathClass::Bin)
        return MathBreak::Binary;
    return MathBreak::None;
}

using BreakAtom = MathBreakableLayout::Atom;

// What cannot be read is shown as its source, never swallowed.
MathFormula sourceText(QStringView latex)
{
    // One line holding one Text atom with the trimmed source.
    MathFormula source;
    MathAtom text;
    text.kind = MathAtom::Kind::Text;
    text.text = latex.trimmed().toString();
    source.lines.emplace_back().push_back(std::move(text));
    return source;
}

class Typesetter
{
public:
    // m_unit turns design units into em/1000: 1000 units per em gives 1.0, 2048 gives about 0.488.
    explicit Typesetter(MathDisplayList &out, MathLayout::Fractions fractions = MathLayout::Fractions::TeX)
        : m_out(out), m_font(MathFont::shared()), m_math(m_font.face()),
          m_unit(1000.0 / m_math.unitsPerEm()), m_fractions(fractions)
    {
    }

    // With breakable, each line's top-level atoms are noted there.
    void layoutLines(const std::vector<MathList> &lines, MathBreakableLayout *breakable = nullptr)
    {
        // y is the current line's baseline, measured from the first line's baseline.
        double y = 0, previousDepth = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            std::vector<BreakAtom> *atoms = nullptr;
            if (breakable)
                atoms = &breakable->lines.emplace_back().atoms;
            // Every line starts in uncramped display style.
            Box line = hlist(lines[i], Style{0, false}, QColor(), atoms);
            if (i == 0) {
                // The first line's baseline is the origin, so its height is the list's height.
                m_out.height = line.height;
            } else {
                // Baselines stand at least 1200 apart, more if the previous depth plus this height
                // plus a 100 gap needs it: depth 300 and height 950 give 1350.
                y += std::max(1200.0, previousDepth + line.height + 100.0);
                move(line, 0, y);
            }
            if (breakable) {
                MathBreakableLayout::Line &noted = breakable->lines.back();
                noted.baseline = y;
                noted.width = line.width;
                noted.height = line.height;
                noted.depth = line.depth;
            }
            m_out.width = std::max(m_out.width, line.width);
            previousDepth = line.depth;
        }
        // The depth runs from the first baseline down to the bottom of the last line.
        m_out.depth = y + previousDepth;
        m_out.inkRect = MathLayout::inkRect(m_out);
    }

    bool hasEnlargedFractions() const { return m_enlargedFractions; }

private:
    MathDisplayList &m_out;
    const MathFont &m_font;
    const FontFace &m_math;
    const double m_unit;
    const MathLayout::Fractions m_fractions;
    // Set once a Readable layout kept a fraction at text size, read back through
    // hasEnlargedFractions.
    bool m_enlargedFractions = false;
    // Shaping buffer reused for each run in textBox; each call to shape refills it.
    std::vector<ShapedGlyph> m_shaped;

    // The style of a fraction's numerator (or, cramped, its denominator).
    Style fractionPartStyle(Style s, bool cramped)
    {
        // In Readable mode a text-style fraction keeps its parts at text size instead of script
        // size; display still goes to text through numeratorStyle.
        Style part = numeratorStyle(s);
        if (m_fractions == MathLayout::Fractions::Readable && s.level == 1) {
            part.level = 1;
            m_enlargedFractions = true;
        }
        // Denominators are always cramped; numerators keep the outer crampedness.
        part.cramped = part.cramped || cramped;
        return part;
    }

    double scale(Style s) const
    {
        // Display and text are full size; the two smaller levels use the font's percent constants,
        // so a constant of 70 gives 0.7.
        if (s.level <= 1)
            return 1.0;
        return m_font.constant(s.level == 2 ? HB_OT_MATH_CONSTANT_SCRIPT_PERCENT_SCALE_DOWN
                                            : HB_OT_MATH_CONSTANT_SCRIPT_SCRIPT_PERCENT_SCALE_DOWN)
               / 100.0;
    }
    double constant(hb_ot_math_constant_t c, Style s) const
    {
        // Design units to em/1000, shrunk for the style.
        return m_font.constant(c) * m_unit * scale(s);
    }
    // A mu is 1/18 em: about 55.6 at full size, 38.9 at a scale of 0.7.
    double mu(Style s) const { return 1000.0 / 18.0 * scale(s); }

    Box open() const
    {
        // An empty box at the current ends of the display list; whatever is appended before
        // close() becomes part of it.
        Box b;
        b.glyphBegin = b.glyphEnd = m_out.glyphs.size();
        b.ruleBegin = b.ruleEnd = m_out.rules.size();
        return b;
    }
    void close(Box &b) const
    {
        b.glyphEnd = m_out.glyphs.size();
        b.ruleEnd = m_out.rules.size();
    }
    void move(const Box &b, double dx, double dy)
    {
        // Shifts only the emitted output; the box's width, height and depth stay as they are.
        for (size_t i = b.glyphBegin; i < b.glyphEnd; ++i) {
            m_out.glyphs[i].x += float(dx);
            m_out.glyphs[i].y += float(dy);
        }
        for (size_t i = b.ruleBegin; i < b.ruleEnd; ++i)
            m_out.rules[i].rect.translate(dx, dy);
    }
    // Moves a box vertically and keeps its extent in step (dy > 0 lowers it).
    void lower(Box &b, double dy)
    {
        move(b, 0, dy);
        // Height shrinks and depth grows by the same amount: height 800 and depth 200 lowered by
        // 100 become 700 and 300.
        b.height -= dy;
        b.depth += dy;
    }

    Box hlist(const MathList &list, Style style, QColor color,
              std::vector<BreakAtom> *atoms = nullptr)
    {
        Box box = open();
        double x = 0;
        // Class of the previous atom as an int, -1 before the first; it drives spacing and the
        // binary-operator rule.
        int previous = -1;
        const MathAtom *previousAtom = nullptr;
        bool spaceSincePrevious = false;
        for (size_t i = 0; i < list.size(); ++i) {
            const MathAtom &atom = list[i];
            // The colour applies to the rest of this list only, since color is a by-value
            // parameter.
            if (atom.kind == Kind::Color) {
                color = atom.color;
                continue;
            }
            if (atom.kind == Kind::Space) {
                // Explicit space is counted in mu of the current style and noted for the
                // annotation break.
                x += atom.mu * mu(style);
                spaceSincePrevious = true;
                continue;
            }
            MathClass cls = atomClass(atom);
            // TeX's rule: a binary operator at the start, after Bin, Op, Rel, Open or Punct, at
            // the end, or before Rel, Close or Punct becomes Ord, so a leading minus in "-x" gets
            // no binary spacing.
            if (cls == MathClass::Bin) {
                int next = -1;
                // The next class is read unadjusted: the first atom after this one that is neither
                // Space nor Color.
                for (size_t j = i + 1; j < list.size() && next < 0; ++j)
                    if (isNoad(list[j]))
                        next = int(atomClass(list[j]));
                const auto p = MathClass(previous);
                const auto n = MathClass(next);
                if (previous < 0 || p == MathClass::Bin || p == MathClass::Op || p == MathClass::Rel
                    || p == MathClass::Open || p == MathClass::Punct || next < 0
                    || n == MathClass::Rel || n == MathClass::Close || n == MathClass::Punct)
                    cls = MathClass::Ord;
            }
            if (previous >= 0) {
                const int space = kSpacing[previous][int(cls)];
                // Table entries 1, 2, 3 give 3, 4, 5 mu; negative entries count only in display
                // and text. Ord then Rel in text is -3, so 5 mu, about 278.
                if (space > 0 || (space < 0 && style.level <= 1))
                    x += (std::abs(space) + 2) * mu(style);
            }
            // Each atom is built at the origin and then shifted to its place on the line.
            Box b = atomBox(atom, style, color);
            move(b, x, 0);
            if (atoms) {
                // A break kind is known only when the next atom arrives, so it is stored on the
                // previous entry.
                if (previousAtom)
                    atoms->back().breakAfter = breakBetween(*previousAtom, MathClass(previous),
                                                            atom, cls, spaceSincePrevious);
                atoms->push_back({x, x + b.width, b.height, b.depth, quint32(b.glyphBegin),
                                  quint32(b.glyphEnd), quint32(b.ruleBegin), quint32(b.ruleEnd),
                                  MathBreak::None});
            }
            x += b.width;
            box.height = std::max(box.height, b.height);
            box.depth = std::max(box.depth, b.depth);
            // The class after any Bin-to-Ord change is what the next atom's spacing sees.
            previous = int(cls);
            previousAtom = &atom;
            spaceSincePrevious = false;
        }
        box.width = x;
        close(box);
        return box;
    }

    Box atomBox(const MathAtom &atom, Style style, const QColor &color)
    {
        // Large operators attach their own scripts or limits.
        if (atom.kind == Kind::LargeOp)
            return largeOperator(atom, style, color);
        Box nucleus;
        switch (atom.kind) {
        case Kind::Char:
            nucleus = glyphBox(atom.code, style, color);
            break;
        case Kind::Text:
            nucleus = textBox(atom.text, style, color);
            break;
        case Kind::Fraction:
            nucleus = fraction(atom, style, color);
            break;
        case Kind::Binomial:
            nucleus = binomial(atom, style, color);
            break;
        case Kind::Radical:
            nucleus = radical(atom, style, color);
            break;
        case Kind::Delimited:
            nucleus = delimited(atom, style, color);
            break;
        default:
            // Other kinds lay out their first argument as a sub-list; with no arguments the
            // nucleus is empty.
            nucleus = atom.args.empty() ? open() : hlist(atom.args.front(), style, color);
            break;
        }
        const bool isChar = atom.kind == Kind::Char;
        if (!atom.hasSuperscript && !atom.hasSubscript) {
            // Without scripts the italic correction becomes plain width.
            nucleus.width += nucleus.italic;
            return nucleus;
        }
        return scripts(nucleus, atom, style, color, isChar, false);
    }

    Box glyphBox(char32_t code, Style style, const QColor &color)
    {
        // Display and text both use script level 0; script and script-script use 1 and 2.
        const quint32 glyph = m_font.glyph(code, std::max(0, style.level - 1));
        return placeGlyph(glyph, style, color);
    }

    Box placeGlyph(quint32 glyph, Style style, const QColor &color)
    {
        // The glyph sits at the box origin with its size factor as scale; metrics in design units
        // are multiplied by s.
        Box b = open();
        const double s = scale(style) * m_unit;
        const GlyphMetrics m = m_math.metrics(glyph);
        m_out.glyphs.push_back({glyph, 0, 0, float(scale(style)), MathFontId::Math, color});
        b.width = m.advance * s;
        b.height = m.ascent * s;
        b.depth = m.descent * s;
        b.italic = m_font.italicCorrection(glyph) * s;
        close(b);
        return b;
    }

    // Text in any script: one shaped run per face (see TextFonts), all on the
    // formula's baseline.
    Box textBox(const QString &text, Style style, const QColor &color)
    {
        Box b = open();
        double x = 0;
        // The text is split into runs by face and each run is shaped and placed in turn, advancing
        // x by the run's shaped width.
        for (const TextFonts::Run &run : TextFonts::itemize(text)) {
            const FontFace &face = TextFonts::face(run.font);
            const double size = scale(style) * TextFonts::sizeFactor(run.font);
            // s converts this face's units to em/1000 at the run's size, so a 2048-unit face at
            // size 1 gives about 0.488.
            const double s = size * 1000.0 / face.unitsPerEm();
            const QStringView piece = QStringView(text).sliced(run.begin, run.end - run.begin);
            const int width = run.font == MathFontId::Roman
                                  ? face.shape(piece, HB_SCRIPT_LATIN, nullptr, 0, m_shaped)
                                  : face.shape(piece, HB_SCRIPT_INVALID, nullptr, 0, m_shaped,
                                               TextFonts::language());
            for (const ShapedGlyph &g : m_shaped) {
                const GlyphMetrics m = face.metrics(g.glyph);
                m_out.glyphs.push_back(
                    {g.glyph, float(x + g.x * s), float(-g.y * s), float(size), run.font, color});
                // Height and depth include each glyph's vertical offset from the baseline.
                b.height = std::max(b.height, (m.ascent + g.y) * s);
                b.depth = std::max(b.depth, (m.descent - g.y) * s);
            }
            x += width * s;
        }
        b.width = x;
        close(b);
        return b;
    }

    // A stretched glyph or assembly with its natural baseline (assemblies stand on it).
    Box stretchedBox(const StretchedGlyph &stretched, Style style, const QColor &color)
    {
        if (stretched.parts.empty())
            return placeGlyph(stretched.glyph, style, color);
        Box b = open();
        const double s = scale(style) * m_unit;
        for (const auto &part : stretched.parts) {
            const GlyphMetrics m = m_math.metrics(part.glyph);
            // Placing the part's baseline at -(offset + descent) puts its bottom edge offset units
            // above the box baseline.
            m_out.glyphs.push_back({part.glyph, 0, float(-(part.offset + m.descent) * s),
                                    float(scale(style)), MathFontId::Math, color});
            b.width = std::max(b.width, m.advance * s);
        }
        // An assembly stands on the baseline: its whole size is height and its depth stays 0.
        b.height = stretched.size * s;
        close(b);
        return b;
    }

    // A delimiter at least size tall (em/1000), centred on the axis.
    Box delimiter(char32_t code, double size, Style style, const QColor &color)
    {
        // Code 0 is an absent delimiter: only the null delimiter space, with no glyph.
        if (code == 0) {
            Box b = open();
            b.width = kNullDelimiterSpace * scale(style);
            return b;
        }
        const double s = scale(style) * m_unit;
        const quint32 glyph = m_font.glyph(code, 0);
        // The size is turned back into design units and rounded up, so stretchVertically gets a
        // variant or assembly at least that tall.
        Box b = stretchedBox(m_font.stretchVertically(glyph, int(std::ceil(size / s))), style, color);
        const double axis = constant(HB_OT_MATH_CONSTANT_AXIS_HEIGHT, style);
        // Lowering by (height - depth)/2 - axis centres the box on the axis: height 1000, depth 0,
        // axis 250 becomes 750 above and 250 below.
        lower(b, (b.height - b.depth) / 2 - axis);
        b.italic = 0;
        return b;
    }

    Box scripts(Box base, const MathAtom &atom, Style style, const QColor &color, bool isChar,
                bool isOperator)
    {
        // The result starts as the base's box; because the scripts are appended after the base,
        // close() below widens its ranges to take them in.
        Box box = base;
        Box sup, sub;
        if (atom.hasSuperscript)
            sup = hlist(atom.superscript, superscriptStyle(style), color);
        if (atom.hasSubscript)
            sub = hlist(atom.subscript, subscriptStyle(style), color);
        // A character base has no drop, as in TeX.
        const double baseHeight = isChar ? 0 : base.height;
        const double baseDepth = isChar ? 0 : base.depth;
        double supShift = 0, subShift = 0;
        if (atom.hasSuperscript) {
            // The superscript rises by the largest of the standard shift, enough to keep its
            // bottom above SuperscriptBottomMin, and the base's height less the maximum drop.
            supShift = std::max({constant(style.cramped
                                              ? HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP_CRAMPED
                                              : HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP,
                                          style),
                                 constant(HB_OT_MATH_CONSTANT_SUPERSCRIPT_BOTTOM_MIN, style)
                                     + sup.depth,
                                 baseHeight
                                     - constant(HB_OT_MATH_CONSTANT_SUPERSCRIPT_BASELINE_DROP_MAX,
                                                style)});
        }
        if (atom.hasSubscript) {
            // The subscript drops by the largest of the standard shift, enough to keep its top
            // below SubscriptTopMax, and the base's depth plus the minimum drop.
            subShift = std::max(
                {constant(HB_OT_MATH_CONSTANT_SUBSCRIPT_SHIFT_DOWN, style),
                 sub.height - constant(HB_OT_MATH_CONSTANT_SUBSCRIPT_TOP_MAX, style),
                 constant(HB_OT_MATH_CONSTANT_SUBSCRIPT_BASELINE_DROP_MIN, style) + baseDepth});
        }
        if (atom.hasSuperscript && atom.hasSubscript) {
            const double gapMin = constant(HB_OT_MATH_CONSTANT_SUB_SUPERSCRIPT_GAP_MIN, style);
            const double gap = (supShift - sup.depth) - (sub.height - subShift);
            // When the scripts come too close, the superscript is raised as far as
            // SuperscriptBottomMaxWithSubscript allows and the subscript lowered by the rest: gap
            // 100, minimum 160, bottom at 300, bound 344 raise it 44 and lower it 16.
            if (gap < gapMin) {
                const double bottomMax =
                    constant(HB_OT_MATH_CONSTANT_SUPERSCRIPT_BOTTOM_MAX_WITH_SUBSCRIPT, style);
                const double raise =
                    std::clamp(bottomMax - (supShift - sup.depth), 0.0, gapMin - gap);
                supShift += raise;
                subShift += gapMin - gap - raise;
            }
        }
        // A slanted base pushes the superscript right by the italic correction; for an operator
        // the subscript instead moves left by it.
        const double supX = base.width + (isOperator ? 0 : base.italic);
        const double subX = base.width - (isOperator ? base.italic : 0);
        double right = base.width + (isOperator ? 0 : base.italic);
        if (atom.hasSuperscript) {
            move(sup, supX, -supShift);
            right = std::max(right, supX + sup.width);
            box.height = std::max(box.height, supShift + sup.height);
            box.depth = std::max(box.depth, sup.depth - supShift);
        }
        if (atom.hasSubscript) {
            move(sub, subX, subShift);
            right = std::max(right, subX + sub.width);
            box.height = std::max(box.height, sub.height - subShift);
            box.depth = std::max(box.depth, subShift + sub.depth);
        }
        // Script boxes end with SpaceAfterScript, and their italic correction is used up.
        box.width = right + constant(HB_OT_MATH_CONSTANT_SPACE_AFTER_SCRIPT, style);
        box.italic = 0;
        close(box);
        return box;
    }

    Box fraction(const MathAtom &atom, Style style, const QColor &color)
    {
        Box box = open();
        Box num = hlist(atom.args[0], fractionPartStyle(style, false), color);
        Box den = hlist(atom.args[1], fractionPartStyle(style, true), color);
        const bool display = style.level == 0;
        const double rule = constant(HB_OT_MATH_CONSTANT_FRACTION_RULE_THICKNESS, style);
        const double axis = constant(HB_OT_MATH_CONSTANT_AXIS_HEIGHT, style);
        double u = constant(display ? HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_DISPLAY_STYLE_SHIFT_UP
                                    : HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_SHIFT_UP,
                            style);
        double v =
            constant(display ? HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_DISPLAY_STYLE_SHIFT_DOWN
                             : HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_SHIFT_DOWN,
                     style);
        const double numGap = constant(display ? HB_OT_MATH_CONSTANT_FRACTION_NUM_DISPLAY_STYLE_GAP_MIN
                                               : HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_GAP_MIN,
                                       style);
        const double denGap =
            constant(display ? HB_OT_MATH_CONSTANT_FRACTION_DENOM_DISPLAY_STYLE_GAP_MIN
                             : HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_GAP_MIN,
                     style);
        // The shifts grow until each part clears the rule by its minimum gap.
        u = std::max(u, axis + rule / 2 + numGap + num.depth);
        v = std::max(v, rule / 2 + denGap + den.height - axis);
        const double width = std::max(num.width, den.width);
        const double side = kNullDelimiterSpace * scale(style);
        move(num, side + (width - num.width) / 2, -u);
        move(den, side + (width - den.width) / 2, v);
        // A rule is drawn only when a part has width; it is centred on the axis.
        if (width > 0)
            m_out.rules.push_back({QRectF(side, -(axis + rule / 2), width, rule), color});
        // The null delimiter space pads both sides.
        box.width = width + 2 * side;
        box.height = u + num.height;
        box.depth = v + den.depth;
        close(box);
        return box;
    }

    Box binomial(const MathAtom &atom, Style style, const QColor &color)
    {
        Box box = open();
        Box top = hlist(atom.args[0], fractionPartStyle(style, false), color);
        Box bottom = hlist(atom.args[1], fractionPartStyle(style, true), color);
        const bool display = style.level == 0;
        double u = constant(display ? HB_OT_MATH_CONSTANT_STACK_TOP_DISPLAY_STYLE_SHIFT_UP
                                    : HB_OT_MATH_CONSTANT_STACK_TOP_SHIFT_UP,
                            style);
        double v = constant(display ? HB_OT_MATH_CONSTANT_STACK_BOTTOM_DISPLAY_STYLE_SHIFT_DOWN
                                    : HB_OT_MATH_CONSTANT_STACK_BOTTOM_SHIFT_DOWN,
                            style);
        const double gapMin = constant(display ? HB_OT_MATH_CONSTANT_STACK_DISPLAY_STYLE_GAP_MIN
                                               : HB_OT_MATH_CONSTANT_STACK_GAP_MIN,
                                       style);
        const double gap = (u - top.depth) - (bottom.height - v);
        // A shortfall in the gap is split evenly between raising the top and lowering the bottom.
        if (gap < gapMin) {
            u += (gapMin - gap) / 2;
            v += (gapMin - gap) / 2;
        }
        // The parentheses get a fixed target size, larger in display style, rather than one fitted
        // to the contents.
        const double size = (display ? 2390.0 : 1010.0) * scale(style);
        Box left = delimiter('(', size, style, color);
        Box right = delimiter(')', size, style, color);
        const double width = std::max(top.width, bottom.width);
        move(top, left.width + (width - top.width) / 2, -u);
        move(bottom, left.width + (width - bottom.width) / 2, v);
        // The closing parenthesis goes after the wider of the two parts.
        move(right, left.width + width, 0);
        box.width = left.width + width + right.width;
        box.height = std::max({left.height, right.height, u + top.height});
        box.depth = std::max({left.depth, right.depth, v + bottom.depth});
        close(box);
        return box;
    }

    Box radical(const MathAtom &atom, Style style, const QColor &color)
    {
        Box box = open();
        // The radicand is set cramped.
        Box radicand = hlist(atom.args[0], crampedStyle(style), color);
        const double rule = constant(HB_OT_MATH_CONSTANT_RADICAL_RULE_THICKNESS, style);
        double gap = constant(style.level == 0
                                  ? HB_OT_MATH_CONSTANT_RADICAL_DISPLAY_STYLE_VERTICAL_GAP
                                  : HB_OT_MATH_CONSTANT_RADICAL_VERTICAL_GAP,
                              style);
        // The sign must cover the radicand, the gap above it and the rule.
        const double target = radicand.height + radicand.depth + gap + rule;
        const double s = scale(style) * m_unit;
        Box surd = stretchedBox(
            m_font.stretchVertically(m_font.glyph(0x221A, 0), int(std::ceil(target / s))), style,
            color);
        const double total = surd.height + surd.depth;
        // A taller sign than needed gets half its surplus added to the gap.
        if (total > target)
            gap += (total - target) / 2;
        const double ruleTop = radicand.height + gap + rule;
        // Lowering by height minus ruleTop leaves the sign's top at the top of the rule.
        lower(surd, surd.height - ruleTop);
        double x = 0;
        double top = ruleTop + constant(HB_OT_MATH_CONSTANT_RADICAL_EXTRA_ASCENDER, style);
        // A degree is set in script-script style; its bottom sits the given percentage of the
        // sign's total height above the sign's bottom.
        if (atom.args.size() > 1) {
            Box degree = hlist(atom.args[1], Style{3, false}, color);
            const double before = constant(HB_OT_MATH_CONSTANT_RADICAL_KERN_BEFORE_DEGREE, style);
            const double after = constant(HB_OT_MATH_CONSTANT_RADICAL_KERN_AFTER_DEGREE, style);
            const double raise =
                m_font.constant(HB_OT_MATH_CONSTANT_RADICAL_DEGREE_BOTTOM_RAISE_PERCENT) / 100.0;
            const double bottom = -surd.depth + raise * (surd.height + surd.depth);
            move(degree, before, -(bottom + degree.depth));
            // The kern after the degree may overlap the sign, but the sign never starts left of
            // the box origin.
            x = std::max(0.0, before + degree.width + after);
            top = std::max(top, bottom + degree.depth + degree.height);
        }
        move(surd, x, 0);
        move(radicand, x + surd.width, 0);
        if (radicand.width > 0)
            m_out.rules.push_back({QRectF(x + surd.width, -ruleTop, radicand.width, rule), color});
        box.width = x + surd.width + radicand.width;
        box.height = top;
        box.depth = std::max(radicand.depth, surd.depth);
        close(box);
        return box;
    }

    Box delimited(const MathAtom &atom, Style style, const QColor &color)
    {
        Box box = open();
        Box inner = hlist(atom.args[0], style, color);
        const double axis = constant(HB_OT_MATH_CONSTANT_AXIS_HEIGHT, style);
        // delta is the larger of the contents' reach above and below the axis.
        const double delta = std::max(inner.height - axis, inner.depth + axis);
        const double size = std::max(2 * delta * kDelimiterFactor,
                                     2 * delta - kDelimiterShortfall * scale(style));
        // code is the opening delimiter and closeCode the closing one; 0 in either gives empty
        // space.
        Box left = delimiter(atom.code, size, style, color);
        Box right = delimiter(atom.closeCode, size, style, color);
        move(inner, left.width, 0);
        move(right, left.width + inner.width, 0);
        box.width = left.width + inner.width + right.width;
        box.height = std::max({left.height, inner.height, right.height});
        box.depth = std::max({left.depth, inner.depth, right.depth});
        close(box);
        return box;
    }

    Box largeOperator(const MathAtom &atom, Style style, const QColor &color)
    {
        const bool display = style.level == 0;
        // The base glyph uses the style's script form, as glyphBox does.
        const quint32 base = m_font.glyph(atom.code, std::max(0, style.level - 1));
        StretchedGlyph form;
        form.glyph = base;
        if (display) {
            // In display style the operator is stretched to DisplayOperatorMinHeight; if that
            // yields an assembly, the base glyph is kept instead.
            form = m_font.stretchVertically(
                base, m_font.constant(HB_OT_MATH_CONSTANT_DISPLAY_OPERATOR_MIN_HEIGHT));
            if (!form.parts.empty()) { // operators grow by variants only
                form.parts.clear();
                form.glyph = base;
            }
        }
        Box op = placeGlyph(form.glyph, style, color);
        const double axis = constant(HB_OT_MATH_CONSTANT_AXIS_HEIGHT, style);
        // Operators are centred on the axis like delimiters.
        lower(op, (op.height - op.depth) / 2 - axis);
        if (!atom.hasSuperscript && !atom.hasSubscript) {
            op.width += op.italic;
            return op;
        }
        // Limits stack above and below only in display style, and never for U+222B; other cases
        // take ordinary scripts with the operator offsets.
        const bool limits = display && atom.code != 0x222B;
        if (!limits)
            return scripts(op, atom, style, color, false, true);

        Box box = op;
        const double italic = op.italic;
        double width = op.width;
        Box sup, sub;
        double supBaseline = 0, subBaseline = 0;
        if (atom.hasSuperscript) {
            sup = hlist(atom.superscript, superscriptStyle(style), color);
            // Each limit clears the operator by the larger of the minimum gap and the gap that
            // reaches the minimum baseline rise or drop.
            const double gap = std::max(
                constant(HB_OT_MATH_CONSTANT_UPPER_LIMIT_GAP_MIN, style),
                constant(HB_OT_MATH_CONSTANT_UPPER_LIMIT_BASELINE_RISE_MIN, style) - sup.depth);
            supBaseline = op.height + gap + sup.depth;
            width = std::max(width, sup.width);
        }
        if (atom.hasSubscript) {
            sub = hlist(atom.subscript, subscriptStyle(style), color);
            const double gap = std::max(
                constant(HB_OT_MATH_CONSTANT_LOWER_LIMIT_GAP_MIN, style),
                constant(HB_OT_MATH_CONSTANT_LOWER_LIMIT_BASELINE_DROP_MIN, style) - sub.height);
            subBaseline = op.depth + gap + sub.height;
            width = std::max(width, sub.width);
        }
        // The operator and limits are centred in the widest of the three.
        move(op, (width - op.width) / 2, 0);
        if (atom.hasSuperscript) {
            // Half the italic correction moves the upper limit right and the lower one left,
            // following the operator's slant.
            move(sup, (width - sup.width + italic) / 2, -supBaseline);
            box.height = supBaseline + sup.height;
        }
        if (atom.hasSubscript) {
            move(sub, (width - sub.width - italic) / 2, subBaseline);
            box.depth = subBaseline + sub.depth;
        }
        box.width = width;
        box.italic = 0;
        close(box);
        return box;
    }
};

} // namespace

MathDisplayList MathLayout::layout(const MathFormula &formula)
{
    MathDisplayList list;
    // Plain layout uses TeX fraction styles and records no break data.
    Typesetter(list).layoutLines(formula.lines);
    return list;
}

MathDisplayList MathLayout::typeset(QStringView latex)
{
    const MathFormula formula = MathParser::parse(latex);
    MathDisplayList list = layout(formula);
    // The source text replaces the formula only when parsing failed and nothing was laid out; a
    // formula with errors that still yields output is shown as it is.
    if (list.isEmpty() && formula.hasError())
        list = layout(sourceText(latex));
    return list;
}

MathFormula MathLayout::parseForDisplay(QStringView latex)
{
    MathFormula formula = MathParser::parse(latex);
    // Same test as typeset, but the formula is returned so the caller can lay it out later.
    if (formula.hasError() && layout(formula).isEmpty())
        return sourceText(latex);
    return formula;
}

MathBreakableLayout MathLayout::layoutForBreaking(const MathFormula &formula, Fractions fractions)
{
    MathBreakableLayout breakable;
    Typesetter typesetter(breakable.list, fractions);
    typesetter.layoutLines(formula.lines, &breakable);
    // The flag is read after layout, once every fraction has been styled.
    breakable.hasEnlargedFractions = typesetter.hasEnlargedFractions();
    return breakable;
}

QRectF MathLayout::inkRect(const MathDisplayList &list)
{
    // The rectangle is empty until the first glyph or rule seeds it through unite.
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    auto unite = [&](double l, double t, double r, double b) {
        if (!any) {
            left = l, top = t, right = r, bottom = b;
            any = true;
            return;
        }
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    };
    for (const auto &g : list.glyphs) {
        const FontFace &face = TextFonts::face(g.font);
        const GlyphMetrics m = face.metrics(g.glyph);
        // Each glyph's metrics are scaled by its own size and its face's units per em.
        const double s = g.scale * 1000.0 / face.unitsPerEm();
        // Glyphs whose ink has no width, such as spaces, add nothing.
        if (m.right > m.left)
            unite(g.x + m.left * s, g.y - m.ascent * s, g.x + m.right * s, g.y + m.descent * s);
    }
    for (const auto &r : list.rules)
        unite(r.rect.left(), r.rect.top(), r.rect.right(), r.rect.bottom());
    // A list with no ink gives a null rectangle.
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}
