/*
 * Paints a dust field into one bitmap out of many randomly turned cloud images. scatterClouds()
 * makes a blank picture, covers it with the main image on a jittered grid and, if the second
 * content differs, sprinkles that on top. Both passes draw from one seeded generator, so the order
 * of the random draws is part of the result: adding, dropping or swapping one changes the clouds
 * that follow.
 */
#include "game/view/subcomponents/scene/CloudScatter.h"

#include <algorithm>
#include <array>

#include "game/model/bodies/BodyKinds.h"
#include "game/view/subcomponents/scene/SceneImages.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace voidhop {
namespace {

// Fields select an image by its position here, so a new order changes their look.
constexpr std::array CLOUD_IMAGES{"prach/p1.png", "prach/p2.png", "prach/p3.png", "prach/p4.png"};
/// The diagonal of the largest cloud image.
const double MARGIN = std::hypot(302.0, 309.0);
/// How many grid cells a cloud spans.
constexpr double CLOUD_OVERLAP = 3;
constexpr double JITTER = 30;
/// A field that would need more cells than this along a side gets larger clouds instead.
constexpr double MAX_CELLS = 48;
constexpr double MAX_FIELD_SIDE = 1e9;

/// A cloud image, shrunk once to the size at which it is stamped many times.
struct Cloud {
    std::shared_ptr<BitmapData> stamp;
    /// Level pixels for each of the stamp's.
    double scale;
};

std::shared_ptr<BitmapData> cloudImage(double content) {
    const bool selectsOne = content >= 1 && content == std::floor(content);
    // Whole numbers from 1 wrap round: 4 gives the last image and 5 the first again. Zero,
    // negative and fractional numbers give the first. Taking the remainder before the conversion
    // keeps large values within an int.
    const int index = selectsOne ? toInt(std::fmod(content - 1, CLOUD_IMAGES.size())) : 0;
    return sceneImage(CLOUD_IMAGES[index]);
}

class Scatter {
public:
    Scatter(DustPicture& picture, Point size, double seed, double mainCloudWidth)
        : picture_(picture), size_(size), random_(seed) {
        const double step = mainCloudWidth / CLOUD_OVERLAP;
        // With a cloud 300 wide the step is 100. A field 9600 wide would need 96 cells, so the
        // enlargement is 2 and the step 200, which makes 48.
        enlargement_ = std::max(1.0, std::max(size.x, size.y) / step / MAX_CELLS);
        step_ = step * enlargement_;
    }

    void coverGrid(const BitmapData& image) {
        const Cloud cloud = prepare(image);
        // Starting at half the remainder centres the grid: a height of 1000 with a step of 300
        // puts the rows at 50, 350, 650 and 950.
        for (double y = std::fmod(size_.y, step_) / 2; y < size_.y; y += step_) {
            for (double x = std::fmod(size_.x, step_) / 2; x < size_.x; x += step_) {
                const double angle = between(0, 2 * PI);
                // Braces evaluate their parts from left to right, which fixes the order of the
                // random draws; function arguments would not.
                const Point stretch{between(0.8, 1.2), between(0.8, 1.2)};
                const Point center{x + between(-JITTER, JITTER), y + between(-JITTER, JITTER)};
                stamp(cloud, angle, stretch, center);
            }
        }
    }

    void sprinkle(const BitmapData& image) {
        const Cloud cloud = prepare(image);
        // The mean of the cells along both sides, so 10 by 6 cells get 8 clouds.
        const int count = std::max(1, toInt((size_.x / step_ + size_.y / step_) / 2));
        for (int i = 0; i < count; ++i) {
            const double angle = between(0, 2 * PI);
            const Point center{between(0, size_.x), between(0, size_.y)};
            stamp(cloud, angle, {1, 1}, center);
        }
    }

private:
    double between(double low, double high) { return low + random_.nextDouble() * (high - low); }

    Cloud prepare(const BitmapData& image) const {
        // At resolution 0.25 and enlargement 2 the image shrinks to half and the scale is 4; times
        // the resolution, that draws one stamp pixel to one bitmap pixel.
        const double factor = std::min(1.0, picture_.resolution * enlargement_);
        return {Assets::getSubscaled(image, factor), enlargement_ / factor};
    }

    /// `center` is measured from the field's corner.
    void stamp(const Cloud& cloud, double angle, Point stretch, Point center) {
        // The order matters: the cloud turns about its own middle, is moved from the field's
        // corner to the picture's, MARGIN / 2 further out, and only then goes from level pixels to
        // bitmap pixels.
        const Point middle = cloud.stamp->rect().center();
        const Matrix placement = Matrix()
                                     .translated(-middle.x, -middle.y)
                                     .rotated(angle)
                                     .scaled(stretch.x * cloud.scale, stretch.y * cloud.scale)
                                     .translated(center.x + MARGIN / 2, center.y + MARGIN / 2)
                                     .scaled(picture_.resolution);
        picture_.bitmap->draw(*cloud.stamp, placement, between(0.2, 0.5));
    }

    DustPicture& picture_;
    Point size_;
    ParkMiller random_;
    double enlargement_;
    double step_;
};

}  // namespace

DustPicture DustPicture::blank(const Rect& area, double wanted) {
    // The 1.0 keeps the divisor above zero for an empty area.
    const double resolution =
        std::min(wanted, BitmapData::MAX_SIDE / std::max({area.width, area.height, 1.0}));
    return {std::make_shared<BitmapData>(toInt(area.width * resolution),
                                         toInt(area.height * resolution)),
            area, resolution};
}

DustPicture scatterClouds(const BodyDustField& field, double seed, double resolution) {
    const Point size{std::clamp(field.width, 0.0, MAX_FIELD_SIDE),
                     std::clamp(field.height, 0.0, MAX_FIELD_SIDE)};
    const Rect area = Rect{-size.x / 2, -size.y / 2, size.x, size.y}.grown(MARGIN / 2);
    DustPicture picture = DustPicture::blank(area, resolution);

    const auto mainImage = cloudImage(field.mainContent);
    // A width of 0 would make the grid step 0, and the loops would not advance.
    if (mainImage->width() == 0) return picture;
    Scatter scatter(picture, size, seed, mainImage->width());
    scatter.coverGrid(*mainImage);
    // This compares numbers, not images: 1 and 5 share an image, yet still get the second pass.
    if (field.additionalContent != field.mainContent) {
        scatter.sprinkle(*cloudImage(field.additionalContent));
    }
    return picture;
}

}  // namespace voidhop
