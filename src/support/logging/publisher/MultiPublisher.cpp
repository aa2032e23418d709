#include "support/logging/publisher/MultiPublisher.h"

namespace voidhop {

// Each walks a copy, because a publisher may change the list when it is called.

void MultiPublisher::publish(int level, const Json& message, const Json& extra) {
    for (IPublisher* publisher : std::vector(publishers_))
        publisher->publish(level, message, extra);
}

void MultiPublisher::clear() {
    for (IPublisher* publisher : std::vector(publishers_)) publisher->clear();
}

void MultiPublisher::destroy() {
    for (IPublisher* publisher : std::vector(publishers_)) publisher->destroy();
}

}  // namespace voidhop
