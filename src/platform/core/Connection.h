#pragma once

#include <memory>
#include <vector>

namespace voidhop {

/// What a listener, timer or tween shares with its handle: whether it is still wanted.
class Link {
public:
    Link() { ++liveCount_; }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { end(); }

    bool live() const { return live_; }
    void end() {
        if (live_) --liveCount_;
        live_ = false;
    }

    /// Listeners, timers and tweens of the whole process. A count that only grows is a leak.
    static int liveCount() { return liveCount_; }

private:
    static inline int liveCount_ = 0;
    bool live_ = true;
};

/// The handle of a listener, timer or tween, which ends when the handle goes or is replaced.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link) : link_(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { disconnect(); }

    /// False once it was ended, has run its course or has lost its source.
    bool connected() const;
    void disconnect();

    /// Lets it run on for as long as its source lives; for callbacks that cannot dangle.
    void detach() { link_.reset(); }

private:
    std::weak_ptr<Link> link_;
};

/// All the handles of one owner: `listeners_ += signal.add(...)`.
class Connections {
public:
    void operator+=(Connection connection);
    void clear() { connections_.clear(); }

private:
    std::vector<Connection> connections_;
};

}  // namespace voidhop
