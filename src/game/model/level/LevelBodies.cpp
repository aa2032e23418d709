/*
 * Keeps the bodies in drawing order and derives the stepping order from that list once. Adding,
 * removing and exchanging keep each body's `level` equal to its index, but only removal touches a
 * stepping order that already exists. The ship is also held apart: `add` does not set it, while
 * `remove` clears it.
 */
#include "game/model/level/LevelBodies.h"

#include <algorithm>

namespace voidhop {

bool LevelBodies::contains(const std::shared_ptr<Body>& body) const {
    return std::ranges::find(bodies_, body) != bodies_.end();
}

const Bodies& LevelBodies::stepOrder() {
    if (!stepOrder_) {
        stepOrder_.emplace(bodies_.rbegin(), bodies_.rend());
        std::ranges::stable_partition(
            *stepOrder_, [](const auto& body) { return body->kind != BodyKind::DUST_FIELD; });
    }
    return *stepOrder_;
}

void LevelBodies::add(const std::shared_ptr<Body>& body) {
    body->level = static_cast<int>(bodies_.size());
    bodies_.push_back(body);
}

void LevelBodies::remove(const std::shared_ptr<Body>& body) {
    std::erase(bodies_, body);
    renumber();
    // The place is emptied and not erased, since `LevelRun::moveBodies` may be walking this list
    // when a listener removes a body.
    if (stepOrder_) std::ranges::replace(*stepOrder_, body, nullptr);
    if (ship_ == body) ship_.reset();
    if (ship_) ship_->forget(*body);
}

void LevelBodies::exchange(const std::shared_ptr<Body>& body, double place) {
    const auto found = std::ranges::find(bodies_, body);
    const int index = toInt(place);
    // A place such as 2.5 differs from its integer and is refused, as is one outside the list.
    if (found != bodies_.end() && index == place && index >= 0 && index < std::ssize(bodies_)) {
        std::swap(*found, bodies_[index]);
    }
    renumber();
}

void LevelBodies::renumber() {
    int place = 0;
    for (const auto& body : bodies_) body->level = place++;
}

std::shared_ptr<BodyOrbitableWormHole> LevelBodies::exitOf(
    const BodyOrbitableWormHole& entry) const {
    std::shared_ptr<BodyOrbitableWormHole> exit;
    for (const auto& body : bodies_) {
        const auto wormhole = std::dynamic_pointer_cast<BodyOrbitableWormHole>(body);
        // If several wormholes share the id, the last in the list wins.
        if (wormhole && wormhole.get() != &entry && wormhole->id == entry.target) exit = wormhole;
    }
    return exit;
}

std::string LevelBodies::nextWormholeId() const {
    double highest = 0;
    for (const auto& body : bodies_) {
        const auto wormhole = std::dynamic_pointer_cast<BodyOrbitableWormHole>(body);
        // `fmax` passes over a NaN. Ids 1, 2 and 7 lead to 8, so gaps stay open.
        if (wormhole) highest = std::fmax(highest, parseNumber(wormhole->id));
    }
    return numberText(highest + 1);
}

}  // namespace voidhop
