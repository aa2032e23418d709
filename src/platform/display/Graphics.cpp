/*
 * Records vector shapes and replays them through Cairo for drawing and for hit tests. A `Path2D`
 * stores its segments with absolute points, curves already turned into cubics, and `Graphics::add`
 * checks each finished path before it joins the list and the overall box. Painting either fills
 * plain rectangles directly or hands the whole drawing to the painter, which can have it drawn by
 * `rasterize`.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "platform/render/CairoPainter.h"

namespace voidhop {
namespace {

/// How far toward the corner the handles of a cubic curve reach to make a quarter circle.
constexpr double QUARTER_CIRCLE_HANDLE = 0.5522847498;

void setInk(cairo_t* context, const Graphics::Ink& ink) {
    const auto* gradient = std::get_if<RadialGradient>(&ink);
    if (!gradient) return setSource(context, std::get<Color>(ink));

    const auto [x, y] = gradient->center;
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0, x, y, gradient->radius);
    for (const auto& [at, color] : {std::pair(0, gradient->inner), std::pair(1, gradient->outer)}) {
        cairo_pattern_add_color_stop_rgba(pattern, at, color.red(), color.green(), color.blue(),
                                          color.alpha);
    }
    cairo_set_source(context, pattern);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(pattern);
}

void setPen(cairo_t* context, double width) {
    double pixelX = 1, pixelY = 0;
    // Measures one device pixel in user units: at scale 4 it is 0.25 long. It therefore depends on
    // the context's transform at the time of the call. `hypot` keeps the length right under
    // rotation.
    cairo_device_to_user_distance(context, &pixelX, &pixelY);
    cairo_set_line_width(context, width > 0 ? width : std::hypot(pixelX, pixelY));
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace

Path2D Path2D::line(Point from, Point to) {
    return Path2D().moveTo(from).lineTo(to);
}

Path2D Path2D::rect(const Rect& r) {
    Path2D path = line({r.x, r.y}, {r.right(), r.y});
    path.lineTo({r.right(), r.bottom()}).lineTo({r.x, r.bottom()}).close();
    // Must come last, since each appended segment clears it. Extending the path later clears it
    // too, and the shape is then no longer treated as a plain rectangle.
    path.plainRect_ = r;
    return path;
}

Path2D Path2D::roundRect(const Rect& r, double cornerRadius) {
    // Limits the radius to half the shorter side so that corners cannot overlap: a 100 by 20 box
    // asked for 30 gets 10.
    const double k = std::min({cornerRadius, r.width / 2, r.height / 2});
    const double right = r.right();
    const double bottom = r.bottom();
    Path2D path = line({r.x + k, r.y}, {right - k, r.y});
    path.cornerTo({right, r.y}, {right, r.y + k}).lineTo({right, bottom - k});
    path.cornerTo({right, bottom}, {right - k, bottom}).lineTo({r.x + k, bottom});
    path.cornerTo({r.x, bottom}, {r.x, bottom - k}).lineTo({r.x, r.y + k});
    return path.cornerTo({r.x, r.y}, {r.x + k, r.y}).close();
}

Path2D Path2D::circle(Point center, double radius) {
    // A square whose corner radius is half its side has no straight edges left, only four quarter
    // arcs.
    return roundRect(Rect{center.x, center.y}.grown(std::abs(radius)), std::abs(radius));
}

Path2D& Path2D::moveTo(Point point) {
    return append({Verb::Move, point, point, point});
}

Path2D& Path2D::lineTo(Point point) {
    return append({Verb::Line, point, point, point});
}

Path2D& Path2D::curveTo(Point control, Point point) {
    // Two thirds of the way to the control point gives exactly the same curve as a cubic. From (0,
    // 0) by (3, 3) to (6, 0), the handles are (2, 2) and (4, 2).
    return bendTo(control, point, 2.0 / 3);
}

Path2D& Path2D::cornerTo(Point corner, Point point) {
    return bendTo(corner, point, QUARTER_CIRCLE_HANDLE);
}

Path2D& Path2D::bendTo(Point control, Point point, double pull) {
    return append(
        {Verb::Cubic, pen() + (control - pen()) * pull, point + (control - point) * pull, point});
}

Path2D& Path2D::close() {
    return append({Verb::Close, pen(), pen(), pen()});
}

Path2D& Path2D::append(const Segment& segment) {
    segments_.push_back(segment);
    plainRect_.reset();
    return *this;
}

// Handles count as points, so the box may be larger than a curve but never cuts it, as a cubic
// stays within the hull of its four points. An empty path gives a box at the origin.
Rect Path2D::bounds(double margin) const {
    Point low = pen(), high = pen();
    for (const Segment& segment : segments_) {
        for (const Point point : {segment.first, segment.second, segment.end}) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y}.grown(margin);
}

void Path2D::trace(cairo_t* context) const {
    cairo_new_path(context);
    for (const auto& [verb, first, second, end] : segments_) {
        switch (verb) {
            case Verb::Move: cairo_move_to(context, end.x, end.y); break;
            case Verb::Line: cairo_line_to(context, end.x, end.y); break;
            case Verb::Close: cairo_close_path(context); break;
            case Verb::Cubic:
                cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
                break;
        }
    }
}

void Graphics::clear() {
    shapes_.clear();
    bounds_ = {};
    changed();
}

void Graphics::fill(Path2D path, Ink ink) {
    // No width marks a fill. A width of 0 is still a stroke, so the two must not be confused.
    add({std::move(path), ink, std::nullopt});
}

void Graphics::stroke(Path2D path, double width, Ink ink) {
    add({std::move(path), ink, width});
}

void Graphics::add(Shape shape) {
    // Beyond this Cairo's fixed-point coordinates wrap around.
    constexpr double REACH = 1e6;
    // Half the pen's width is added on every side, which is enough because ends and joins are
    // round. Width 6 adds 3, and width 0 counts as 1 and adds 0.5, so a level line still has a box
    // with height.
    const Rect box =
        shape.path.bounds(shape.strokeWidth ? std::max(*shape.strokeWidth, 1.0) / 2 : 0);
    if (shape.path.segments_.empty() || box.empty()) return;
    // Written as a negated test so that a box with a NaN edge, for which every comparison is
    // false, is dropped as well.
    if (!(box.x > -REACH && box.y > -REACH && box.right() < REACH && box.bottom() < REACH)) return;
    bounds_ = bounds_.united(box);
    shapes_.push_back(std::move(shape));
    changed();
}

bool Graphics::covers(Point point) const {
    if (!bounds_.contains(point)) return false;
    // Cairo answers these questions only through a context, so a one-pixel bitmap supplies one.
    // Nothing is painted on it and the ink is not consulted, so transparency makes no difference.
    BitmapData nowhere(1, 1);
    bool covered = false;
    CairoPainter(nowhere).transformed({}, [&](cairo_t* context) {
        covered = std::ranges::any_of(shapes_, [&](const Shape& shape) {
            shape.path.trace(context);
            if (!shape.strokeWidth) return cairo_in_fill(context, point.x, point.y);
            setPen(context, *shape.strokeWidth);
            return cairo_in_stroke(context, point.x, point.y);
        });
    });
    return covered;
}

void Graphics::paint(Painter& painter, const PaintState& state) const {
    // Backdrops, masks and bars are plain rectangles, which need no texture however large they are.
    const bool plain = std::ranges::all_of(shapes_, [](const Shape& shape) {
        return shape.path.plainRect_ && !shape.strokeWidth &&
               std::holds_alternative<Color>(shape.ink);
    });
    // One shape that is not a plain rectangle sends the whole drawing this way, which keeps the
    // shapes in their order. With no shapes at all, `plain` is true and the loop draws nothing.
    if (!plain) return painter.drawDrawing(*this, state);
    for (const Shape& shape : shapes_) {
        painter.fillRect(*shape.path.plainRect_, std::get<Color>(shape.ink), state);
    }
}

void Graphics::rasterize(cairo_t* context) const {
    for (const Shape& shape : shapes_) {
        // Starts a new path each time, so no outline carries over into the next shape.
        shape.path.trace(context);
        setInk(context, shape.ink);
        if (shape.strokeWidth) {
            setPen(context, *shape.strokeWidth);
            cairo_stroke(context);
        } else {
            cairo_fill(context);
        }
    }
}

}  // namespace voidhop
