#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

/// Arithmetic for numbers that were stored or came from outside: a result that does not fit stops at the limit.
namespace Engine {

template <std::signed_integral Int>
constexpr Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
    Int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::signed_integral Int>
constexpr Int SaturatingSubtract(Int a, std::type_identity_t<Int> b) {
    Int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::signed_integral Int>
constexpr Int SaturatingMultiply(Int a, std::type_identity_t<Int> b) {
    Int product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

/// The nearest value that `Int` can hold.
template <std::signed_integral Int = int>
constexpr Int Narrow(std::signed_integral auto value) {
    return Int(std::clamp<std::int64_t>(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

/// Drops the fraction. Not-a-number gives 0.
template <std::signed_integral Int = int>
Int Narrow(std::floating_point auto value) {
    if (std::isnan(value)) return 0;
    if (double(value) >= double(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (double(value) <= double(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return Int(value);
}

/// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
inline int RoundToInt(double value) {
    return Narrow(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return Narrow(std::floor(value));
}

inline int CeilToInt(double value) {
    return Narrow(std::ceil(value));
}

}  // namespace Engine
