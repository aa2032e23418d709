/*
 * Keeps one current snapshot and hands out shared pointers to it. `takeFull` starts a new one with
 * clones of all the bodies, while `refresh` mostly overwrites the ship in the current one, so
 * whoever holds that pointer sees the ship change. In each step `beginStep` must come before
 * `shipIsInside`, or it would wipe out the entry just found.
 */
#include "game/model/level/SnapshotRecorder.h"

namespace voidhop {
namespace {

constexpr double FULL_SNAPSHOT_INTERVAL = 0.4;  // seconds

std::string keyOf(const Body* body) {
    if (!body) return {};
    return body->kind == BodyKind::SHIP ? std::string(GameSnapshot::SHIP_KEY) : body->object_id;
}

void record(GameSnapshot& snapshot, const Body& body) {
    snapshot.GameObjects[keyOf(&body)] = body.clone();
}

}  // namespace

void SnapshotRecorder::beginStep() {
    // The event stays empty until the first entry, as there is nothing to have left.
    // `eventTarget_` is kept, and so names the body last entered.
    if (!event_.empty()) event_ = ShipSnapshot::LEFT_ORBIT;
}

void SnapshotRecorder::shipIsInside(const Body& body) {
    event_ = ShipSnapshot::ENTER_ORBIT;
    eventTarget_ = keyOf(&body);
}

std::shared_ptr<const GameSnapshot> SnapshotRecorder::takeFull() {
    secondsSinceFull_ = 0;
    snapshot_ = std::make_shared<GameSnapshot>();
    snapshot_->level_id = levelId_;
    snapshot_->GameObjects.reserve(bodies_.all().size());
    for (const auto& body : bodies_.all()) record(*snapshot_, *body);
    recordShip();
    return snapshot_;
}

std::shared_ptr<const GameSnapshot> SnapshotRecorder::refresh(double seconds) {
    secondsSinceFull_ += seconds;
    // With steps of 0.25 seconds, the first reaches 0.25 and records the ship alone; the second
    // reaches 0.5 and takes everything.
    if (secondsSinceFull_ > FULL_SNAPSHOT_INTERVAL) return takeFull();
    recordShip();
    return snapshot_;
}

void SnapshotRecorder::recordShip() {
    const auto& ship = bodies_.ship();
    if (!ship) return;
    record(*snapshot_, *ship);
    snapshot_->ship = {.x = ship->x,
                       .y = ship->y,
                       .speed = ship->velocitySize(),
                       .event = std::string(event_),
                       .eventTarget = eventTarget_,
                       .parent = keyOf(ship->getOrbitalParent().get())};
    snapshot_->clickTarget = keyOf(ship->getTargetBody().get());
}

}  // namespace voidhop
