#pragma once

#include <vector>

#include "platform/core/Signal.h"

namespace voidhop {

/// What a signal has carried since this was made: `Recording loads(game.get<LoadLevelSig>());`
template <class Value>
class Recording : public std::vector<Value> {
public:
    explicit Recording(Signal<Value>& signal)
        : listener_(signal.add([this](const Value& value) { this->push_back(value); })) {}
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    Connection listener_;
};

}  // namespace voidhop
