// Draws one frame of a library clip into a PNG file, for artists who want to see their work.

#include <fstream>
#include <iostream>
#include <iterator>

#include "game/resources/BuiltInResources.h"
#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Clip.h"

namespace voidhop {
namespace {

constexpr double MARGIN = 16;
constexpr std::uint32_t BACKDROP = 0xFF1B1740;

std::shared_ptr<BitmapData> renderedImage(const std::string& name) {
    for (const char* archive : {"/ingame/", "/level/"}) {
        std::ifstream file(VOIDHOP_RENDERED_ASSETS + (archive + name), std::ios::binary);
        if (file) return BitmapData::decode(Bytes(std::istreambuf_iterator<char>(file), {}));
    }
    return nullptr;
}

/// The clip itself would show its last frame for any frame past it, which looks like a fault in
/// the art.
void requireFrame(const Clip& clip, int frame) {
    const int frames = clip.totalFrames();
    if (frame <= frames) return;
    throw std::runtime_error(clip.libraryName() + " has only " + std::to_string(frames) +
                             (frames == 1 ? " frame" : " frames"));
}

bool shoot(const char* clipName, int frame, const char* output) {
    AssetLibrary::install(builtInResources());
    AssetLibrary::setImageSource(renderedImage);
    const auto clip = std::make_shared<Clip>(clipName);
    requireFrame(*clip, frame);
    clip->gotoAndStop(frame);

    const Rect box = clip->localBounds();
    std::cout << "x " << box.x << ", y " << box.y << ", " << box.width << " x " << box.height
              << '\n';
    const Rect shown = box.grown(MARGIN);
    BitmapData picture(toInt(shown.width), toInt(shown.height), BACKDROP);
    picture.draw(*clip, Matrix().translated(-std::floor(shown.x), -std::floor(shown.y)));
    return picture.savePng(output);
}

}  // namespace
}  // namespace voidhop

int main(int argc, char** argv) try {
    const std::optional<int> frame = argc == 4 ? voidhop::countingNumber(argv[2]) : std::nullopt;
    if (!frame) {
        std::cerr << "usage: voidhop-clipshot CLIP FRAME OUT.png, where FRAME counts from 1\n";
        return 2;
    }
    if (!voidhop::shoot(argv[1], *frame, argv[3])) {
        throw std::runtime_error(std::string("cannot write ") + argv[3]);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
