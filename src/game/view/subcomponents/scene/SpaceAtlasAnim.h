#pragma once

#include <map>

#include "support/ferrolis/display/atlasanim/anim/TLAtlasAnim.h"

namespace voidhop {

/// A sheet animation for the display list that steps by elapsed time, through all its frames or
/// through a named list of them. It plays under `Assets::atlasDirector` for as long as it lives.
class SpaceAtlasAnim : public TLAtlasAnim {
public:
    /// A `frameCount` of 0 means the cells of the sheet's first row.
    SpaceAtlasAnim(const std::string& bitmapName, double frameWidth, double frameHeight, int fps,
                   int frameCount = 0);

    /// The last frame of the list that plays has been shown for its whole time.
    Signal<> completed;

    void addAnimation(const std::string& animation, std::vector<int> frames);
    /// Shows the list's first frame at once. A name without frames means all frames in turn.
    void playAnimation(const std::string& animation);
    void updateTime(double seconds);

private:
    SpaceAtlasAnim(std::shared_ptr<BitmapData> sheet, Point frameSize, int fps, int frameCount);

    void step();

    /// Seconds gathered toward the next step, and seconds per frame.
    double timer_ = 0;
    const double spf_;
    const int frameCount_;
    int frameIndex_ = -1;
    std::map<std::string, std::vector<int>> animations_;
    std::string currentAnim_;
};

}  // namespace voidhop
