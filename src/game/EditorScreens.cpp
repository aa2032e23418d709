/*
 * Describes the editor's screens as two functions, one that maps the mediators and one that
 * creates the views, for the start-up to call later.
 */
#include "game/Variant.h"
#include "game/view/mediators/EditorViewMediator.h"
#include "game/view/mediators/SpaceViewMediator.h"

namespace voidhop {

Screens editorScreens(int levelId) {
    const auto mapMediators = [](MediatorMap& mediators) {
        mediators.map<SpaceView, SpaceViewMediator>();
        mediators.map<EditorView, EditorViewMediator>();
    };
    // The level is captured by value, because this runs after editorScreens has returned.
    const auto createViews = [levelId]() -> std::vector<std::shared_ptr<DisplayObject>> {
        const auto scene = std::make_shared<SpaceView>();
        // The editor works on this same scene object, which comes first so that it lies beneath.
        return {scene, std::make_shared<EditorView>(scene, levelId)};
    };
    return {mapMediators, createViews};
}

}  // namespace voidhop
