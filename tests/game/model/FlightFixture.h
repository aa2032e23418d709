#pragma once

#include <gmock/gmock.h>

#include "game/model/level/LevelSignals.h"
#include "harness/Recording.h"
#include "platform/core/Json.h"
#include "replay/Simulation.h"

namespace voidhop {

/// A level made of the records that a test names, with the ship at the origin of a wide border.
class FlightFixture : public testing::Test, protected Simulation {
protected:
    /// `records` is the inside of a JSON list, to follow the ship's record.
    static Json levelOf(const std::string& records, const Json& settings = Json::object()) {
        Json bodies = parseJson("[" + records + "]");
        bodies.insert(bodies.begin(), Json{{"template", "ship"}, {"object_id", "ship-1"}});
        const Json border{{"left", -5000}, {"top", -5000}, {"width", 1e4}, {"height", 1e4}};
        return {{"id", 1},
                {"map_config", {{"border", border}, {"settings", settings}, {"bodies", bodies}}}};
    }

    void play(const std::string& records, const Json& settings = Json::object()) {
        start(levelOf(records, settings));
    }

    void touch(std::string_view objectId) { hold(body(objectId)); }

    void run(int steps) {
        while (steps-- > 0) step();
    }

    /// Returns how many steps it took.
    int runUntil(const std::function<bool()>& holds) {
        int steps = 0;
        for (; !holds() && steps < PATIENCE; ++steps) step();
        EXPECT_LT(steps, PATIENCE) << "it never happened";
        return steps;
    }

    /// Returns the kind of failure.
    std::string runToEnd() {
        runUntil([&] { return result().has_value(); });
        return result() ? result()->failType : "running";
    }

    void edit(const std::shared_ptr<Body>& body, const Json& params) {
        level().editBody(body, {body, std::make_shared<Json>(params)});
    }

    double distanceTo(std::string_view objectId) {
        return (body(objectId)->position() - ship().position()).length();
    }

private:
    static constexpr int PATIENCE = 3000;  // steps
};

}  // namespace voidhop
