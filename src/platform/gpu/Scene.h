#pragma once

#include <functional>
#include <map>

#include "platform/gpu/BitmapText.h"
#include "platform/gpu/Nodes.h"

namespace voidhop::gpu {

class ParticleSystem;

struct Touch {
    enum Phase { BEGAN, MOVED, STATIONARY, ENDED };

    long id = 0;
    Phase phase = BEGAN;
    /// On the stage.
    Point position;
    /// What the finger came down on; the root where it hit nothing, or once that has left the
    /// scene.
    std::shared_ptr<DisplayObject> target;
};

/// One finger came down, moved or lifted. Bubbles from that finger's target to the root.
struct TouchEvent : Event {
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    TouchEvent(Touch touch, std::vector<Touch> touches)
        : Event(TOUCH, true), touch(std::move(touch)), touches(std::move(touches)) {}

    /// The finger that this event is about.
    Touch touch;
    /// All fingers on the scene, oldest first, one that has just lifted included.
    std::vector<Touch> touches;
};

/// The GPU scene: a second display tree, drawn beneath the display list and told of touches.
/// It can be started and disposed any number of times; nothing of one run is left in the next.
class Scene {
public:
    using RootFactory = std::function<std::shared_ptr<Sprite>()>;

    Scene(Stage& stage, RootFactory makeRoot);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// The scene that was initialised and not disposed since, or null.
    static Scene* current();

    bool multitouch = false;
    /// Samples a pixel; 0 for none.
    int antiAliasing = 0;
    /// The part of the stage that it is drawn in; all of it when empty.
    Rect viewport;

    /// Makes it the current scene. Its root is built before the next frame event.
    void initialize();
    void start() { running_ = true; }
    void stop() { running_ = false; }
    /// Drops the root, the fonts and the particle clock's list, and frees every texture.
    void dispose();

    /// Running, and with its root built.
    bool isStarted() const { return running_ && root_; }
    Sprite* root() const { return root_.get(); }

    /// Puts a particle system on the scene's clock, or takes it off. The clock does not own it.
    void animate(const std::shared_ptr<ParticleSystem>& system);
    void stopAnimating(const ParticleSystem& system);

    void registerFont(BitmapFont font);
    const BitmapFont* font(const std::string& family) const;

    // Called by the application.

    void advanceTime(double seconds);
    void touch(long id, Touch::Phase phase, Point position);

private:
    class Holder;

    RootFactory makeRoot_;
    std::shared_ptr<Holder> holder_;
    std::shared_ptr<Sprite> root_;
    std::vector<std::weak_ptr<ParticleSystem>> animated_;
    std::map<std::string, BitmapFont> fonts_;
    std::vector<Touch> touches_;
    bool running_ = false;
};

}  // namespace voidhop::gpu
