#pragma once

#include "game/model/bodies/BodyShip.h"

namespace voidhop {

/// The bodies of a level, in the order they are drawn and in the order they are stepped.
class LevelBodies {
public:
    /// Each body's `level` is its place here.
    const Bodies& all() const { return bodies_; }
    bool contains(const std::shared_ptr<Body>& body) const;

    /// Last to first, the dust fields after the others: where reaches overlap the topmost body
    /// catches the ship, and dust knows whether one has. It is fixed when first asked for; a body
    /// removed since then leaves an empty place.
    const Bodies& stepOrder();

    const std::shared_ptr<BodyShip>& ship() const { return ship_; }
    void setShip(std::shared_ptr<BodyShip> ship) { ship_ = std::move(ship); }

    void add(const std::shared_ptr<Body>& body);
    void remove(const std::shared_ptr<Body>& body);
    /// The body trades places with the one at `place`, if that is a place in the list.
    void exchange(const std::shared_ptr<Body>& body, double place);

    /// The wormhole that this one leads to, if any.
    std::shared_ptr<BodyOrbitableWormHole> exitOf(const BodyOrbitableWormHole& entry) const;
    std::string nextWormholeId() const;

private:
    void renumber();

    Bodies bodies_;
    std::optional<Bodies> stepOrder_;
    std::shared_ptr<BodyShip> ship_;
};

}  // namespace voidhop
