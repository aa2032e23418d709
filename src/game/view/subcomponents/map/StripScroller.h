#pragma once

#include <optional>

namespace voidhop {

/// The motion of the tablet map's strip of nodes: it follows the finger, coasts when let go and
/// snaps to a node. Lengths are pixels and times seconds; nodes are counted from 0.
class StripScroller {
public:
    static constexpr double ASTEROID_OFFSET = 180;
    static constexpr double SCROLL_SPEED_MAX = 1000;
    static constexpr double SCROLL_SPEED_DECCEL = 600;
    /// Coasting no faster than this gives way to a snap.
    static constexpr double SCROLL_SPEED_TERMINAL = 50;
    static constexpr double SNAP_SPEED = 800;

    explicit StripScroller(int nodeCount = 0) : nodeCount_(nodeCount) {}

    /// 0 with the first node at the centre, and falling from there.
    double offset() const { return offset_; }
    bool coasting() const { return speed_ != 0; }

    void jumpTo(int node);
    void snapTo(int node, double speed = SNAP_SPEED);
    void drag(double dx);

    /// These two give the node to which a snap begins, if one does.
    std::optional<int> release();
    std::optional<int> update(double dt);

private:
    struct Snap {
        double from;
        double to;
        double duration;
        double elapsed = 0;
    };

    void moveBy(double dx);
    int align();
    void advanceSnap(double dt);

    int nodeCount_;
    double offset_ = 0;
    double speed_ = 0;
    double lastStep_ = 0;
    std::optional<Snap> snap_;
};

}  // namespace voidhop
