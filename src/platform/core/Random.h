#pragma once

#include <cstdint>

namespace voidhop {

/// The Park–Miller minimal-standard generator: the same seed gives the same numbers everywhere.
class ParkMiller {
public:
    /// Any number will do; it is folded into the generator's range.
    explicit ParkMiller(double seed = 1);

    /// From 1 to 2^31 - 2.
    std::uint32_t nextInt();

    /// Between 0 and 1, both left out.
    double nextDouble();

private:
    std::uint32_t state_;
};

/// Between 0 and 1, both left out, from a generator that starts anywhere.
double randomNumber();

/// Makes `randomNumber` repeatable.
void seedRandom(double seed);

}  // namespace voidhop
