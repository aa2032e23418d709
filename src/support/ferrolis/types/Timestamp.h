#pragma once

#include <cstdint>
#include <string>

#include "support/ferrolis/types/Date.h"

namespace voidhop {

/// A moment in milliseconds since 1970, where 0 stands for the present.
class Timestamp {
public:
    explicit Timestamp(double milliseconds = 0)
        : milliseconds(milliseconds == 0 ? Date::now().time : milliseconds) {}

    Date date() const { return milliseconds == 0 ? Date::now() : Date{milliseconds}; }

    /// The current local time, whatever is stored: "[2012-3-5 9:7:2]".
    static std::string stamp();

    std::uint32_t unixTime() const;
    void setUnixTime(std::uint32_t seconds) { milliseconds = seconds * 1000.0; }

    double milliseconds;
};

}  // namespace voidhop
