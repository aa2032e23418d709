/*
 * Keeps the playing animations as plain pointers without owning them, and ticks or destroys them
 * through one shared walk that tolerates changes to the list.
 */
#include "support/ferrolis/display/atlasanim/director/AbstractAtlasDirector.h"

#include <algorithm>
#include <unordered_set>

namespace voidhop {

bool AbstractAtlasDirector::registerAnim(IAtlasAnim& anim) {
    if (std::ranges::count(activeAtlasAnims_, &anim) > 0) return false;
    activeAtlasAnims_.push_back(&anim);
    return true;
}

void AbstractAtlasDirector::destroy(bool destroyAnims) {
    if (destroyAnims) forEachAnim(&IAtlasAnim::destroy);
    unregisterAll();
}

void AbstractAtlasDirector::updateAnims() {
    if (isRunning_) forEachAnim(&IAtlasAnim::update);
}

// The search restarts from the front after each visit, because a visit may add or erase entries
// and so invalidate iterators. If A leaves [A, B] during its turn, B is still found.
void AbstractAtlasDirector::forEachAnim(const std::function<void(IAtlasAnim&)>& visit) {
    std::unordered_set<IAtlasAnim*> visited;
    const auto waiting = [&visited](IAtlasAnim* anim) { return !visited.contains(anim); };
    for (;;) {
        const auto next = std::ranges::find_if(activeAtlasAnims_, waiting);
        if (next == activeAtlasAnims_.end()) return;
        visited.insert(*next);
        visit(**next);
    }
}

}  // namespace voidhop
