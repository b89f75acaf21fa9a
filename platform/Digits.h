#pragma once
// Decimal digits of unsigned integers, for the writers of numbers as text.

#include <QtGlobal>

#include <bit>

namespace platform {

inline constexpr quint64 PowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};

// How many decimal digits value has (one for 0). From the bit length (1233 / 4096 is just below
// log10 2), one more where the value reaches the next power of ten: no loop whose length varies.
inline int DecimalDigitCount(quint64 value) {
    const quint64 odd = value | 1; // as many digits, and at least one bit
    const int low = (64 - std::countl_zero(odd)) * 1233 >> 12;
    return low + (odd >= PowersOfTen[low] ? 1 : 0);
}

} // namespace platform
