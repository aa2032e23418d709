/*
 * Keeps shared entries by name under one set of rules, which each library wraps in method names of
 * its own. Lookups hand out another shared pointer, so an entry that is erased or replaced lives
 * on for whoever still holds it.
 */
#pragma once

#include <map>
#include <string>

#include "support/tonix/TonixLoop.h"

namespace voidhop {

/// What the three libraries of `Tonix` share: entries by name, where the first of a name stays
/// unless overwriting is allowed.
template <class Entry>
class TonixRegistry {
public:
    void allowOverwrite(bool allow) { allowOverwrite_ = allow; }

protected:
    // The flag is read at each registration, so switching it leaves the entries already stored
    // alone.
    bool accepts(const std::string& name) const {
        return allowOverwrite_ || !entries_.contains(name);
    }

    // False means that nothing changed; true that the name now leads to this entry, whatever it
    // led to before.
    bool store(const std::string& name, std::shared_ptr<Entry> entry) {
        if (!accepts(name)) return false;
        entries_[name] = std::move(entry);
        return true;
    }

    std::shared_ptr<Entry> find(const std::string& name) const {
        // Looks without inserting: an empty entry left behind by a lookup would make `accepts`
        // count the name as taken.
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : found->second;
    }

    // Does nothing for an unknown name. An erased name can be registered again even with
    // overwriting off.
    void erase(const std::string& name) { entries_.erase(name); }

private:
    std::map<std::string, std::shared_ptr<Entry>> entries_;
    bool allowOverwrite_ = false;
};

class TonixLib : public TonixRegistry<TonixSound> {
public:
    bool add(const std::string& name, SoundClass soundClass, double volume, double pan) {
        // A refused sound must not even be made: that would change the shared volume.
        return accepts(name) && store(name, std::make_shared<TonixSound>(soundClass, volume, pan));
    }
    void remove(const std::string& name) { erase(name); }
    std::shared_ptr<TonixSound> getSound(const std::string& name) const { return find(name); }
};

class TonixSetsLib : public TonixRegistry<TonixSoundSet> {
public:
    bool addSet(const std::string& name, std::shared_ptr<TonixSoundSet> set) {
        return store(name, std::move(set));
    }
    void removeSet(const std::string& name) { erase(name); }
    std::shared_ptr<TonixSoundSet> getSet(const std::string& name) const { return find(name); }
};

// Offers no removal: a loop stays until its name is stored again with overwriting on.
class TonixLoopLib : public TonixRegistry<TonixLoop> {
public:
    bool addMusic(const std::string& name, std::shared_ptr<TonixLoop> loop) {
        return store(name, std::move(loop));
    }
    std::shared_ptr<TonixLoop> getMusic(const std::string& name) const { return find(name); }
};

}  // namespace voidhop
