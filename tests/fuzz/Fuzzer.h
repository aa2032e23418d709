#pragma once

#include <stdexcept>
#include <string>

namespace voidhop {

/// What each fuzzer defines. A crash, a leak, a hang or an exception that gets out is a finding.
void fuzz(const std::string& input);

inline void require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(std::string("expected that ") + what);
}

}  // namespace voidhop
