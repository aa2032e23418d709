#pragma once

#include <cstdint>

namespace voidhop {

/// The bits of the mask that chooses which log events an archive sends.
struct CargoraLogLevelEnum {
    static constexpr std::uint32_t LOG_DEBUG = 1;
    static constexpr std::uint32_t LOG_INFO = 2;
    static constexpr std::uint32_t LOG_WARN = 4;
    static constexpr std::uint32_t LOG_ERROR = 8;
    static constexpr std::uint32_t LOG_FATAL = 16;
};

}  // namespace voidhop
