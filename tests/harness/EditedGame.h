#pragma once

#include "game/model/bodies/Body.h"
#include "game/view/components/EditorView.h"
#include "game/view/components/SpaceView.h"
#include "harness/Game.h"

namespace voidhop {

/// The level editor, opened on the test's copy of a level, with what it takes to work in it by
/// hand.
class EditedGame : public Game {
public:
    /// Throws what the editor does when it cannot open the level.
    explicit EditedGame(int levelId, bool window = false);

    EditorView& editor() { return editor_; }
    SpaceView& scene() { return *editor_.scene; }

    const Bodies& bodies();
    Point onScreen(const std::shared_ptr<Body>& body);

    void select(std::string_view objectId) { tap(onScreen(body(objectId))); }
    void shiftSelect(std::string_view objectId);
    /// Picks the template from its list, places it and goes back to the edit tool.
    std::shared_ptr<Body> place(const std::string& templateName, Point at);
    /// Adds one after the selected body or waypoint, and drags it there.
    void addWaypoint(Point at);

    /// The shown row of that key, in either panel.
    TextInput& row(std::string_view key) { return find<TextInput>(key); }
    /// Key by key, each with the character that it types.
    void type(std::string_view text);
    void fillIn(std::string_view key, std::string_view text);
    /// Fills it in and pushes its panel's Apply.
    void apply(std::string_view key, std::string_view text);
    void push(std::string_view label) { tap(find<PushButton>(label)); }

    /// Pushes Save, and returns the `map_config` that the level's file then holds.
    Json save();

private:
    EditorView& editor_ = find<EditorView>();
};

}  // namespace voidhop
