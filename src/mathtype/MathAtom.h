#pragma once

#include <QColor>
#include <QString>

#include <vector>

// TeX's atom classes; they decide the space between neighbours.
enum class MathClass : quint8 { Ord, Op, Bin, Rel, Open, Close, Punct, Inner };

struct MathAtom;
using MathList = std::vector<MathAtom>;

// One node of a parsed formula.
struct MathAtom
{
    enum class Kind : quint8 {
        Char,      // code: a code point of the math font
        Text,      // text: upright text, Latin Modern Roman or a face of its script
        Fraction,  // args: numerator, denominator
        Binomial,  // args: top, bottom
        Radical,   // args: radicand [, degree]
        Delimited, // code / closeCode: the delimiters (0 = none); args: the inner list
        Group,     // args: the list in braces
        LargeOp,   // code: the operator
        Space,     // mu: a fixed space in 1/18 em
        Color      // color: applies to what follows in the same list
    };

    Kind kind = Kind::Char;
    MathClass mathClass = MathClass::Ord;
    char32_t code = 0;
    char32_t closeCode = 0;
    int mu = 0;
    QColor color;
    QString text;
    std::vector<MathList> args;
    MathList superscript;
    MathList subscript;
    bool hasSuperscript = false;
    bool hasSubscript = false;
};

// A parsed formula: its lines, and the first problem met in the source.
struct MathFormula
{
    std::vector<MathList> lines;
    QString error;
    qsizetype errorPosition = -1;

    bool hasError() const { return errorPosition >= 0; }
};
