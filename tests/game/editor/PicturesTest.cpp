#include <gmock/gmock.h>

#include "harness/EditedGame.h"

namespace voidhop {
namespace {

/// The pixels in which two pictures of one size differ.
int pixelsApart(const BitmapData& one, const BitmapData& other) {
    int apart = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) apart += one.pixel(x, y) != other.pixel(x, y);
    }
    return apart;
}

/// The editor's first frame, and frames zoomed out until the discs of gravity reach have shrunk
/// below half their size.
std::vector<std::shared_ptr<BitmapData>> framesOf(int level, bool merging) {
    EditedGame game(level, /*window=*/true);
    game.application().setDrawCallMerging(merging);
    std::vector<std::shared_ptr<BitmapData>> frames{game.screenshot()};
    for (int notch = 0; notch < 3; ++notch) {
        game.input().wheel({512, 384}, -6);
        game.step();
        frames.push_back(game.screenshot());
    }
    return frames;
}

TEST(EditorPictures, AreTheSameWhetherDrawCallsAreMergedOrNot) {
    for (const int level : {2, 3}) {
        const auto merged = framesOf(level, true), apart = framesOf(level, false);
        for (std::size_t frame = 0; frame < merged.size(); ++frame) {
            EXPECT_EQ(pixelsApart(*merged[frame], *apart[frame]), 0)
                << "level " << level << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace voidhop
