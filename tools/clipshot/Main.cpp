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

bool shoot(const char* clipName, int frame, const char* output) {
    AssetLibrary::install(builtInResources());
    AssetLibrary::setImageSource(renderedImage);
    const auto clip = std::make_shared<Clip>(clipName);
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
    if (argc != 4) throw std::runtime_error("usage: voidhop-clipshot CLIP FRAME OUT.png");
    if (!voidhop::shoot(argv[1], std::stoi(argv[2]), argv[3])) {
        throw std::runtime_error(std::string("cannot write ") + argv[3]);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
