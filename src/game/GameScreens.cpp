#include "game/Variant.h"
#include "game/view/mediators/IntroViewMediator.h"

namespace voidhop {

namespace {

void mapMediators(MediatorMap& mediators) {
    mediators.map<IntroView, IntroViewMediator>();
}

std::vector<std::shared_ptr<DisplayObject>> createViews() {
    return {std::make_shared<IntroView>()};
}

}  // namespace

Screens gameScreens() {
    return {mapMediators, createViews};
}

}  // namespace voidhop
