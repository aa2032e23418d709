/*
 * Runs the second display tree: it builds the root on the first tick, advances the listed particle
 * systems and turns raw finger reports into bubbling touch events. The root hangs under a holder
 * that knows the stage. Ticks build the root even while the scene is stopped, but particles and
 * new touches wait until it runs.
 */
#include "platform/gpu/Scene.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/gpu/ParticleSystem.h"
#include "platform/render/GlTexture.h"

namespace voidhop::gpu {
namespace {

// Cleared only by the scene that it points to, so disposing of an older scene leaves a newer one
// current.
Scene* currentScene = nullptr;

}  // namespace

/// Stands above the root, so that the objects of the scene can tell that they are on the stage.
class Scene::Holder : public Container {
public:
    explicit Holder(Stage& stage) : stage_(stage.weak_from_this()) {}

    Stage* stage() const override { return static_cast<Stage*>(stage_.lock().get()); }

private:
    // Weak, so the scene does not keep the stage alive; `stage` gives null once it is gone.
    std::weak_ptr<DisplayObject> stage_;
};

Scene::Scene(Stage& stage, RootFactory makeRoot)
    : makeRoot_(std::move(makeRoot)), holder_(std::make_shared<Holder>(stage)) {}

Scene::~Scene() {
    if (currentScene == this) currentScene = nullptr;
}

Scene* Scene::current() {
    return currentScene;
}

void Scene::initialize() {
    currentScene = this;
}

void Scene::dispose() {
    if (currentScene == this) currentScene = nullptr;
    running_ = false;
    touches_.clear();
    animated_.clear();
    fonts_.clear();
    viewport = {};
    holder_->removeChildren();
    root_.reset();
    GlTexture::releaseAll(GlTexture::Owner::Scene);
}

void Scene::animate(const std::shared_ptr<ParticleSystem>& system) {
    // Taken off first, so that a system added twice is not advanced twice a tick.
    stopAnimating(*system);
    animated_.push_back(system);
}

void Scene::stopAnimating(const ParticleSystem& system) {
    std::erase_if(animated_,
                  [&](const auto& each) { return each.expired() || each.lock().get() == &system; });
}

void Scene::registerFont(BitmapFont font) {
    const std::string family = font.family;
    fonts_.insert_or_assign(family, std::move(font));
}

const BitmapFont* Scene::font(const std::string& family) const {
    const auto found = fonts_.find(family);
    return found == fonts_.end() ? nullptr : &found->second;
}

void Scene::advanceTime(double seconds) {
    if (!root_) {
        root_ = makeRoot_();
        holder_->addChild(root_);
    }
    if (!running_) return;
    for (const auto& each : animated_) {
        if (const auto system = each.lock()) system->advanceTime(seconds);
    }
}

void Scene::touch(long id, Touch::Phase phase, Point position) {
    if (!isStarted()) {
        // A finger lifted while the scene is stopped must still be forgotten, or without
        // multitouch it would block every later one.
        std::erase_if(touches_,
                      [&](const Touch& each) { return each.id == id && phase == Touch::ENDED; });
        return;
    }
    if (phase == Touch::BEGAN && (multitouch || touches_.empty())) {
        DisplayObject* hit = holder_->hitTest(position, true);
        touches_.push_back({.id = id, .target = hit ? hit->shared_from_this() : root_});
    }
    const auto changed = std::ranges::find(touches_, id, &Touch::id);
    // Ends here for a finger that was never taken on, such as a second one without multitouch.
    if (changed == touches_.end()) return;

    for (Touch& each : touches_) each.phase = Touch::STATIONARY;
    changed->phase = phase;
    changed->position = position;
    if (!root_->contains(*changed->target)) changed->target = root_;

    // The event copies the list before the erase, so a lifted finger is still in it. Dispatch
    // comes last and uses only the copy, as a listener may dispose of the scene.
    TouchEvent event(*changed, touches_);
    if (phase == Touch::ENDED) touches_.erase(changed);
    event.touch.target->dispatchEvent(event);
}

}  // namespace voidhop::gpu
