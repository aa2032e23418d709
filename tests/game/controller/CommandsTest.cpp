/*
 * Drives the game's commands by dispatching signals into a Core and checks what comes of them:
 * calls to the tracking backend, the store, the level file and the signals sent in reply. The
 * fixture puts a Tracker behind the APIService, which turns each backend call into a short text in
 * one list, so a test can compare both the calls and their order. A flight advances by sending
 * UpdateWorldSig in a loop.
 */
#include <gmock/gmock.h>

#include "game/model/APIService.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/signals/AppCommandSignals.h"
#include "game/signals/EditorCommandSignals.h"
#include "game/signals/EditorEventSignals.h"
#include "harness/Core.h"
#include "harness/Levels.h"
#include "harness/Recording.h"
#include "harness/Store.h"

namespace voidhop {
namespace {

using namespace testing;
using Calls = std::vector<std::string>;

// Score values and user data are left out of the texts, so a test sees that something was saved or
// scored but not what.
struct Tracker : GameAPI {
    Tracker(PlayerModel& player, Calls& calls) : GameAPI(player), calls(calls) {}

    void startPlay(const std::string& label) override { calls.push_back("start " + label); }
    void endPlay() override { calls.push_back("end"); }
    void saveUserData(const UserData&) override { calls.push_back("save"); }
    void addScore(int, double) override { calls.push_back("score"); }
    void trackEvent(const std::string& name, int level) override {
        calls.push_back(name + " " + std::to_string(level));
    }

    // Refers to the fixture's list, so tests read the calls without having to reach the tracker,
    // which is handed over to the service.
    Calls& calls;
};

struct Commands : Test {
    Commands() {
        core.get<APIService>().setBackend(
            std::make_unique<Tracker>(core.get<PlayerModel>(), tracked));
    }

    // The value's type cannot be deduced, so the signal must be named, and a braced list can then
    // stand for the value, as in send<SaveCheckpointSig>({100, 100, 50}). Without an argument the
    // value is a default one.
    template <class SignalClass>
    void send(const typename SignalClass::Value& value = {}) {
        core.get<SignalClass>().dispatch(value);
    }

    // The file has to be written before the load that is to find it. Level 3 is also the number in
    // the expected events.
    void play(const Json& mapConfig) {
        writeLevel(3, mapConfig);
        send<LoadLevelSig>(3);
        send<PauseLevelSig>(false);
        send<LevelStartedSig>();
    }

    void flyToTheEnd() {
        // The limit of 3000 updates makes a flight that never ends fail in the expectations
        // instead of hanging the test.
        for (int step = 0; step < 3000 && !level.finished; ++step) send<UpdateWorldSig>(1);
    }

    Core core;
    LevelModel& level = core.get<LevelModel>();
    Calls tracked;
};

TEST_F(Commands, AWonLevelIsStoredAndTracked) {
    play(simpleLevel());
    send<ChangeTargetSig>({level.bodies().front()});
    flyToTheEnd();

    EXPECT_THAT(tracked,
                ElementsAre("start level 3", "startplay 3", "save", "finished 3", "score", "end"));
    // Finishing level 3 creates the entry of level 4, which is an empty list because that level
    // has no result yet.
    EXPECT_EQ(readStore()["finishedLevels"]["4"], Json::array());
}

TEST_F(Commands, APlayEndsOnceAndOnlyGivingUpCountsAsARestart) {
    Json airless = simpleLevel();
    airless["settings"]["oxygenTotal"] = 1;
    play(airless);
    // This restart cuts a flight short and is tracked. The later ones, and the return to the list,
    // come after the oxygen has run out and must add nothing.
    send<RestartLevelSig>(true);
    flyToTheEnd();
    send<RestartLevelSig>(true);
    send<RestartLevelSig>(false);
    send<ListLoadedSig>();

    EXPECT_THAT(tracked,
                ElementsAre("start level 3", "startplay 3", "restart 3", "end", "died_oxygen 3"));
}

TEST_F(Commands, TheTrackedEventNamesTheAwardOrTheFailure) {
    ScoreVO score{.time = 5, .level_id = 7, .silverTime = 9, .goldTime = 6};
    score.silverCheckpoints = 1;
    score.goldCheckpoints = 0;
    // A time of 5 is within the gold time of 6, so only the checkpoints decide: 0 used meet the
    // gold limit of 0, 1 meets the silver limit of 1, and 2 exceed both, which leaves the plain
    // event.
    for (const int used : {0, 1, 2}) {
        score.checkpointsUsed = used;
        send<LevelCompletedSig>(score);
    }
    // Two failures are sent but only one event, died_lost 7, is expected, so one of the two kinds
    // goes untracked.
    for (const char* kind : {ScoreVO::FAIL_BORDER, ScoreVO::FAIL_BLACKHOLE}) {
        send<LevelFailedSig>({.level_id = 7, .failType = kind});
    }
    std::erase(tracked, "score");
    EXPECT_THAT(tracked,
                ElementsAre("finished_gold 7", "finished_silver 7", "finished 7", "died_lost 7"));
}

TEST_F(Commands, EachReturnUsesUpItsCheckpoint) {
    play(simpleLevel());
    const Recording added(core.get<CheckpointAddedSig>());
    const Recording left(core.get<ReturnedToCheckpointSig>());
    send<SaveCheckpointSig>({100, 100, 50});
    send<SaveCheckpointSig>({200, 200, 40});
    for (int tries = 0; tries < 3; ++tries) send<ReturnToCheckpointSig>();

    // Two saves raise the count to 1 and then 2, and the returns lower it to 1 and then 0. The
    // third return finds no checkpoint and sends nothing.
    EXPECT_THAT(added, ElementsAre(1, 2));
    EXPECT_THAT(left, ElementsAre(1, 0));
}

TEST_F(Commands, AnExportWritesTheEditedLevelAndTellsWhetherItCould) {
    play(simpleLevel());
    const Recording exported(core.get<LevelExportedSig>());
    send<RestartLevelSig>(false);
    send<EditCreateBodySig>({500, 300, "asteroid01"});
    send<SaveExportLevelSig>();
    const Json document = parseJson(readFile(levelFile(3)));
    EXPECT_EQ(document["data"]["map_config"]["bodies"][2]["template"], "asteroid01");

    // Without its file the level cannot be exported, and the second export must answer with false.
    std::filesystem::remove(levelFile(3));
    send<SaveExportLevelSig>();
    EXPECT_THAT(exported, ElementsAre(true, false));
}

TEST_F(Commands, OnlyTheFirstFatalErrorIsReported) {
    const Recording reported(core.get<FatalErrorOccuredSig>());
    send<FatalErrorSig>({"first", 7});
    send<FatalErrorSig>({"second"});

    // Stops the test here if nothing was recorded, because the next line reads the first element.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].toString(), "ErrorVO:[message=first, code=7,stakTrace=null]");
}

}  // namespace
}  // namespace voidhop
