#pragma once

#include <algorithm>
#include <string_view>

namespace voidhop {

/// Reads a text from the left. Each `set` lists ASCII characters.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool done() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }

    /// The next character if it is in the set; otherwise 0, and nothing is taken.
    char takeOne(std::string_view set) {
        const std::string_view taken = takeRun(set, 1);
        return taken.empty() ? 0 : taken[0];
    }

    std::string_view takeRun(std::string_view set, size_t atMost = std::string_view::npos) {
        return take(std::min(rest_.substr(0, atMost).find_first_not_of(set), atMost));
    }

    /// All that is left when none of the set follows.
    std::string_view takeUntil(std::string_view set) { return take(rest_.find_first_of(set)); }

private:
    std::string_view take(size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
};

}  // namespace voidhop
