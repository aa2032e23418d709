#include "game/view/subcomponents/space/SpaceBackdrop.h"

#include <algorithm>

#include "game/view/subcomponents/scene/Camera.h"
#include "game/view/subcomponents/scene/SceneImages.h"

namespace voidhop {
namespace {

constexpr int TILE_SIZE = 32;
/// The last tile of a strip is drawn this much earlier.
constexpr int LAST_TILE_OVERLAP = 3;
/// On a longer side the tiles are stretched.
constexpr double MAX_STRIP_PIXELS = 4 * BitmapData::MAX_SIDE;

constexpr Color CORNER_LINE_COLOR{0xFBAB00, 0.8};
// How far a corner line lies outside its edge, and how far from the corner it starts and ends.
constexpr double CORNER_LINE_OFFSET = 2;
constexpr double CORNER_LINE_START = 6;
constexpr double CORNER_LINE_END = 4000;

constexpr Color FADE_COLOR{0x000000, 0.5};
/// Screen pixels outside the border that stay bright.
constexpr double FADE_GAP = 3;

/// Along one axis. `start` and `length` are the level's on screen; `spare` is by how much the
/// background is larger than the screen.
double drift(double start, double length, double screen, double spare) {
    const double travel = length + 2 * Camera::BORDER_MARGIN - screen;
    if (travel < 0) return -spare / 2;
    // At the near margin the share would pull the background's edge into view.
    return travel == 0 ? 0 : std::clamp(start / travel, -1.0, 0.0) * spare;
}

Rect borderOnScreen(const Camera& camera) {
    return Matrix()
        .scaled(camera.zoom())
        .translated(camera.offset().x, camera.offset().y)
        .bounds(camera.border);
}

std::shared_ptr<BitmapData> drawStrip(const BitmapData& tile, double side) {
    const int length = toInt(std::clamp(side, 1.0, MAX_STRIP_PIXELS));
    const auto strip = std::make_shared<BitmapData>(length, TILE_SIZE);
    int left = 0;
    for (; left + TILE_SIZE < length; left += TILE_SIZE) {
        strip->draw(tile, Matrix().scaled(-1, 1).translated(left + TILE_SIZE, 0));
    }
    strip->draw(tile, Matrix().translated(left - LAST_TILE_OVERLAP, 0));
    return strip;
}

}  // namespace

void SpaceBackground::resize(Point screenSize) {
    const Rect image = localBounds();
    if (image.empty()) return;
    const bool narrower = image.width / image.height < screenSize.x / screenSize.y;
    const double spare = std::clamp(parallax, 0.0, 1.0) * BACKGROUND_PARALLAX_MAX_OFFSET_PIXELS;
    const Point size = screenSize * (1 + spare / (narrower ? screenSize.x : screenSize.y));
    setWidth(size.x);
    setHeight(size.y);
}

void SpaceBackground::follow(const Camera& camera) {
    const Rect level = borderOnScreen(camera);
    const Point screen = camera.screenSize;
    x = drift(level.x, level.width, screen.x, width() - screen.x);
    y = drift(level.y, level.height, screen.y, height() - screen.y);
}

SpaceBorder::SpaceBorder() {
    alpha = 0.5;
    ignorePointer();
}

void SpaceBorder::setBorder(const Rect& border) {
    setPosition(border.topLeft());
    size_ = {border.width, border.height};
    drawCornerLines();

    removeChildren();
    const auto tile = sceneImage("border.png");
    const std::shared_ptr<BitmapData> pictures[] = {drawStrip(*tile, size_.x),
                                                    drawStrip(*tile, size_.y)};
    const Point corners[] = {{}, {size_.x, 0}, size_, {0, size_.y}};
    for (int side = 0; side < 4; ++side) {
        const auto strip = add<Bitmap>(pictures[side % 2]);
        strip->scaleX = std::max(1.0, (side % 2 == 0 ? size_.x : size_.y) / MAX_STRIP_PIXELS);
        strip->pivot.y = TILE_SIZE;
        strip->setPosition(corners[side]);
        strip->rotation = side * PI / 2;
    }
}

void SpaceBorder::setZoom(double zoom) {
    lineWidth_ = 1 / zoom;
    drawCornerLines();
}

void SpaceBorder::drawCornerLines() {
    // As rectangles they need no texture, which for strokes would span the whole screen.
    const Rect across{CORNER_LINE_START, CORNER_LINE_OFFSET - lineWidth_ / 2,
                      CORNER_LINE_END - CORNER_LINE_START, lineWidth_};
    const Rect down{across.y, across.x, across.height, across.width};
    graphics.clear();
    for (const Point outward : {Point{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const Matrix toCorner =
            Matrix()
                .scaled(outward.x, outward.y)
                .translated(outward.x > 0 ? size_.x : 0, outward.y > 0 ? size_.y : 0);
        for (const Rect& line : {across, down}) {
            graphics.fill(Path2D::rect(toCorner.bounds(line)), CORNER_LINE_COLOR);
        }
    }
}

void SpaceFade::follow(const Camera& camera) {
    const Rect screen{0, 0, camera.screenSize.x, camera.screenSize.y};
    const Rect bright = borderOnScreen(camera).grown(FADE_GAP).intersected(screen);
    graphics.clear();
    if (bright.empty()) return graphics.fill(Path2D::rect(screen), FADE_COLOR);

    const Rect bands[] = {
        {0, 0, screen.width, bright.y},
        {bright.right(), bright.y, screen.width - bright.right(), bright.height},
        {0, bright.bottom(), screen.width, screen.height - bright.bottom()},
        {0, bright.y, bright.x, bright.height},
    };
    for (const Rect& band : bands) graphics.fill(Path2D::rect(band), FADE_COLOR);
}

}  // namespace voidhop
