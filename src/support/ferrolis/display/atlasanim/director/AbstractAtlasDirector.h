#pragma once

#include <functional>
#include <vector>

#include "support/ferrolis/display/atlasanim/interfaces/AtlasInterfaces.h"

namespace voidhop {

/// A director that leaves it to its subclass when to tick. It starts stopped.
class AbstractAtlasDirector : public IAtlasDirector {
public:
    void start() override { isRunning_ = true; }
    void stop() override { isRunning_ = false; }
    bool getIsRunning() const override { return isRunning_; }

    bool registerAnim(IAtlasAnim& anim) override;
    bool unregisterAnim(IAtlasAnim& anim) override { return std::erase(activeAtlasAnims_, &anim); }
    void unregisterAll() override { activeAtlasAnims_.clear(); }
    void destroy(bool destroyAnims = true) override;

protected:
    void updateAnims();

    /// Visits each animation once, in order, whatever the visits do to the list: one that leaves
    /// before its turn is left out, and one that joins is reached.
    void forEachAnim(const std::function<void(IAtlasAnim&)>& visit);
    std::size_t activeAtlasAnimsCount() const { return activeAtlasAnims_.size(); }

    std::vector<IAtlasAnim*> activeAtlasAnims_;
    bool isRunning_ = false;
};

}  // namespace voidhop
