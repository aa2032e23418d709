#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Drawing.h"

namespace voidhop {

class Painter;
struct PaintState;

/// An outline of lines and curves: `Path2D().moveTo(a).lineTo(b)`, `Path2D::circle(centre, 40)`.
class Path2D {
public:
    static Path2D line(Point from, Point to);
    static Path2D rect(const Rect& rect);
    static Path2D roundRect(const Rect& rect, double cornerRadius);
    static Path2D circle(Point center, double radius);

    Path2D& moveTo(Point point);
    Path2D& lineTo(Point point);
    /// A quadratic curve.
    Path2D& curveTo(Point control, Point point);
    Path2D& close();

private:
    friend class Graphics;

    enum class Verb { Move, Line, Cubic, Close };
    struct Segment {
        Verb verb;
        Point first, second, end;
    };

    Path2D& cornerTo(Point corner, Point point);
    Path2D& bendTo(Point control, Point point, double pull);
    Path2D& append(const Segment& segment);
    Point pen() const { return segments_.empty() ? Point{} : segments_.back().end; }
    Rect bounds(double margin) const;
    void trace(_cairo* context) const;

    std::vector<Segment> segments_;
    std::optional<Rect> plainRect_;
};

/// From `inner` at the centre to `outer` at the radius and beyond.
struct RadialGradient {
    Point center;
    double radius = 0;
    Color inner, outer;
};

/// A vector drawing: filled and stroked paths, later ones on top.
class Graphics : public Drawing {
public:
    using Ink = std::variant<Color, RadialGradient>;

    void clear();
    /// Even a fully transparent fill takes the pointer.
    void fill(Path2D path, Ink ink);
    /// With round ends and corners. A width of 0 is one pixel at any scale.
    void stroke(Path2D path, double width, Ink ink);
    void fill(Path2D path, Color color) { fill(std::move(path), Ink(color)); }
    void stroke(Path2D path, double width, Color color) {
        stroke(std::move(path), width, Ink(color));
    }

    bool empty() const { return shapes_.empty(); }
    Rect bounds() const { return bounds_; }
    bool covers(Point point) const;
    void paint(Painter& painter, const PaintState& state) const;

    Rect inkBounds() const override { return bounds_; }
    void rasterize(_cairo* context) const override;

private:
    struct Shape {
        Path2D path;
        Ink ink;
        std::optional<double> strokeWidth;
    };

    void add(Shape shape);

    std::vector<Shape> shapes_;
    Rect bounds_;
};

}  // namespace voidhop
