/*
 * Builds a level from its JSON source into a run of bodies, and turns the end of that run into a
 * score or a failure. `load` checks and stores the source, `build` reads its fields into
 * `parameters_` and fills a new `LevelRun`, and `update` passes steps on to that run, which calls
 * back into `complete` or `endGame`. Edits change the parameters and bodies in play and reach the
 * source through `save`; `restart` builds from the source again, so it must follow `save` if the
 * edits are to last.
 */
#include "game/model/LevelModel.h"

#include "game/model/BodyFactory.h"
#include "game/model/CheckpointModel.h"
#include "game/model/LevelDatabaseService.h"
#include "game/model/PlayerModel.h"
#include "game/model/level/LevelDocument.h"
#include "game/model/level/LevelRun.h"
#include "game/model/level/LevelSettings.h"
#include "game/model/level/LevelSignals.h"
#include "game/resources/Dict.h"
#include "platform/core/Fields.h"
#include "platform/inject/Injector.h"
#include "support/logging/Logger.h"

namespace voidhop {
namespace {

// 40 seconds with 50 units of fuel left score as 40 - 0.1 * 50 = 35 seconds; `complete` stops at
// 0.
constexpr double SECONDS_PER_FUEL_LEFT = 0.1;

// Null for an unknown template. The callers pass over it, so one bad record doesn't keep the
// others from being built.
std::shared_ptr<Body> buildBody(const Json& record) {
    auto body = BodyFactory::build(record);
    if (!body) Logger::warn("Skipping a body of unknown template", member(record, "template"));
    return body;
}

/// A record of an unknown template has no body to write it back, and a typing error in a level's
/// file must not cost the designer the record.
void keepUnbuiltRecords(const Json& oldSource, Json& newSource) {
    for (const char* list : {"bodies", "junk"}) {
        for (const Json& record : member(oldSource, list)) {
            // A known template is passed over even if its body is gone, or a body deleted in the
            // editor would come back. The records kept go to the end of their list.
            if (BodyFactory::getDefaultBody(toText(member(record, "template")))) continue;
            newSource[list].push_back(record);
        }
    }
}

}  // namespace

LevelModel::LevelModel(Injector& injector, CheckpointModel& checkpointModel,
                       PlayerModel& playerModel, LevelDatabaseService& levelDatabase)
    : signals_(injector.create<LevelSignals>()),
      checkpointModel_(checkpointModel),
      playerModel_(playerModel),
      levelDatabase_(levelDatabase),
      globalSettings_(std::make_unique<Json>()),
      levelData_(std::make_unique<Json>()) {
    // There is a run from the start, so the other methods use `run_` without a null check, even
    // before the first `load`.
    beginRun();
}

// Defined here because deleting `signals_` needs the complete `LevelSignals`, which the header
// only declares.
LevelModel::~LevelModel() = default;

const Bodies& LevelModel::bodies() const {
    return run_->bodies().all();
}

std::shared_ptr<BodyShip> LevelModel::ship() const {
    return run_->bodies().ship();
}

bool LevelModel::isShipAtAOrbit() const {
    return ship() && ship()->hasOrbitalParent();
}

// Building.

void LevelModel::setSettings(const Json& globals) {
    *globalSettings_ = globals;
}

void LevelModel::load(int levelId, const Json& data) {
    try {
        // Checked before anything is assigned, so a refusal leaves the id, the source and the run
        // untouched.
        validateLevel(data);
    } catch (const std::runtime_error& error) {
        Logger::error("Level", levelId, "cannot be played:", error.what());
        return;
    }
    id = levelId;
    draft_ = false;
    *levelData_ = mapConfigOf(data);
    // Starts from a fresh `LevelVO`, so that no value of the level before stays behind.
    parameters_ = {.id = id, .sectorid = convertTo<int>(member(data, "sector_id"))};
    build(true);
    // Puts travelling bodies on their paths and fills the gauges, for the countdown to show.
    update(0);
    // Has to follow the step, as `update` does nothing while the level is paused.
    pause(true);
}

void LevelModel::restart(bool updatesEnabled) {
    if (levelData_->is_null()) return;
    // Set before `build`, which sends a copy of the parameters to the listeners.
    parameters_.updatesEnabled = updatesEnabled;
    // Stays set through a later `restart(true)`: a level that was opened for editing and then
    // tried out is still a draft when `complete` looks.
    draft_ |= !updatesEnabled;
    build(false);
}

void LevelModel::build(bool firstStart) {
    readFields(borderFields(), member(*levelData_, "border"), parameters_);
    // The level's own settings are read after the global ones, so the level wins: 5 in the globals
    // and 7 in the level give 7.
    readFields(settingFields(), *globalSettings_, parameters_);
    readFields(settingFields(), member(*levelData_, "settings"), parameters_);
    parameters_.firstStart = firstStart;
    equipShip(parameters_);
    // The new run must be in place before `buildBodies`, which adds the bodies to `run_`.
    beginRun();

    // A copy, so that both signals carry the same values even if a listener calls `pause` in
    // between and changes `parameters_`.
    const LevelVO built = parameters_;
    signals_->restartedLevel.dispatch(built);
    buildBodies();
    finished = false;
    checkpointModel_.reset();
    signals_->levelBuildingComplete.dispatch(built);
    run_->sendFullSnapshot();
}

void LevelModel::beginRun() {
    // `update` may still hold the old run in the middle of a step, so replacing the pointer alone
    // would not end it.
    if (run_) run_->abandon();
    run_ = std::make_shared<LevelRun>(
        *signals_, parameters_, pathGuide_,
        LevelRun::Endings{[this] { complete(); },
                          [this](const Failure& failure) { endGame(failure); }});
}

void LevelModel::buildBodies() {
    for (const Json& record : member(*levelData_, "bodies")) {
        const auto body = buildBody(record);
        if (!body) continue;
        addBody(body);
        if (const auto built = std::dynamic_pointer_cast<BodyShip>(body)) {
            // Fuel and oxygen are set here whatever the record says: a total of 200 at 50 percent
            // gives 100 units.
            built->fuel = BodyShip::FUEL_TOTAL * BodyShip::FUEL_INIT_PERCENT / 100;
            built->oxygenLeft = BodyShip::OXYGEN_TOTAL;
            run_->bodies().setShip(built);
        }
    }
    // Junk comes after the bodies and so takes the higher places: after 4 bodies, the first piece
    // of junk gets `level` 4.
    for (const Json& record : member(*levelData_, "junk")) {
        if (const auto body = buildBody(record)) addBody(body);
    }
}

/// Announced with the place that it is about to take, before it takes it.
void LevelModel::addBody(const std::shared_ptr<Body>& body) {
    body->level = static_cast<int>(bodies().size());
    signals_->bodyBuilt.dispatch(body);
    run_->bodies().add(body);
}

// Playing.

void LevelModel::pause(bool paused) {
    // A request to go on is granted only while the run is FLYING. The signal carries the outcome,
    // not the request: `pause(false)` on a completed level sends true.
    paused = paused || run_->state() != LevelRun::State::FLYING;
    parameters_.updatesEnabled = !paused;
    signals_->pausedLevel.dispatch(paused);
}

void LevelModel::update(double factor) {
    // A NaN or infinite factor is dropped before it reaches the run's arithmetic. 0 passes, since
    // `load` steps by it.
    if (!parameters_.updatesEnabled || !std::isfinite(factor)) return;
    // Kept alive, as a listener may restart the level in the middle of the step.
    const auto run = run_;
    run->step(factor);
}

void LevelModel::changeTarget(const std::shared_ptr<Body>& body) {
    // A body that the run doesn't hold clears the target.
    if (ship()) ship()->setTarget(run_->bodies().contains(body) ? body : nullptr);
}

void LevelModel::scrollFinished() {
    run_->finishTransit();
}

void LevelModel::returnToCheckpoint(double x, double y, double fuel) {
    if (!ship() || run_->state() == LevelRun::State::COMPLETED) return;
    // Must come before `pause(false)`, which leaves the level paused unless the run is FLYING
    // again.
    run_->returnTo({x, y, fuel});
    pause(false);
    signals_->returnedToCheckpoint.dispatch(checkpointModel_.checkpointCount());
}

void LevelModel::complete() {
    const double fuel = ship()->fuel;
    // `bestTime` is read before `levelFinished` merges the new time, so it is the earlier record,
    // or -1 if there is none.
    ScoreVO score{
        .time = std::max(0.0, run_->levelTimeElapsed() - SECONDS_PER_FUEL_LEFT * fuel),
        .bestTime = playerModel_.getBestTime(id),
        .fuel = fuel,
        .oxygen = ship()->oxygenLeft,
        .level_id = id,
        // The list counts from 0 and the ids from 1, so this asks about the level that follows.
        .nextLevel = levelDatabase_.levelExists(id) ? id + 1 : -1,
        .checkpointsUsed = static_cast<double>(run_->checkpointsUsed()),
        .silverTime = parameters_.silverTime,
        .goldTime = parameters_.goldTime,
        .silverCheckpoints = parameters_.silverCheckpoints,
        .goldCheckpoints = parameters_.goldCheckpoints,
        .stored = !draft_,
    };
    score.award = score.earnedAward();

    finished = true;
    pause(true);
    if (score.stored) {
        playerModel_.levelFinished(id, score.time, score.checkpointsUsed, score.award);
    }
    // Sent once the progress is stored, so a listener that asks the `PlayerModel` gets the new
    // record.
    signals_->levelCompleted.dispatch(score);
    signals_->completeGame.dispatch(score);
}

void LevelModel::endGame(const Failure& failure) {
    const auto lost = ship();
    Logger::info(failure.logLine);
    finished = true;
    pause(true);
    signals_->levelFailed.dispatch({.fuel = lost->fuel,
                                    .oxygen = lost->oxygenLeft,
                                    .level_id = id,
                                    .failType = std::string(failure.kind)});
    // No step runs while the level is paused, so the jets are put out here and the change is
    // announced.
    if (lost->jetsFiring()) {
        lost->setJetsFiring(false);
        run_->announce(lost);
    }
    const bool suffocated = failure.kind == ScoreVO::FAIL_OXYGEN;
    // Each kind of failure but `FAIL_OXYGEN` gets the text for a lost ship.
    signals_->endGame.dispatch({suffocated ? Dict::STR_FAILED_O2 : Dict::STR_FAILED_LOST,
                                checkpointModel_.hasCheckpoint()});
}

// Editing.

void LevelModel::editLevel(const LevelVO& vo) {
    // Copied field by field, so that whatever lies outside the two lists keeps the level's own
    // value.
    for (const auto* fields : {&borderFields(), &settingFields()}) {
        for (const auto& field : *fields) field.set(parameters_, field.get(vo));
    }
    equipShip(parameters_);
}

void LevelModel::editBody(std::shared_ptr<Body> body, const BodyParamsVO& vo,
                          bool allowPositionUpdate) {
    if (!vo.params || !run_->bodies().contains(body)) return;
    // Only a restack gives a place in the list. A panel's row is a text, and the number in it
    // would count the bodies of the other layer too.
    const Json& place = member(*vo.params, "level");
    body->applySettings(*vo.params);
    // `NOT_A_NUMBER` stands for no place given: a `level` of 2 asks for place 2, the text "2" for
    // none.
    run_->bodies().exchange(body, place.is_number() ? place.get<double>() : NOT_A_NUMBER);
    if (allowPositionUpdate) signals_->bodyUpdated.dispatch(body);
}

void LevelModel::createBody(const CreateBodyVO& vo) {
    const auto body = buildBody({{"template", vo.template_}, {"x", vo.x}, {"y", vo.y}});
    if (!body) return;
    if (const auto wormhole = std::dynamic_pointer_cast<BodyOrbitableWormHole>(body)) {
        // Numbered before `addBody`, which announces the body at once.
        wormhole->id = run_->bodies().nextWormholeId();
    }
    addBody(body);
}

// The pointer is taken by value: a reference into `bodies()` would not outlast the removal, and
// the signal still needs the body.
void LevelModel::deleteBody(std::shared_ptr<Body> body) {
    if (!run_->bodies().contains(body)) return;
    run_->remove(body);
    signals_->bodyDeleted.dispatch(body);
}

std::optional<BodyParamsVO> LevelModel::getEditInfo(const std::shared_ptr<Body>& body) const {
    if (!run_->bodies().contains(body)) return std::nullopt;
    // The JSON is a copy, so changes to it reach the body only through `editBody`.
    return BodyParamsVO{body, std::make_shared<Json>(body->getJSON(false))};
}

void LevelModel::save() {
    LevelVO current = parameters_;
    current.oxygenTotal = BodyShip::OXYGEN_TOTAL;
    Json source{{"border", writeFields(borderFields(), current, Json())},
                {"settings", writeFields(settingFields(), current, *globalSettings_)},
                {"bodies", Json::array()}};
    for (const auto& body : bodies()) {
        source[body->kind == BodyKind::JUNK ? "junk" : "bodies"].push_back(body->getJSON());
    }
    // Reads the old source, so it has to run before the new one replaces it.
    keepUnbuiltRecords(*levelData_, source);
    *levelData_ = std::move(source);
}

}  // namespace voidhop
