#pragma once

#include "platform/gpu/BitmapText.h"
#include "platform/gpu/Nodes.h"

namespace voidhop {

/// The fuel gauge or the oxygen gauge: a bar, an icon that can turn red, and the amount in figures.
class GpuIndicator : public Container {
public:
    enum Kind { KIND_FUEL, KIND_OXYGEN };
    enum Frame { NORMAL, RED };

    /// Needs a running GPU scene, with which it registers its font.
    explicit GpuIndicator(Kind kind);

    void update(double fraction, const std::string& text);

    int currentFrame() const { return icon_->currentFrame(); }
    void setCurrentFrame(Frame frame) { icon_->setCurrentFrame(frame); }

private:
    std::shared_ptr<gpu::Image> bar_;
    std::shared_ptr<gpu::FrameClip> icon_;
    /// Null on devices without bitmap fonts.
    std::shared_ptr<gpu::BitmapText> label_;
};

}  // namespace voidhop
