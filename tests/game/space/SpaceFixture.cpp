/*
 * Runs the whole game on a level made up by the test. The level is written as level 1, the editor
 * opens on it, and a trial starts from there, so `edit` or `play` has to come before the other
 * helpers that use the game. Bodies and clips are looked up by name, and a name that is not found
 * throws and so ends the test.
 */
#include "game/space/SpaceFixture.h"

#include "game/model/LevelModel.h"
#include "game/signals/EditorCommandSignals.h"
#include "game/view/components/EditorView.h"

namespace voidhop {

Json SpaceFixture::levelWith(const char* bodies) {
    Json level{{"border", {{"left", 0}, {"top", 0}, {"width", 3000}, {"height", 2000}}},
               {"settings", {{"cameraX", SCREEN_CENTER.x}, {"cameraY", SCREEN_CENTER.y}}},
               {"bodies", parseJson(bodies)}};
    // An `object_id` already in the record stays. Two records of one template would otherwise
    // share an id, and `body` would find only the first.
    for (Json& record : level["bodies"]) record.emplace("object_id", record["template"]);
    return level;
}

void SpaceFixture::edit(const Json& level, bool window) {
    // The file has to be there before the game starts, as the editor opens level 1 straight away.
    writeLevel(1, level);
    game_.emplace(GameOptions{.variant = {"desktop", true, editorScreens(1)}, .window = window});
    // Updates are off while editing, so this waits until the editor has taken over the scene.
    ASSERT_TRUE(game_->stepUntil([&] { return !view().updatesEnabled(); }));
    game_->find<EditorView>().visible = false;
}

void SpaceFixture::startTrial() {
    game_->pressKey(key::SPACE);
}

void SpaceFixture::play(const Json& level, bool window) {
    edit(level, window);
    startTrial();
}

std::shared_ptr<Body> SpaceFixture::body(std::string_view id) {
    for (const auto& candidate : game_->get<LevelModel>().bodies()) {
        if (candidate->object_id == id) return candidate;
    }
    throw std::out_of_range(std::string(id));
}

BodyShip& SpaceFixture::ship() {
    return *game_->get<LevelModel>().ship();
}

void SpaceFixture::change(std::string_view id, const Json& settings) {
    game_->get<EditBodySig>().dispatch({body(id), std::make_shared<const Json>(settings)});
}

Clip& SpaceFixture::clipIn(const Container& root, std::string_view libraryName) {
    // The search covers the clips of the whole game, and those outside `root` are passed over, so
    // that a clip of the same name elsewhere is not taken for this one.
    for (Clip* clip : game_->findAll<Clip>()) {
        if (clip->libraryName() == libraryName && root.contains(*clip)) return *clip;
    }
    throw std::out_of_range(std::string(libraryName));
}

}  // namespace voidhop
