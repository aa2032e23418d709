#pragma once

#include <gmock/gmock.h>

#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/view/components/LevelMapView.h"
#include "harness/Game.h"
#include "harness/Store.h"

namespace voidhop {

/// The game on its level map, with the brief open. Levels 1 to 5 are the simple one.
class MapScreen : public Game {
public:
    explicit MapScreen(const GameOptions& options, const std::string& progress = R"({"1": []})")
        : Game(prepared(options, progress)) {
        skipIntro();
        wait(1);
    }

    LevelMapView& map() { return find<LevelMapView>(); }

    /// Empty for a field that is hidden.
    std::string briefText(const char* name) {
        const auto& field = dynamic_cast<Clip&>(*map().brief->children().front()).textField(name);
        return isShown(field) ? field.text() : "";
    }

    Recording<int> launched{get<LoadLevelSig>()};

private:
    static const GameOptions& prepared(const GameOptions& options, const std::string& progress) {
        for (int id = 1; id <= 5; ++id) writeLevel(id, simpleLevel());
        storeProgress(progress);
        return options;
    }
};

inline const GameOptions TABLET{.variant = {.platform = "ipad"}};
inline const GameOptions DESKTOP{.variant = {.platform = "desktop"}};
inline const std::string TWO_FINISHED = R"({"1": [12.5, 0, 1], "2": [30, 0, 1], "3": []})";

}  // namespace voidhop
