#pragma once

#include <optional>

#include "game/controller/CoreContext.h"
#include "game/model/LevelModel.h"
#include "game/model/bodies/BodyShip.h"

namespace voidhop {

/// A level without a screen: the real models, signals and commands with the built-in templates.
/// It neither reads nor writes the saved progress.
///
/// It stands in for the scene in the least way. A forced scroll is over as soon as its step is, and
/// a refuelling leaves the ship where the hold began.
class Simulation : public CoreContext {
public:
    Simulation();

    /// Loads the `data` of a level document and starts it. Throws what `validateLevel` throws.
    void start(const Json& data);

    /// None lets go.
    void hold(const std::shared_ptr<Body>& body);
    void step(double factor = 1);

    LevelModel& level() { return get<LevelModel>(); }
    BodyShip& ship() { return *level().ship(); }
    /// Throws `std::runtime_error` when the level has no such body.
    std::shared_ptr<Body> body(std::string_view objectId);

    /// How the level ended; none while it goes on.
    const std::optional<ScoreVO>& result() const { return result_; }

private:
    void finishScroll();

    std::optional<ScoreVO> result_;
    bool scrolling_ = false;
    Connections listeners_;
};

}  // namespace voidhop
