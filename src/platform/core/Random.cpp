/*
 * Produces repeatable pseudo-random numbers by multiplying a state and keeping the remainder. The
 * free functions share one generator, made on first use from the system's entropy; `seedRandom`
 * replaces it whole, so later draws follow from the seed alone.
 */
#include "platform/core/Random.h"

#include <cmath>
#include <random>

namespace voidhop {
namespace {

constexpr std::uint64_t MODULUS = 2147483647;
constexpr std::uint64_t MULTIPLIER = 16807;

ParkMiller& sharedGenerator() {
    static ParkMiller generator(std::random_device{}());
    return generator;
}

}  // namespace

ParkMiller::ParkMiller(double seed) {
    const double folded = std::fmod(std::abs(seed), MODULUS);
    // State 0 would yield 0 forever, so a seed that folds below 1, or to NaN, becomes 1.
    state_ = folded >= 1 ? static_cast<std::uint32_t>(folded) : 1;
}

std::uint32_t ParkMiller::nextInt() {
    // The product is formed in 64 bits, as it can far exceed 32; from state 1 comes 16807.
    return state_ = static_cast<std::uint32_t>(state_ * MULTIPLIER % MODULUS);
}

double ParkMiller::nextDouble() {
    return static_cast<double>(nextInt()) / MODULUS;
}

double randomNumber() {
    return sharedGenerator().nextDouble();
}

void seedRandom(double seed) {
    sharedGenerator() = ParkMiller(seed);
}

}  // namespace voidhop
