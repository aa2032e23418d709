#pragma once

#include <gmock/gmock.h>

#include "harness/EditedGame.h"
#include "platform/core/Json.h"

namespace voidhop {

/// The editor on a level whose points are the stage's until the camera moves. Its bodies lie
/// between the panels: three rocks down the middle, the ship and two pieces of junk to their right.
struct Workshop : testing::Test {
    static constexpr int LEVEL = 99;
    static constexpr Point EMPTY_SPACE{560, 740};

    static int writeWorkshop() {
        writeLevel(LEVEL, parseJson(R"({
            "border": {"left": 0, "top": 0, "width": 1024, "height": 768},
            "settings": {"cameraX": 512, "cameraY": 384, "junkParallax": 0},
            "bodies": [
                {"template": "asteroid11", "object_id": "a", "x": 400, "y": 130, "angle": 4},
                {"template": "asteroid11", "object_id": "b", "x": 400, "y": 350},
                {"template": "ship", "object_id": "ship", "x": 660, "y": 600},
                {"template": "asteroid11", "object_id": "c", "x": 400, "y": 570, "path_speed": 3,
                 "path_waypoints": [[400, 570], [530, 640], [530, 500], [530, 420]]}
            ],
            "junk": [
                {"template": "duck", "object_id": "duck", "x": 660, "y": 200},
                {"template": "sock", "object_id": "sock", "x": 660, "y": 340}
            ]
        })"));
        return LEVEL;
    }

    using Names = std::vector<std::string>;

    static Names namesIn(const Json& records) {
        Names names;
        for (const Json& record : records) names.push_back(record["object_id"]);
        return names;
    }

    /// Bottom to top.
    Names drawnIn(const Container& layer) {
        Names names;
        for (const auto& child : layer.children()) {
            names.push_back(game.scene().getBody(dynamic_cast<BodySprite&>(*child))->object_id);
        }
        return names;
    }

    /// A group's members, or what is selected alone.
    Names selected() {
        if (selection.hasMultiSelection()) return drawnIn(*selection.multiTarget());
        return selection.currentEditBody() ? Names{selection.currentEditBody()->object_id}
                                           : Names{};
    }

    EditedGame game{writeWorkshop()};
    EditorView& editor = game.editor();
    EditorSelection& selection = editor.selection;
};

inline void PrintTo(Point point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace voidhop
