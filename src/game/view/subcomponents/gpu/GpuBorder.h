#pragma once

#include "platform/gpu/Nodes.h"

namespace voidhop {

/// The edge of the level: warning strips around it, and everything beyond them darkened.
class GpuBorder : public Container {
public:
    GpuBorder();

    void setBorder(const Rect& border);

private:
    void darkenOutside(const Rect& border);
    void layStrips(const Rect& border);

    const std::shared_ptr<Container> fade_;
    const std::shared_ptr<Container> borderSprite_;
};

}  // namespace voidhop
