#include "PlayFixture.h"

#include "game/resources/Assets.h"
#include "platform/core/Json.h"
#include "support/tonix/Tonix.h"

namespace voidhop {

void writeFixture(std::string_view bodies, std::string_view settings, int id, Point size) {
    Json level{{"border", {{"left", 0}, {"top", 0}, {"width", size.x}, {"height", size.y}}},
               {"settings", {{"cameraX", 800}, {"cameraY", 1000}}}};
    level["settings"].update(parseJson(settings));
    level["bodies"] = parseJson(bodies);
    level["bodies"].push_back(
        {{"template", "ship"}, {"object_id", "ship"}, {"x", 500}, {"y", 1000}});
    writeLevel(id, level);
}

bool heard(const std::string& sound) {
    // A sound is registered when it is first played.
    const bool registered = Tonix::getInstance().getSound(sound) != nullptr;
    Tonix::getInstance().removeFromLib(sound);
    return registered;
}

bool loopIsAudible(const std::string& sound) {
    const auto loop = Assets::loopChannels.find(sound);
    if (loop == Assets::loopChannels.end()) return false;
    const auto& channel = loop->second->channel;
    return channel && channel->playing() && channel->soundTransform().volume > 0;
}

void flyInto(PlayedGame& game, std::string_view objectId) {
    game.holdBody(objectId);
    ASSERT_TRUE(
        game.stepUntil([&] { return game.ship().getOrbitalParent() == game.body(objectId); }));
    game.step(2);
    game.letGo();
}

void flyHome(PlayedGame& game) {
    flyInto(game, "home");
    ASSERT_TRUE(game.stepUntil([&] { return game.won(); }));
}

}  // namespace voidhop
