#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Bytes.h"

namespace voidhop {

class BitmapData;
class Clip;
struct ClipDescription;

/// A file built into the program.
struct Resource {
    std::string_view path;
    ByteView bytes;
};

/// The clips, images, sounds, fonts and other files built into the program, by name.
class AssetLibrary {
public:
    using ClipFactory = std::function<std::shared_ptr<Clip>()>;

    /// What the name of a file of clips from outside the program has in it.
    static constexpr const char* CLIP_LIBRARY_EXTENSION = ".clips";

    /// Adds files, which must last as long as the program. One with a known path replaces it.
    static void install(std::span<const Resource> resources);

    /// "archives/ingame.xba", "text/translations.txt", "images/gauge_font.xml"
    static std::optional<ByteView> file(std::string_view path);

    /// Whether there is a clip, an image or a sound of that name.
    static bool has(std::string_view name);

    /// What makes clips of that name; empty when there is no such clip.
    static ClipFactory clipClass(std::string_view name);
    /// Has the clips of that name made as a subclass, one that brings frame scripts.
    static void bindClipClass(std::string name, ClipFactory factory);

    /// Adds clips from outside the program, from files laid out as the program's own are:
    /// "clips.json" describes them and "pictures/NAME.png" are what they are drawn with. That is
    /// data only, and any other file refuses the whole library. A clip whose name is taken keeps
    /// its first description. Throws `std::runtime_error`, and adds nothing, if a file cannot be
    /// read.
    static void addClipLibrary(const std::map<std::string, Bytes>& files);

    /// Null when there is no such clip.
    static std::shared_ptr<const ClipDescription> clipDescription(std::string_view name);
    /// Null when there is no such image.
    static std::shared_ptr<BitmapData> image(std::string_view name);
    /// A picture that clips are made of.
    static std::shared_ptr<BitmapData> picture(std::string_view name);
    /// The encoded sound.
    static std::optional<ByteView> sound(std::string_view name);
    /// The font file that is registered under the name.
    static std::optional<ByteView> font(std::string_view name);

    /// Where clips find the images that are not the library's own.
    static void setImageSource(std::function<std::shared_ptr<BitmapData>(const std::string&)> find);
    static std::shared_ptr<BitmapData> outsideImage(const std::string& name);
};

}  // namespace voidhop
