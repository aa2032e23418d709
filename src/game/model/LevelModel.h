#pragma once

#include <memory>
#include <optional>

#include "game/model/bodies/Body.h"
#include "game/signals/ValueObjects.h"

namespace voidhop {

class CheckpointModel;
class Injector;
class LevelDatabaseService;
class LevelRun;
class PlayerModel;
struct Failure;
struct LevelSignals;

/// The level in play: builds it from its source, pauses it, scores it, edits it and writes it back.
/// What happens from step to step is the business of its `LevelRun`.
class LevelModel {
public:
    LevelModel(Injector& injector, CheckpointModel& checkpointModel, PlayerModel& playerModel,
               LevelDatabaseService& levelDatabase);
    ~LevelModel();

    /// The defaults that each level's own settings are laid over.
    void setSettings(const Json& globals);

    /// Builds a level from the `data` of its document and leaves it paused. One that
    /// `validateLevel` refuses is logged, and the level in play stays.
    void load(int levelId, const Json& data);
    /// Builds it again, to run at once or, with false, to be edited. From then until the next
    /// `load` its runs are trials, which leave the player's progress alone.
    void restart(bool updatesEnabled);
    /// A level that has ended stays paused.
    void pause(bool paused);

    /// One world step; a factor of 1 is one frame.
    void update(double factor);
    void changeTarget(const std::shared_ptr<Body>& body);
    void scrollFinished();
    /// Takes up a paused or failed level, but not a completed one.
    void returnToCheckpoint(double x, double y, double fuel);

    void editLevel(const LevelVO& vo);
    void editBody(std::shared_ptr<Body> body, const BodyParamsVO& vo,
                  bool allowPositionUpdate = true);
    void createBody(const CreateBodyVO& vo);
    void deleteBody(std::shared_ptr<Body> body);
    std::optional<BodyParamsVO> getEditInfo(const std::shared_ptr<Body>& body) const;

    /// Makes the level as it stands the source of later restarts.
    void save();
    /// That source: a `map_config`.
    const Json& export_() const { return *levelData_; }

    /// In drawing order; each body's `level` is its place here.
    const Bodies& bodies() const;
    std::shared_ptr<BodyShip> ship() const;
    bool isShipAtAOrbit() const;

    int id = 0;
    /// Completed or failed at some time since it was last built.
    bool finished = false;

private:
    void build(bool firstStart);
    void beginRun();
    void buildBodies();
    void addBody(const std::shared_ptr<Body>& body);
    void complete();
    void endGame(const Failure& failure);

    std::unique_ptr<LevelSignals> signals_;
    CheckpointModel& checkpointModel_;
    PlayerModel& playerModel_;
    LevelDatabaseService& levelDatabase_;

    std::unique_ptr<Json> globalSettings_;
    std::unique_ptr<Json> levelData_;
    LevelVO parameters_;
    /// Refilled by every step, of every level, so a listener copies what it keeps.
    PathGuideVO pathGuide_;
    bool draft_ = false;
    std::shared_ptr<LevelRun> run_;
};

}  // namespace voidhop
