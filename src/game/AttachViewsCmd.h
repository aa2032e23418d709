#pragma once

namespace voidhop {

class AppMain;
class MediatorMap;

/// The part of the wiring that gives each top-level view its mediator.
struct AttachViewsCmd {
    AppMain& root;
    MediatorMap& mediators;
    void execute();
};

}  // namespace voidhop
