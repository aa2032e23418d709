#include "platform/library/AssetLibrary.h"

#include "platform/core/Json.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipDescription.h"

namespace voidhop {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// The files, and whatever has been read from them so far.
struct Shelves {
    ByName<ByteView> files;
    ByName<Json> documents;
    ByName<std::shared_ptr<BitmapData>> bitmaps;
    ByName<std::shared_ptr<const ClipDescription>> clips;
    ByName<AssetLibrary::ClipFactory> clipClasses;
    std::function<std::shared_ptr<BitmapData>(const std::string&)> findOutsideImage;
};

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
    if (isNew && bytes) entry->second = Json::parse(asText(*bytes));
    return entry->second;
}

const Json& clipSource(std::string_view name) {
    return member(member(document("clips.json"), "clips"), name);
}

std::shared_ptr<BitmapData> bitmap(const std::string& path) {
    const auto bytes = AssetLibrary::file(path);
    if (!bytes) return nullptr;
    auto& kept = shelves().bitmaps[path];
    if (!kept) kept = BitmapData::decodeStatic(*bytes);
    return kept;
}

}  // namespace

void AssetLibrary::install(std::span<const Resource> resources) {
    for (const Resource& resource : resources) {
        shelves().files[std::string(resource.path)] = resource.bytes;
    }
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
    return !clipSource(name).is_null() || file(pathOf("images", name, ".png")) || sound(name);
}

AssetLibrary::ClipFactory AssetLibrary::clipClass(std::string_view name) {
    const auto bound = shelves().clipClasses.find(name);
    if (bound != shelves().clipClasses.end()) return bound->second;
    const auto description = clipDescription(name);
    if (!description) return {};
    return [description] { return std::make_shared<Clip>(description); };
}

void AssetLibrary::bindClipClass(std::string name, ClipFactory factory) {
    shelves().clipClasses[std::move(name)] = std::move(factory);
}

std::shared_ptr<const ClipDescription> AssetLibrary::clipDescription(std::string_view name) {
    const Json& source = clipSource(name);
    if (source.is_null()) return nullptr;
    auto& kept = shelves().clips[std::string(name)];
    if (!kept) {
        kept = ClipDescription::parse(std::string(name), source,
                                      member(document("clips.json"), "pictures"));
    }
    return kept;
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
    return file(pathOf("fonts", toText(member(document("fonts.json"), name)), ""));
}

void AssetLibrary::setImageSource(
    std::function<std::shared_ptr<BitmapData>(const std::string&)> find) {
    shelves().findOutsideImage = std::move(find);
}

std::shared_ptr<BitmapData> AssetLibrary::outsideImage(const std::string& name) {
    return shelves().findOutsideImage ? shelves().findOutsideImage(name) : nullptr;
}

}  // namespace voidhop
