#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace voidhop {

/// Objects by name, with a count. `Value` is a pointer, plain or shared.
template <class Value>
class LengthDictionary {
public:
    using Map = std::map<std::string, Value, std::less<>>;

    explicit LengthDictionary(bool allowOverwrite = true) : allowOverwrite_(allowOverwrite) {}

    void add(const std::string& key, Value value) {
        if (allowOverwrite_ || !entries_.contains(key)) entries_[key] = std::move(value);
        itemCount_ = static_cast<std::uint32_t>(entries_.size());
    }

    void remove(const std::string& key) {
        if (entries_.erase(key)) --itemCount_;
    }

    /// Null when there is none.
    Value get(std::string_view key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : found->second;
    }

    /// Whether `add` replaces the value of a key that is present.
    bool getOverwrite() const { return allowOverwrite_; }
    void setOverwrite(bool allow) { allowOverwrite_ = allow; }

    std::uint32_t getLength() const { return itemCount_; }
    const Map& getDictionary() const { return entries_; }

    /// Drops the entries; the count stays as it was.
    void destroy() { entries_.clear(); }

private:
    Map entries_;
    std::uint32_t itemCount_ = 0;
    bool allowOverwrite_;
};

}  // namespace voidhop
