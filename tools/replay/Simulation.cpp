/*
 * Drives the game through its signals, so that a level advances one step per call. Construction
 * loads the built-in templates and settings and adds listeners; a caller then starts a level and
 * alternates holds and steps. What happens in the game comes back through those listeners, which
 * set the result and the scroll flag, so the outcome is read from the object and not returned by a
 * step.
 */
#include "replay/Simulation.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "game/model/BodyFactory.h"
#include "game/model/level/LevelDocument.h"
#include "game/resources/BuiltInResources.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "platform/core/Fields.h"
#include "support/cargora2/Cargora.h"

namespace voidhop {
namespace {

/// Straight from the archive, since loading the assets would decode every picture and open the
/// player's progress.
Json builtInDefinitions() {
    AssetLibrary::install(builtInResources());
    Cargora archive(0, 0);
    const ByteView packed = AssetLibrary::file("archives/ingame.xba").value();
    archive.loadByteArray(ByteBuffer::ofStatic(packed, ByteOrder::LITTLE), false);
    return parseJson(asText(archive.getItem("definitions.json")->takeData())).at("data");
}

}  // namespace

Simulation::Simulation() {
    startup();
    const Json definitions = builtInDefinitions();
    BodyFactory::initTemplates(definitions.at("templates"));
    level().setSettings(definitions.at("settings"));

    const auto keepResult = [this](const ScoreVO& score) { result_ = score; };
    listeners_ += get<LevelCompletedSig>().add(keepResult);
    listeners_ += get<LevelFailedSig>().add(keepResult);
    // A restart or a return to a checkpoint puts the level back in play, so an earlier result must
    // not stand.
    listeners_ += get<RestartedLevelSig>().add([this] { result_.reset(); });
    listeners_ += get<ReturnedToCheckpointSig>().add([this] { result_.reset(); });
    listeners_ += get<ForcedScrollSig>().add([this] { scrolling_ = true; });
}

void Simulation::start(const Json& data) {
    // Comes first so that a bad document throws before any signal carries it.
    validateLevel(data);
    // Winning opens the level after it, so there must be an id left for that one.
    const int id = std::min(convertTo<int>(member(data, "id")), INT_MAX - 1);
    get<LevelLoadedSig>().dispatch({std::make_shared<Json>(data), id});
    finishScroll();
    get<PauseLevelSig>().dispatch(false);
}

void Simulation::hold(const std::shared_ptr<Body>& body) {
    get<ChangeTargetSig>().dispatch({body});
}

void Simulation::step(double factor) {
    get<UpdateWorldSig>().dispatch(factor);
    finishScroll();
}

void Simulation::finishScroll() {
    // Clears the flag before dispatching, so a scroll forced during the dispatch sets it anew and
    // is finished after the next step.
    if (std::exchange(scrolling_, false)) get<ScrollFinishedSig>().dispatch();
}

std::shared_ptr<Body> Simulation::body(std::string_view objectId) {
    for (const auto& body : level().bodies()) {
        if (body->object_id == objectId) return body;
    }
    throw std::runtime_error("the level has no body \"" + std::string(objectId) + "\"");
}

}  // namespace voidhop
