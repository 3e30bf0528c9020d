#pragma once

#include "mathtype/MathAtom.h"

#include <QStringView>

#include <optional>

// The symbols the parser knows: what a character or a command stands for.
namespace MathSymbols {

struct Symbol
{
    char32_t code;
    MathClass mathClass;
    MathAtom::Kind kind = MathAtom::Kind::Char;
};

// A character typed in math mode (letters become math italic).
Symbol character(char32_t c);
// A command without arguments such as "alpha", "cdot" or "sum".
std::optional<Symbol> command(QStringView name);
// A space command such as "quad" or ";", in mu.
std::optional<int> space(QStringView name);
// A delimiter after \left or \right: "(" or "\{" or "langle"; 0 for ".".
std::optional<char32_t> delimiter(QStringView token);

} // namespace MathSymbols
