/*
 * Prepares what the long-running tests work on by writing to the game's stores: a crowded level in
 * place of ARENA, and progress with an entry for each shipped level. Whole numbers come from the
 * environment, with a default for a variable that is not set.
 */
#include "game/soak/Soak.h"

#include <cstdlib>

#include "harness/Levels.h"
#include "harness/Store.h"

namespace voidhop {

int dial(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    // Leading digits are enough, so "20x" gives 20, while text without a number, or with one too
    // large for an int, throws instead of falling back to `usual`.
    return value ? std::stoi(value) : usual;
}

void writeArena() {
    // At zoom 0.7 the 1400 × 1050 border takes 980 × 735 of the 1024 × 768 screen, with the camera
    // at its centre, (700, 525). The wormholes name each other as target.
    writeLevel(ARENA, parseJson(R"({
        "border": {"left": 0, "top": 0, "width": 1400, "height": 1050},
        "settings": {"cameraX": 700, "cameraY": 525, "cameraZoom": 0.7, "oxygenTotal": 12},
        "bodies": [
            {"template": "dustfield1", "x": 400, "y": 800, "width": 300, "height": 200},
            {"template": "asteroid_fuel_small", "x": 600, "y": 600},
            {"template": "asteroid_o2_medium", "x": 750, "y": 850, "path_type": "pingpong",
             "path_smooth": 1, "path_speed": 2,
             "path_waypoints": [[750, 850], [850, 800], [950, 900]]},
            {"template": "wormhole1", "x": 100, "y": 120, "id": 1, "target": 2},
            {"template": "wormhole1", "x": 1250, "y": 900, "id": 2, "target": 1},
            {"template": "whitehole1", "x": 1200, "y": 550},
            {"template": "blackhole1", "x": 1150, "y": 150},
            {"template": "hypernova1", "x": 150, "y": 900, "countdown": 9},
            {"template": "comet1", "x": 900, "y": 500, "path_type": "loop", "path_speed": 4,
             "path_waypoints": [[900, 500], [900, 100], [1000, 300]]},
            {"template": "home1", "x": 450, "y": 200},
            {"template": "ship", "x": 300, "y": 520}
        ],
        "junk": [{"template": "duck", "x": 700, "y": 600}]
    })"));
}

void storeOpenCampaign() {
    Json progress;
    // JSON keys are text, so id 7 is stored as "7".
    for (const int id : shippedLevels()) progress[std::to_string(id)] = Json::array();
    storeProgress(progress.dump());
}

}  // namespace voidhop
