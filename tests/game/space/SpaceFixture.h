#pragma once

#include <gmock/gmock.h>

#include "game/model/bodies/BodyShip.h"
#include "game/view/components/SpaceView.h"
#include "harness/Game.h"
#include "platform/core/Json.h"

namespace voidhop {

/// The whole editor, with its overlay out of the way so that the scene can be seen and touched.
class SpaceFixture : public testing::Test {
protected:
    static constexpr Point SCREEN_CENTER{512, 384};

    /// A level of 3000 × 2000 around these records, seen from (512, 384): level and stage points
    /// are the same until the camera moves. A record's `object_id` is its template unless it has
    /// one.
    static Json levelWith(const char* bodies);

    /// Starts the game, and opens the level for editing.
    void edit(const Json& level, bool window = false);
    void startTrial();
    void play(const Json& level, bool window = false);

    Game& game() { return *game_; }
    SpaceView& view() { return game_->find<SpaceView>(); }
    Camera& camera() { return view().camera; }
    SceneWindows& windows() { return *view().windows; }

    std::shared_ptr<Body> body(std::string_view id);
    BodyShip& ship();
    BodySprite& sprite(std::string_view id) { return *view().getBodySprite(body(id)); }
    Point onScreen(std::string_view id) { return sprite(id).localToGlobal({}); }
    void change(std::string_view id, const Json& settings);

    /// The first clip of the library's of that name inside `root`.
    Clip& clipIn(const Container& root, std::string_view libraryName);

private:
    std::optional<Game> game_;
};

}  // namespace voidhop
