#pragma once

#include <map>

#include "platform/core/Connection.h"
#include "platform/inject/Injector.h"

namespace voidhop {

class DisplayObject;
class Stage;

/// Joins one view to the game's signals. Its constructor takes the view, then what it needs.
class Mediator {
public:
    virtual ~Mediator() = default;
    virtual void onRegister() = 0;
    virtual void onRemove() {}

protected:
    Connections listeners_;
};

/// Gives each view of a mapped class a mediator for as long as it is on the stage.
class MediatorMap {
public:
    MediatorMap(Injector& injector, Stage& stage);

    /// Views that are on the stage already get theirs at once.
    template <class View, class MediatorClass>
    void map() {
        map(typeid(View), [this](DisplayObject& view) -> std::shared_ptr<Mediator> {
            return injector_.create<MediatorClass>(static_cast<View&>(view));
        });
    }

private:
    using Factory = std::function<std::shared_ptr<Mediator>(DisplayObject&)>;

    void map(std::type_index view, Factory factory);
    void attach(DisplayObject& view);
    void attachAll(DisplayObject& root);
    void detach(DisplayObject& view);

    Injector& injector_;
    Stage& stage_;
    std::map<std::type_index, Factory> factories_;
    std::map<DisplayObject*, std::shared_ptr<Mediator>> mediators_;
    Connections listeners_;
};

}  // namespace voidhop
