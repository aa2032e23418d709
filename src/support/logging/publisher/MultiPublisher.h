#pragma once

#include <vector>

#include "support/logging/publisher/IPublisher.h"

namespace voidhop {

/// Passes every call on to a list of publishers, in order. It does not own them.
class MultiPublisher : public IPublisher {
public:
    explicit MultiPublisher(std::vector<IPublisher*> publishers = {})
        : publishers_(std::move(publishers)) {}

    void publish(int level, const Json& message, const Json& extra) override;
    void clear() override;
    /// The list stays as it was.
    void destroy() override;

    void add(IPublisher& publisher) { publishers_.push_back(&publisher); }
    int length() const { return static_cast<int>(publishers_.size()); }
    std::vector<IPublisher*>& getPublisherList() { return publishers_; }

private:
    std::vector<IPublisher*> publishers_;
};

}  // namespace voidhop
