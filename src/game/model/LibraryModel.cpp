#include "game/model/LibraryModel.h"

#include "platform/app/Clock.h"
#include "platform/core/Json.h"
#include "platform/display/BitmapData.h"
#include "platform/library/AssetLibrary.h"
#include "support/cargora2/Cargora.h"
#include "support/logging/Logger.h"

namespace voidhop {

namespace {

constexpr std::array BUILT_IN_ARCHIVES{"ingame", "level"};
constexpr int DOWNLOAD_RETRIES = 10;
constexpr double RETRY_DELAY_MS = 10;

std::optional<ByteView> builtInArchive(const std::string& key) {
    return AssetLibrary::file("archives/" + key + ".xba");
}

}  // namespace

LibraryModel::LibraryModel(AssetsLoadedSig& assetsLoaded, AssetsLoadingProgressSig& loadingProgress)
    : assetsLoaded_(assetsLoaded), loadingProgress_(loadingProgress) {}

LibraryModel::~LibraryModel() = default;

void LibraryModel::clear() {
    loading_.clear();
    archives_.clear();
    assets_.clear();
    requests_.clear();
    pendingRequests_ = 0;
}

void LibraryModel::startLoading() {
    if (!std::ranges::all_of(BUILT_IN_ARCHIVES, [](auto key) { return !!builtInArchive(key); })) {
        return downloadRequests();
    }
    pendingRequests_ = BUILT_IN_ARCHIVES.size();
    for (const char* key : BUILT_IN_ARCHIVES) {
        addArchive(key).loadByteArray(
            ByteBuffer::ofStatic(*builtInArchive(key), ByteOrder::LITTLE));
    }
}

void LibraryModel::downloadRequests() {
    pendingRequests_ = static_cast<int>(requests_.size());
    if (requests_.empty()) return assetsLoaded_.dispatch(assets_);
    for (const std::string& url : requests_) {
        Logger::info("Loadding assets from " + url);
        Cargora& archive = addArchive(url);
        loading_ += archive.on(ProgressEvent::PROGRESS, [this](const ProgressEvent& progress) {
            if (progress.bytesTotal <= 0) return;
            loadingProgress_.dispatch(
                std::floor(100.0 * progress.bytesLoaded / progress.bytesTotal));
        });
        archive.loadURL(url);
    }
}

Cargora& LibraryModel::addArchive(const std::string& key) {
    Cargora& archive =
        *(archives_[key] = std::make_unique<Cargora>(DOWNLOAD_RETRIES, RETRY_DELAY_MS));
    loading_ += archive.on(LoadEvent::COMPLETE, [this, &archive] { onArchiveLoaded(archive); });
    return archive;
}

void LibraryModel::onArchiveLoaded(const Cargora& archive) {
    Logger::info("XBA loaded... pending reqs", pendingRequests_, "[object Cargora] assets",
                 archive.count());
    if (pendingRequests_ > 1) {
        --pendingRequests_;
    } else {
        loading_ += Clock::after(0, [this] { decodeArchives(); });
    }
    Logger::info("XBA loaded... pending reqs", pendingRequests_);
}

void LibraryModel::decodeArchives() {
    for (const auto& [key, archive] : archives_) {
        for (const auto& [name, item] : archive->itemDictionary().getDictionary()) {
            try {
                decodeItem(name, item->takeData());
            } catch (const std::runtime_error& error) {
                Logger::error("Cannot use " + name + " of the archive " + key + ":", error.what());
            }
        }
    }
    assetsLoaded_.dispatch(assets_);
}

void LibraryModel::decodeItem(const std::string& name, Bytes bytes) {
    if (name.find(".json") != std::string::npos) {
        assets_[name] = std::make_shared<const Json>(parseJson(asText(bytes)));
    } else if (const auto image = BitmapData::decode(std::move(bytes))) {
        assets_[name] = image;
    } else {
        throw std::runtime_error("it is neither a document nor an image");
    }
}

}  // namespace voidhop
