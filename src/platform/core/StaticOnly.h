#pragma once

#include <stdexcept>

namespace voidhop {

/// The base of a class that has only static members: constructing one fails.
struct StaticOnly {
    explicit StaticOnly(const char* refusal = "The class cannot be instantiated") {
        throw std::logic_error(refusal);
    }
};

}  // namespace voidhop
