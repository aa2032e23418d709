#pragma once

#include "support/ferrolis/logger/StringPublisher.h"

namespace voidhop {

/// Everything that the game has logged so far.
inline const std::string& logText() {
    return StringPublisher::getInstance().dump();
}

}  // namespace voidhop
