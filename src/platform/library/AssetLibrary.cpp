/*
 * Finds assets by name and keeps what has been decoded or parsed, so that later requests share it.
 * Lookups go from a name to a path to the installed files; clips are looked up in the program's
 * index first and then in the outside libraries, in the order they were added. All of it sits in
 * one set of shelves, where documents, bitmaps and clip descriptions are derived from the files
 * and are dropped whenever more files are installed.
 */
#include "platform/library/AssetLibrary.h"

#include <set>
#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipDescription.h"

namespace voidhop {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

constexpr std::string_view CLIPS_FILE = "clips.json";
constexpr std::string_view PICTURES_FOLDER = "pictures/";
constexpr std::string_view PICTURE_EXTENSION = ".png";

/// Clips that came from outside the program.
struct OutsideClips {
    Json index;
    ByName<std::shared_ptr<BitmapData>> pictures;
};

/// The files, and whatever has been read from them so far.
struct Shelves {
    ByName<ByteView> files;
    ByName<Json> documents;
    ByName<std::shared_ptr<BitmapData>> bitmaps;
    ByName<std::shared_ptr<const ClipDescription>> clips;
    ByName<AssetLibrary::ClipFactory> clipClasses;
    std::function<std::shared_ptr<BitmapData>(const std::string&)> findOutsideImage;
    std::vector<std::shared_ptr<const OutsideClips>> outsideClips;
    /// The clips whose descriptions are being read, one inside the other.
    std::set<std::string, std::less<>> reading;
};

// Made on first use, so code that runs during static initialisation can already reach it.
Shelves& shelves() {
    static Shelves instance;
    return instance;
}

std::string pathOf(std::string_view folder, std::string_view name, std::string_view extension) {
    return std::string(folder).append("/").append(name).append(extension);
}

const Json& document(const std::string& path) {
    const auto [entry, isNew] = shelves().documents.try_emplace(path);
    const auto bytes = AssetLibrary::file(path);
    // A path without a file leaves an empty document on the shelf, in which lookups find nothing,
    // until the next `install`.
    if (isNew && bytes) entry->second = Json::parse(asText(*bytes));
    return entry->second;
}

/// Where a clip is described: in the program's own library, or else in the first outside one
/// that has it.
struct ClipSource {
    // Both references point into a kept index. `outside` keeps an outside index alive; one into
    // the program's own holds only until `install` clears the documents.
    const Json& description;
    const Json& pictureBoxes;
    std::shared_ptr<const OutsideClips> outside;
};

ClipSource clipSource(std::string_view name) {
    const Json& own = document(std::string(CLIPS_FILE));
    const Json& description = member(member(own, "clips"), name);
    if (!description.is_null()) return {description, member(own, "pictures"), nullptr};
    for (const auto& library : shelves().outsideClips) {
        const Json& outside = member(member(library->index, "clips"), name);
        if (!outside.is_null()) return {outside, member(library->index, "pictures"), library};
    }
    // Found nowhere: the description is null, which is what callers test for.
    return {description, description, nullptr};
}

ClipDescription::PictureFinder picturesOf(const std::shared_ptr<const OutsideClips>& library) {
    if (!library) return {};
    // The finder shares ownership of the library, so its pictures stay reachable for as long as
    // the finder does.
    return [library](const std::string& name) -> std::shared_ptr<BitmapData> {
        const auto found = library->pictures.find(name);
        return found == library->pictures.end() ? nullptr : found->second;
    };
}

std::shared_ptr<BitmapData> bitmap(const std::string& path) {
    const auto bytes = AssetLibrary::file(path);
    if (!bytes) return nullptr;
    // Kept under the full path, so an image and a picture of the same name do not collide.
    auto& kept = shelves().bitmaps[path];
    if (!kept) kept = BitmapData::decodeStatic(*bytes);
    return kept;
}

}  // namespace

void AssetLibrary::install(std::span<const Resource> resources) {
    for (const Resource& resource : resources) {
        shelves().files[std::string(resource.path)] = resource.bytes;
    }
    // These were read from the old files. Clips go too, since a new index may now describe a name
    // that an outside library supplied. Bound classes and the outside libraries themselves stay.
    shelves().documents.clear();
    shelves().bitmaps.clear();
    shelves().clips.clear();
}

std::optional<ByteView> AssetLibrary::file(std::string_view path) {
    const auto found = shelves().files.find(path);
    if (found == shelves().files.end()) return std::nullopt;
    return found->second;
}

bool AssetLibrary::has(std::string_view name) {
    // True for a clip, an image or a sound of that name; a class bound with `bindClipClass` does
    // not count by itself.
    return !clipSource(name).description.is_null() || file(pathOf("images", name, ".png")) ||
           sound(name);
}

