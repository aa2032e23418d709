/*
 * Draws a rectangular outline around the sprite's own origin, which sits at the given centre, and
 * lets the pointer through to what lies beneath.
 */
#include "game/view/subcomponents/editor/Frame.h"

#include "platform/display/Sprite.h"

namespace voidhop {
namespace {

constexpr double LINE_WIDTH = 8;
constexpr Color LINE_COLOR{0x800000, 0.5};

}  // namespace

Frame::Frame(double centerX, double centerY, double width, double height) {
    setPosition({centerX, centerY});
    ignorePointer();
    Graphics& graphics = add<Sprite>()->graphics;

    // Four bars, where a stroke would cost a texture the size of the screen.
    const Rect outer = Rect{-width / 2, -height / 2, width, height}.grown(LINE_WIDTH / 2);
    // The bars straddle the nominal edge: for a width of 100, outer runs from -54 to 54 and inner
    // from -46 to 46.
    const Rect inner = outer.grown(-LINE_WIDTH);
    for (const Rect& bar : {Rect{outer.x, outer.y, outer.width, LINE_WIDTH},
                            Rect{outer.x, inner.bottom(), outer.width, LINE_WIDTH},
                            Rect{outer.x, inner.y, LINE_WIDTH, inner.height},
                            Rect{inner.right(), inner.y, LINE_WIDTH, inner.height}}) {
        graphics.fill(Path2D::rect(bar), LINE_COLOR);
    }
}

}  // namespace voidhop
