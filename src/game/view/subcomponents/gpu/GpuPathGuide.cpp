/*
 * Draws the ship's course from a pool of arrows and one strip of dots. updateTimer gathers time,
 * and update decides from it whether a redraw is due; if so, it hides all marks, lets draw place
 * those that the path needs, and flattens the result. Circles are arrows alone, lines are dots
 * alone, and an arcline has both.
 */
#include "game/view/subcomponents/gpu/GpuPathGuide.h"

#include <algorithm>

#include "game/model/ConfigModel.h"
#include "game/view/subcomponents/gpu/Strips.h"
#include "game/view/subcomponents/gpu/TextureCache.h"
#include "game/view/subcomponents/scene/GuideGeometry.h"
#include "game/view/subcomponents/scene/SceneImages.h"

namespace voidhop {
namespace {

// One repeat of the dotted line.
constexpr int DOT_SPACING = 16;
constexpr int LINE_THICKNESS = 8;
constexpr double DOT_INSET = 1.5;
constexpr Point LINE_PIVOT{8, 8};
/// Far more than any orbit takes that fits a screen.
constexpr int MAX_ARROWS = 2000;

// One cell of 16 by 8 holds a single dot, and repeating the texture makes the line of it. drawLine
// therefore works in whole cells.
gpu::Texture dotLineTexture() {
    BitmapData cell(DOT_SPACING, LINE_THICKNESS);
    cell.draw(*sceneImage("tecka.png"), Matrix().translated(DOT_INSET, DOT_INSET));
    gpu::Texture texture(cell);
    texture.setRepeat(true);
    return texture;
}

/// From 0 to 2π is once round, whichever way the orbit runs.
double arcSweep(const PathGuideVO& path) {
    if (path.a1 == 0 && path.a2 == 2 * PI) return 2 * PI;
    return guide::sweep(path.r1, path.a1, path.a2);
}

}  // namespace

GpuPathGuide::GpuPathGuide()
    : arrowTexture_(TextureCache::getTexture("sipka.png")),
      line_(add<gpu::Image>(dotLineTexture())) {
    touchable = false;
    line_->pivot = LINE_PIVOT;
    line_->visible = false;
}

void GpuPathGuide::updateTimer(double seconds) {
    // A hidden guide gathers no time, so after it is shown it first waits out the rest of the
    // period, unless forced.
    if (visible) timer_ += seconds;
}

void GpuPathGuide::update(const PathGuideVO& path, double zoom, bool forced) {
    const Key key{path.kind, path.r1, path.p1, zoom};
    // The key holds neither the angles nor a line's far end, so it can prove only a circle
    // unchanged; other paths are redrawn whenever the timer allows.
    const bool unchanged = path.kind == PathGuideVO::KIND_CIRCLE && key == prevHash_;
    if (!forced && (unchanged || timer_ < ConfigModel::PATH_UPDATE_PERIOD)) return;

    timer_ = 0;
    prevHash_ = key;
    dotsVisible_ = 0;
    // The pool may hold more arrows than the new path needs, and a circle does not touch the line,
    // so leftovers would stay in view.
    for (const auto& mark : children()) mark->visible = false;
    draw(path);
    // Comes last, so that it takes in the marks just placed.
    flatten();
}

void GpuPathGuide::draw(const PathGuideVO& path) {
    switch (path.kind) {
        case PathGuideVO::KIND_CIRCLE: drawArc(path.p1, path.r1, 2 * PI, 2 * PI); break;
        // From the far end, so that the dots stand still while the ship eats them up.
        case PathGuideVO::KIND_LINE: drawLine(path.p2, path.p1); break;
        case PathGuideVO::KIND_ARCLINE:
            drawLine(guide::leavePoint(path), guide::arrivalPoint(path));
            drawArc(path.p1, path.r1, arcSweep(path), path.a2);
            break;
    }
}

void GpuPathGuide::drawArc(Point center, double signedRadius, double sweep, double end) {
    // The step has the opposite sign to the radius, so the arrows are set backwards from `end`.
    // With a PATH_DOT_STEP of 20 and a radius of 100 it is -0.2, and a full circle gives 2π / -0.2
    // = -31.4, rounded down to -32, so 32 arrows.
    const double stepBack = -ConfigModel::PATH_DOT_STEP / signedRadius;
    const int count = std::min(MAX_ARROWS, toInt(std::abs(std::floor(sweep / stepBack))));
    // Starts at 1, which leaves the heading `end` itself without an arrow.
    for (int i = 1; i <= count; ++i) {
        const double heading = end + i * stepBack;
        // The sign of the radius tells the direction of travel, not the distance; a negative one
        // turns the arrow by half a turn.
        putDot(GeometryUtils::ahead(center, heading, std::abs(signedRadius)),
               signedRadius > 0 ? heading : heading + PI);
    }
}

void GpuPathGuide::drawLine(Point from, Point to) {
    const Point along = to - from;
    // Rounds up to whole cells: a length of 40 takes 3 of them and is drawn 48 long, with the
    // surplus past `to`. A length of zero takes none, and the line stays hidden.
    const double repeats = std::ceil(along.length() / DOT_SPACING);
    line_->visible = repeats > 0;
    line_->setPosition(from);
    line_->rotation = std::atan2(along.y, along.x);
    setStripLength(*line_, repeats * DOT_SPACING);
}

void GpuPathGuide::putDot(Point at, double angle) {
    // Adds an arrow only when all in the pool are in use; they are kept for later redraws, so the
    // pool grows to the longest path drawn.
    if (dotsVisible_ == dots_.size()) {
        dots_.push_back(add<gpu::Image>(arrowTexture_));
        dots_.back()->centerPivot();
    }
    gpu::Image& arrow = *dots_[dotsVisible_++];
    arrow.setPosition(at);
    arrow.rotation = angle;
    arrow.visible = true;
}

}  // namespace voidhop
