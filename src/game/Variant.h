#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace voidhop {

class DisplayObject;
class MediatorMap;

/// The top-level views that lie beneath the log console.
struct Screens {
    std::function<void(MediatorMap&)> mapMediators;
    /// Bottom to top.
    std::function<std::vector<std::shared_ptr<DisplayObject>>()> create;
};

/// The play scene, the level map that suits the platform, and the intro.
Screens gameScreens();

/// The display-list scene under the editor, which opens that level.
Screens editorScreens(int levelId);

/// What sets one executable apart from the others.
struct Variant {
    /// "ipad", "ipad2" and "android" have the tablet map; any other the desktop map and full
    /// screen.
    std::string_view platform;
    bool allowEditor = false;
    Screens screens = gameScreens();
};

}  // namespace voidhop
