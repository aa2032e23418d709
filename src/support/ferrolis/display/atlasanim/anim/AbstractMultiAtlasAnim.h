#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "support/ferrolis/display/atlasanim/interfaces/AtlasInterfaces.h"

namespace voidhop {

/// A sprite that shows one cell of its sprite sheets at a time. Frames count from 0, row by row
/// and sheet after sheet.
class AbstractMultiAtlasAnim : public Sprite {
public:
    using Atlases = std::vector<std::shared_ptr<BitmapData>>;

    /// `atlasesLengths` holds the index of the last frame within each sheet.
    AbstractMultiAtlasAnim(double frameWidth, double frameHeight, Atlases atlases,
                           std::vector<int> atlasesLengths,
                           std::shared_ptr<IAtlasDirector> director);

    /// Lets go of the canvas, the sheets and the director.
    virtual void destroy();

protected:
    /// Makes the canvas; the constructor calls it.
    void init();
    /// For a frame that does not exist, the picture stays.
    void drawFrame(int frame);

    std::shared_ptr<Bitmap> canvas_;
    std::shared_ptr<BitmapData> canvasBD_;
    std::shared_ptr<IAtlasDirector> director_;
    double frameWidth_;
    double frameHeight_;
    Atlases atlases_;
    std::vector<int> atlasesLengths_;
    /// Starts before the first, so that the first step shows frame 0.
    int frame_ = -1;
    int maxFrame_ = -1;

private:
    void drawCell(const BitmapData& sheet, int index);
};

}  // namespace voidhop
