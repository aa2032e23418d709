#pragma once

#include <functional>
#include <optional>

#include "game/AppContext.h"
#include "game/AppMain.h"
#include "harness/Folders.h"
#include "harness/Levels.h"
#include "harness/Recording.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"

namespace voidhop {

class Body;

struct GameOptions {
    Variant variant{.platform = "ipad"};
    /// In place of the machine's own report.
    std::optional<Device> device;
    /// The game gets a copy; see Levels.h.
    std::filesystem::path levels = sourceFolder() / "levels";
    /// Needed only to draw.
    bool window = false;
};

/// The real game in the test's process, on a clock that moves only when the test steps it. It is
/// played as a player would, through the input; positions are stage pixels.
class Game {
public:
    /// Starts the game, which then shows the maker's logo.
    explicit Game(const GameOptions& options = {});

    Application& application() { return application_; }
    Stage& stage() { return application_.stage(); }
    Input& input() { return application_.input(); }
    AppMain& root() { return *root_; }

    /// The single instance of a model or a signal.
    template <class T>
    T& get() {
        return root_->context->get<T>();
    }

    void step(int frames = 1);
    void wait(double seconds);
    /// False when it still doesn't hold after that long.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& holds, double seconds = 60);

    /// Each gesture ends with a frame.
    void tap(Point at) { hold(at, 1); }
    void tap(const DisplayObject& object) { tap(centerOf(object)); }
    void hold(Point at, int frames);
    /// In even steps, one a frame, and lets go while still moving.
    void drag(Point from, Point to, int frames);
    void hover(Point at);
    void pressKey(int keyCode);

    /// Taps through the logo and the title to the level map.
    void skipIntro();
    /// Goes from the title or the map into a level, open or not, where the countdown then waits.
    void launchLevel(int id);

    /// The body of that `object_id`. Throws when the level has none.
    std::shared_ptr<Body> body(std::string_view objectId);

    /// The objects of that class, and name if one is given: first those of the display list and
    /// then those of the GPU scene, bottom to top, hidden or not.
    template <class T = DisplayObject>
    std::vector<T*> findAll(std::string_view name = {}) {
        std::vector<T*> found;
        for (DisplayObject* object : objectsNamed(name)) {
            if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
        }
        return found;
    }

    /// The first of them that is shown, or else the first. Throws when there is none.
    template <class T = DisplayObject>
    T& find(std::string_view name = {}) {
        const auto found = findAll<T>(name);
        for (T* object : found) {
            if (isShown(*object)) return *object;
        }
        if (found.empty()) throw std::out_of_range(std::string(name) + " " + typeid(T).name());
        return *found.front();
    }

    /// Whether it is on the stage and neither it nor anything around it is hidden.
    static bool isShown(const DisplayObject& object);
    static Point centerOf(const DisplayObject& object);

    /// If `VOIDHOP_SCREENSHOTS` names a folder, a picture with a name is also saved there.
    std::shared_ptr<BitmapData> screenshot(const std::string& name = {});

private:
    std::vector<DisplayObject*> objectsNamed(std::string_view name);

    Application application_;
    AppMain* root_;
};

}  // namespace voidhop
