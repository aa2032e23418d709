#pragma once

#include "game/view/subcomponents/gpu/sprites/GpuBodySprite.h"
#include "game/view/subcomponents/scene/CloudScatter.h"

namespace voidhop {

/// A dust field. One that moves or turns shows its clouds itself; one that stands still shows
/// nothing and leaves them to the level's dust layer.
class GpuBodySpriteDustfield : public GpuBodySprite {
public:
    /// One picture of all the bakeable fields among a layer's children, covering the level.
    static Child makeDustLayer(const Container& bodyLayer, const Rect& border);

    void redrawSprite(const Body& body, bool updatesEnabled = true) override;

    bool bakeable() const { return dustBitmap_.has_value(); }

private:
    static DustPicture bakeDustFields(const Container& bodyLayer, const Rect& border);

    std::optional<DustPicture> dustBitmap_;
};

}  // namespace voidhop
