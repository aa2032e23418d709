/*
 * Follows views on and off the stage, pairing each one of a mapped class with a mediator.
 */
#include "platform/inject/MediatorMap.h"

#include "platform/display/Stage.h"

namespace voidhop {

MediatorMap::MediatorMap(Injector& injector, Stage& stage) : injector_(injector), stage_(stage) {
    listeners_ += stage.objectAdded.add([this](DisplayObject* view) { attach(*view); });
    listeners_ += stage.objectRemoved.add([this](DisplayObject* view) { detach(*view); });
}

void MediatorMap::map(std::type_index view, Factory factory) {
    factories_[view] = std::move(factory);
    attachAll(stage_);
}

void MediatorMap::attach(DisplayObject& view) {
    const auto factory = factories_.find(typeid(view));
    // Matches the exact class of the view; a subclass needs its own mapping.
    if (factory == factories_.end() || mediators_.contains(&view)) return;
    const auto mediator = factory->second(view);
    // Stored before `onRegister`, so a nested attach of the same view makes no second mediator.
    mediators_[&view] = mediator;
    mediator->onRegister();
}

void MediatorMap::attachAll(DisplayObject& root) {
    attach(root);
    if (const auto* container = dynamic_cast<Container*>(&root)) {
        // Walks a copy, since a mediator may change the children as it registers.
        for (const auto& child : std::vector(container->children())) attachAll(*child);
    }
}

void MediatorMap::detach(DisplayObject& view) {
    if (const auto entry = mediators_.extract(&view)) entry.mapped()->onRemove();
}

}  // namespace voidhop
