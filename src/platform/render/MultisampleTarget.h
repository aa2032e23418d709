#pragma once

namespace voidhop {

/// An anti-aliased framebuffer of the window's size, to draw in and then copy to the window.
class MultisampleTarget {
public:
    MultisampleTarget(int width, int height, int samples);
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;
    ~MultisampleTarget();

    bool matches(int width, int height, int samples) const {
        return width == width_ && height == height_ && samples == samples_;
    }

    /// Whether the driver takes the pair; where it does not, drawing stays on the window.
    bool usable() const { return usable_; }
    /// Leaves drawing on the window where the driver cannot do it.
    void bind() const;
    /// Copies the picture to the window, and directs drawing there again.
    void resolve() const;

private:
    int width_, height_, samples_;
    unsigned framebuffer_ = 0;
    unsigned colors_ = 0;
    bool usable_ = false;
};

}  // namespace voidhop
