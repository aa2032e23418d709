/*
 * Copies single cells out of several sprite sheets onto one canvas bitmap. `drawFrame` turns a
 * running frame number into a sheet and an index within it, and `drawCell` turns that index into a
 * rectangle.
 */
#include "support/ferrolis/display/atlasanim/anim/AbstractMultiAtlasAnim.h"

#include "platform/core/Numbers.h"

namespace voidhop {

AbstractMultiAtlasAnim::AbstractMultiAtlasAnim(double frameWidth, double frameHeight,
                                               Atlases atlases, std::vector<int> atlasesLengths,
                                               std::shared_ptr<IAtlasDirector> director)
    : director_(std::move(director)),
      frameWidth_(frameWidth),
      frameHeight_(frameHeight),
      atlases_(std::move(atlases)),
      atlasesLengths_(std::move(atlasesLengths)) {
    // Starting from -1, lengths {9, 4} add 10 and 5 and give 14, the index of the last of 15
    // frames.
    for (const int last : atlasesLengths_) maxFrame_ += last + 1;
    // Sheets that were not supplied become null, and their frames are skipped when drawing.
    atlases_.resize(atlasesLengths_.size());
    init();
}

void AbstractMultiAtlasAnim::init() {
    canvasBD_ = std::make_shared<BitmapData>(toInt(frameWidth_), toInt(frameHeight_));
    canvas_ = add<Bitmap>(canvasBD_);
}

void AbstractMultiAtlasAnim::destroy() {
    if (canvas_) removeChild(*canvas_);
    canvas_.reset();
    canvasBD_.reset();
    director_.reset();
    // Without sheets a later `drawFrame` does nothing, so it does not touch the released canvas.
    atlases_.clear();
    atlasesLengths_.clear();
}

void AbstractMultiAtlasAnim::drawFrame(int frame) {
    for (size_t sheet = 0; sheet < atlases_.size() && frame >= 0; ++sheet) {
        if (frame <= atlasesLengths_[sheet] && atlases_[sheet]) drawCell(*atlases_[sheet], frame);
        // With lengths {9, 4}, frame 12 becomes cell 2 of the second sheet.
        frame -= atlasesLengths_[sheet] + 1;
    }
}

void AbstractMultiAtlasAnim::drawCell(const BitmapData& sheet, int index) {
    const double offset = index * frameWidth_;
    // Cell 5, 100 wide, on a sheet of 400: offset 500, row 1, x 100.
    const int row = toInt(offset / sheet.width());
    const Rect cell{offset - row * sheet.rect().width, row * frameHeight_, frameWidth_,
                    frameHeight_};
    // Where a cell hangs over the sheet's edge, the copy alone would leave the last frame showing.
    canvasBD_->clear();
    canvasBD_->copyPixels(sheet, cell, {});
}

}  // namespace voidhop