AssetLibrary::ClipFactory AssetLibrary::clipClass(std::string_view name) {
    const auto bound = shelves().clipClasses.find(name);
    // A bound class wins over a description. With neither, the factory returned is empty, so
    // callers must test it before calling.
    if (bound != shelves().clipClasses.end()) return bound->second;
    const auto description = clipDescription(name);
    if (!description) return {};
    // Each call makes a new clip, and all of them share the one description.
    return [description] { return std::make_shared<Clip>(description); };
}

void AssetLibrary::bindClipClass(std::string name, ClipFactory factory) {
    shelves().clipClasses[std::move(name)] = std::move(factory);
}

std::shared_ptr<const ClipDescription> AssetLibrary::clipDescription(std::string_view name) {
    const ClipSource source = clipSource(name);
    if (source.description.is_null()) return nullptr;
    // This reference stays valid while nested clips add entries of their own, because a map does
    // not move its elements.
    auto& kept = shelves().clips[std::string(name)];
    if (kept) return kept;

    // A clip that contains itself would be read for ever.
    const auto [reading, isNew] = shelves().reading.emplace(name);
    // If a holds b and b holds a, the second request for a finds its name still in the set and
    // ends the recursion here.
    if (!isNew) throw std::runtime_error("the clip " + *reading + " contains itself");
    try {
        kept = ClipDescription::parse(std::string(name), source.description, source.pictureBoxes,
                                      picturesOf(source.outside));
    } catch (...) {
        // Without this, the next request for the clip would wrongly be told that it contains
        // itself.
        shelves().reading.erase(reading);
        throw;
    }
    shelves().reading.erase(reading);
    return kept;
}

void AssetLibrary::addClipLibrary(const std::map<std::string, Bytes>& files) {
    auto library = std::make_shared<OutsideClips>();
    for (const auto& [path, bytes] : files) {
        const std::string_view name(path);
        if (name == CLIPS_FILE) {
            library->index = parseJson(asText(bytes));
        } else if (name.starts_with(PICTURES_FOLDER) && name.ends_with(PICTURE_EXTENSION)) {
            std::string refusal;
            auto picture = BitmapData::decode(bytes, &refusal);
            if (!picture) {
                throw std::runtime_error("the picture " + path + " is damaged: " + refusal);
            }
            // Cuts off folder and extension: "pictures/hero.png" has 17 characters, less 9 and 4
            // leaves the 4 of "hero". A subfolder stays part of the name.
            library->pictures[std::string(name.substr(
                PICTURES_FOLDER.size(),
                name.size() - PICTURES_FOLDER.size() - PICTURE_EXTENSION.size()))] = picture;
        } else {
            throw std::runtime_error("it holds " + path + ", which is neither clips nor a picture");
        }
    }
    // Also catches a library that came without an index file.
    if (!member(library->index, "clips").is_object()) {
        throw std::runtime_error("it describes no clips");
    }
    // Must come before the reading below, as `clipSource` finds the new clips through this list.
    shelves().outsideClips.push_back(library);

    // Read now, so that a description that is wrong fails here and not in the middle of a game.
    // A clip may read others of the library as its children, so a failure takes back every one.
    std::vector<std::string> joined;
    for (const auto& [name, description] : member(library->index, "clips").items()) {
        // Leaves out names that the program or an earlier library already describes. Their kept
        // descriptions are not this library's, and the rollback must not erase them.
        if (clipSource(name).outside == library) joined.push_back(name);
    }
    try {
        for (const std::string& name : joined) clipDescription(name);
    } catch (const std::exception& error) {
        for (const std::string& name : joined) shelves().clips.erase(name);
        shelves().outsideClips.pop_back();
        throw std::runtime_error(std::string("a clip cannot be read: ") + error.what());
    }
}

std::shared_ptr<BitmapData> AssetLibrary::image(std::string_view name) {
    return bitmap(pathOf("images", name, ".png"));
}

std::shared_ptr<BitmapData> AssetLibrary::picture(std::string_view name) {
    return bitmap(pathOf("pictures", name, ".png"));
}

std::optional<ByteView> AssetLibrary::sound(std::string_view name) {
    return file(pathOf("sounds", name, ".ogg"));
}

std::optional<ByteView> AssetLibrary::font(std::string_view name) {
    // The index gives the file's name within the fonts folder, which need not resemble the name
    // asked for.
    return file(pathOf("fonts", toText(member(document("fonts.json"), name)), ""));
}

void AssetLibrary::setImageSource(
    std::function<std::shared_ptr<BitmapData>(const std::string&)> find) {
    shelves().findOutsideImage = std::move(find);
}

std::shared_ptr<BitmapData> AssetLibrary::outsideImage(const std::string& name) {
    // Null when no source has been set. The answer is not kept here, so the source is asked again
    // every time.
    return shelves().findOutsideImage ? shelves().findOutsideImage(name) : nullptr;
}

}  // namespace voidhop
