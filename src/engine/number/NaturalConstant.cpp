/*
 * Each constant is a function-local static built once at first use, so the returned references
 * stay valid; all() holds copies of pi() and then e().
 */
#include "engine/number/NaturalConstant.h"

#include <bit>
#include <cstdint>

const NaturalConstant &NaturalConstant::pi()
{
    // The value is set from a fixed bit pattern through std::bit_cast rather than from a decimal
    // literal.
    static const NaturalConstant constant{QStringLiteral("\u03C0"), QStringLiteral("\\pi"),
                                          std::bit_cast<double>(std::uint64_t{0x400921FB54442D18})};
    return constant;
}

const NaturalConstant &NaturalConstant::e()
{
    static const NaturalConstant constant{QStringLiteral("e"), QStringLiteral("e"),
                                          std::bit_cast<double>(std::uint64_t{0x4005BF0A8B145769})};
    return constant;
}

const QList<NaturalConstant> &NaturalConstant::all()
{
    static const QList<NaturalConstant> constants{pi(), e()};
    return constants;
}
