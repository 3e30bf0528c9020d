/*
 * Picks a face for each stretch of text inside a formula and opens fallback faces lazily. itemize
 * decodes the text into code points and gives each one a face from its script. Script-neutral
 * characters borrow a neighbour's face, and a character whose face lacks its glyph moves to a
 * fallback face. Neighbours with the same face are then merged into runs. face() opens each
 * fallback face once and sets its flag in openFaces, which isOpen reads.
 */
#include "mathtype/TextFonts.h"

#include <QLocale>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

namespace {

constexpr std::array fallbackChain{MathFontId::Roman, MathFontId::CmuSerif, MathFontId::NotoCjk,
                                   MathFontId::NotoDevanagari};

// There is one flag per face, indexed by the id's numeric value. The flags are atomic so that one
// thread can read them while another opens a face.
std::array<std::atomic_bool, 5> openFaces{};

std::unique_ptr<FontFace> open(MathFontId id, const QString &path)
{
    auto face = std::make_unique<FontFace>(path);
    openFaces[size_t(id)] = true;
    return face;
}

// None for the characters every script shares: they take their neighbours' face.
std::optional<MathFontId> faceOfScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
        return std::nullopt;
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        return MathFontId::CmuSerif;
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return MathFontId::NotoCjk;
    case QChar::Script_Devanagari:
        return MathFontId::NotoDevanagari;
    default:
        return MathFontId::Roman;
    }
}

struct Character
{
    qsizetype begin = 0;
    qsizetype end = 0;
    char32_t code = 0;
    QChar::Script script = QChar::Script_Unknown;
    std::optional<MathFontId> font;
};

} // namespace

std::vector<TextFonts::Run> TextFonts::itemize(QStringView text)
{
    std::vector<Character> characters;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype begin = i;
        char32_t code = text[i++].unicode();
        // A valid surrogate pair becomes one code point spanning two UTF-16 units; a lone
        // surrogate is kept as a single unit.
        if (QChar::isHighSurrogate(code) && i < text.size() && text[i].isLowSurrogate())
            code = QChar::surrogateToUcs4(char16_t(code), text[i++].unicode());
        const QChar::Script script = QChar::script(code);
        characters.push_back({begin, i, code, script, faceOfScript(script)});
    }

    // Shared characters join the run before them, or at the start the one after.
    std::optional<MathFontId> previous;
    // In "α = β", the space and "=" take CmuSerif from the "α" before them. The backward pass then
    // covers a leading stretch such as "= a", which takes Roman from "a". Text made only of shared
    // characters keeps no face and becomes Roman below.
    for (Character &c : characters) {
        if (!c.font)
            c.font = previous;
        previous = c.font;
    }
    std::optional<MathFontId> next;
    for (auto c = characters.rbegin(); c != characters.rend(); ++c) {
        if (!c->font)
            c->font = next;
        next = c->font;
    }

    std::vector<Run> runs;
    for (const Character &c : characters) {
        MathFontId font = c.font.value_or(MathFontId::Roman);
        // Marks stay with their base, which the shaper joins them to.
        if (c.script != QChar::Script_Inherited && face(font).nominalGlyph(c.code) == 0) {
            // The chain is tried in order, skipping the face already found lacking. If no face has
            // the glyph, the character keeps its script's face.
            for (MathFontId candidate : fallbackChain) {
                if (candidate != font && face(candidate).nominalGlyph(c.code) != 0) {
                    font = candidate;
                    break;
                }
            }
        }
        // A character with the same final face as the run before it extends that run, so two
        // touching runs never share a font.
        if (!runs.empty() && runs.back().font == font)
            runs.back().end = c.end;
        else
            runs.push_back({c.begin, c.end, font});
    }
    return runs;
}

const FontFace &TextFonts::face(MathFontId id)
{
    switch (id) {
    // FontFace supplies Math and Roman. The other faces are opened here on first request, each in
    // its own static, which is initialised once even when first calls come at the same time.
    case MathFontId::Math:
        return FontFace::mathFace();
    case MathFontId::Roman:
        return FontFace::romanFace();
    case MathFontId::CmuSerif: {
        static const auto face = open(id, QStringLiteral(":/ovra/mathtype/cmunrm.ttf"));
        return *face;
    }
    case MathFontId::NotoCjk: {
        // Too large for the resources; Debian's fonts-noto-cjk installs it.
        static const auto face = open(id, QStringLiteral(OVRA_NOTO_CJK_FONT));
        return *face;
    }
    case MathFontId::NotoDevanagari: {
        static const auto face =
            open(id, QStringLiteral(":/ovra/mathtype/NotoSansDevanagariUI-Regular.ttf"));
        return *face;
    }
    }
    // Every enumerator returns above; this return only satisfies compilers that require one.
    Q_UNREACHABLE();
    return FontFace::romanFace();
}

bool TextFonts::isOpen(MathFontId id)
{
    return openFaces[size_t(id)];
}

double TextFonts::sizeFactor(MathFontId id)
{
    // Measured: Han and Hangul then reach 0.74 em, Devanagari from its
    // matras 0.74 em above to 0.22 em below: within a Latin parenthesis.
    switch (id) {
    case MathFontId::NotoCjk:
        return 0.87;
    case MathFontId::NotoDevanagari:
        return 0.83;
    default:
        return 1.0;
    }
}

hb_language_t TextFonts::language()
{
    // A locale name such as "de_DE" becomes the tag "de-DE". The length is passed explicitly, so
    // no terminator is needed.
    const QByteArray tag = QLocale().name().replace(u'_', u'-').toLatin1();
    return hb_language_from_string(tag.constData(), int(tag.size()));
}
