/*
 * Supplies the play scene, level map and intro, with their mediators. The platform is looked up
 * only when the two functions are called, by which time AppMain::start has set it in ConfigModel.
 */
#include "game/Variant.h"
#include "game/model/ConfigModel.h"
#include "game/view/components/GpuSpaceView.h"
#include "game/view/components/IntroView.h"
#include "game/view/components/LevelListIpadView.h"
#include "game/view/components/LevelListView.h"
#include "game/view/mediators/GpuSpaceViewMediator.h"
#include "game/view/mediators/IntroViewMediator.h"
#include "game/view/mediators/LevelListIpadViewMediator.h"
#include "game/view/mediators/LevelListViewMediator.h"

namespace voidhop {

namespace {

void mapMediators(MediatorMap& mediators) {
    mediators.map<GpuSpaceView, GpuSpaceViewMediator>();
    // This must test the same condition as createLevelMap, or the map that is created would have
    // no mediator mapped here.
    if (ConfigModel::isTabletBuild()) {
        mediators.map<LevelListIpadView, LevelListIpadViewMediator>();
    } else {
        mediators.map<LevelListView, LevelListViewMediator>();
    }
    mediators.map<IntroView, IntroViewMediator>();
}

std::shared_ptr<DisplayObject> createLevelMap() {
    if (ConfigModel::isTabletBuild()) return std::make_shared<LevelListIpadView>();
    return std::make_shared<LevelListView>();
}

std::vector<std::shared_ptr<DisplayObject>> createViews() {
    // The intro comes last and so lies above the scene and the level map.
    return {std::make_shared<GpuSpaceView>(), createLevelMap(), std::make_shared<IntroView>()};
}

}  // namespace

// A Variant calls this as its default for screens, before the platform is set, so it may hand over
// the functions but not choose a map.
Screens gameScreens() {
    return {mapMediators, createViews};
}

}  // namespace voidhop
