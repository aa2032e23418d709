#pragma once
#include <string>
#include <string_view>

#include "platform/core/StaticOnly.h"

namespace voidhop {

/// Operations on UTF-8 texts.
class StringUtils : StaticOnly {
public:
    /// Trims, and makes one blank of every other run of whitespace.
    static std::string removeExtraWhitespace(std::string_view text);
};

}  // namespace voidhop
