#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace voidhop {

/// A pool that hands items out and takes them back. `Item` is a pointer, plain or shared, and a
/// hand-out that finds nothing gives null.
template <class Item>
class ArrayPicker final {
public:
    using Items = std::vector<Item>;

    /// An empty list leaves the handed-out items as they are.
    void init(Items items) {
        pool_ = std::move(items);
        if (!pool_.empty()) reserved_.clear();
    }

    void destroy() {
        pool_.clear();
        reserved_.clear();
    }

    void addToPool(Item item) {
        if (item) pool_.push_back(std::move(item));
    }

    Item getFromPoolAt(int index) {
        if (index < 0 || index >= getAvailableCount()) return nullptr;
        return transfer(pool_, pool_.begin() + index, reserved_);
    }
    Item getFromPool(const Item& item) {
        return transfer(pool_, std::ranges::find(pool_, item), reserved_);
    }
    Item getRandomFromPool() { return getFromPoolAt(toInt(randomNumber() * getAvailableCount())); }
    Item getFirstFromPool() { return getFromPoolAt(0); }
    Item getLastFromPool() { return getFromPoolAt(getAvailableCount() - 1); }

    /// It goes to the end of the pool.
    void returnToPool(const Item& item) {
        transfer(reserved_, std::ranges::find(reserved_, item), pool_);
    }
    void returnAllToPool() {
        pool_.insert(pool_.end(), reserved_.begin(), reserved_.end());
        reserved_.clear();
    }

    const Items& getPool() const { return pool_; }
    /// In the order in which they were handed out.
    const Items& getReservedItems() const { return reserved_; }
    bool isReservered(const Item& item) const { return std::ranges::count(reserved_, item) > 0; }

    int getAvailableCount() const { return static_cast<int>(pool_.size()); }
    int getReservedNumber() const { return static_cast<int>(reserved_.size()); }
    int getItemsNum() const { return getAvailableCount() + getReservedNumber(); }

private:
    static Item transfer(Items& from, typename Items::iterator position, Items& to) {
        if (position == from.end()) return nullptr;
        to.push_back(std::move(*position));
        from.erase(position);
        return to.back();
    }

    Items pool_;
    Items reserved_;
};

}  // namespace voidhop
