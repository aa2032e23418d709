/*
 * Unpacks asset archives into one map of documents and images and announces it with
 * `AssetsLoadedSig`. `startLoading` takes the built-in archives if it finds them all, and
 * otherwise downloads what was queued. Requests that end count `pendingRequests_` down, and the
 * last one schedules `decodeArchives`, which fills `assets_`, passes downloaded clips on to the
 * `AssetLibrary` and sends the signal. The handlers in `loading_` refer to the archives and
 * downloads held here, so they have to go before those do.
 */
#include "game/model/LibraryModel.h"

#include "game/model/ConfigModel.h"
#include "platform/app/Clock.h"
#include "platform/core/Json.h"
#include "platform/display/BitmapData.h"
#include "platform/library/AssetLibrary.h"
#include "platform/network/HttpLoader.h"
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

bool isClipLibrary(const std::string& name) {
    // The extension may stand anywhere in the name, so an address with a query after it still
    // counts.
    return name.find(AssetLibrary::CLIP_LIBRARY_EXTENSION) != std::string::npos;
}

/// Whether the address lies under the source. The source's own path ends in a slash, so a host
/// whose name merely begins like the source's does not pass.
bool comesFrom(const std::string& url, std::string source) {
    // A source `abc` becomes `abc/`: `abc/x` passes and `abcd/x` does not.
    if (!source.ends_with('/')) source += '/';
    return url.starts_with(source);
}

/// A file of clips is an archive of the files that `AssetLibrary::addClipLibrary` takes.
std::map<std::string, Bytes> unpackClipLibrary(Bytes bytes) {
    // Nothing is downloaded here, so there are no retries and no delay.
    Cargora archive(0, 0);
    archive.loadByteArray(ByteBuffer(std::move(bytes), ByteOrder::LITTLE));
    // Caught in `joinClipLibrary`, which logs it and leaves the clips out.
    if (archive.isError() || !archive.isLoaded()) throw std::runtime_error("it is no archive");
    std::map<std::string, Bytes> files;
    for (const auto& [name, item] : archive.itemDictionary().getDictionary()) {
        files[name] = item->takeData();
    }
    return files;
}

}  // namespace

LibraryModel::LibraryModel(AssetsLoadedSig& assetsLoaded, AssetsLoadingProgressSig& loadingProgress)
    : clipSource(ConfigModel::DEFAULT_ASSET_PATH),
      assetsLoaded_(assetsLoaded),
      loadingProgress_(loadingProgress) {}

// `loading_` is declared last and so is destroyed first, before the archives and downloads that
// its handlers refer to. The destructor stands here because the header only declares `Cargora` and
// `HttpLoader`.
LibraryModel::~LibraryModel() = default;

void LibraryModel::clear() {
    // The connections go first, while what their handlers refer to still exists. A
    // `decodeArchives` that is already scheduled is among them.
    loading_.clear();
    archives_.clear();
    clipDownloads_.clear();
    assets_.clear();
    requests_.clear();
    pendingRequests_ = 0;
}

void LibraryModel::startLoading() {
    // If even one built-in archive is absent, none of them is used and the queue is downloaded
    // instead.
    if (!std::ranges::all_of(BUILT_IN_ARCHIVES, [](auto key) { return !!builtInArchive(key); })) {
        return downloadRequests();
    }
    // The full count is set before the first archive starts, so that one which completes early
    // isn't taken for the last.
    pendingRequests_ = BUILT_IN_ARCHIVES.size();
    for (const char* key : BUILT_IN_ARCHIVES) {
        addArchive(key).loadByteArray(
            ByteBuffer::ofStatic(*builtInArchive(key), ByteOrder::LITTLE));
    }
}

void LibraryModel::downloadRequests() {
    pendingRequests_ = static_cast<int>(requests_.size());
    // With an empty queue no request would end and set off the decoding, so the map is announced
    // from here.
    if (requests_.empty()) return assetsLoaded_.dispatch(assets_);
    for (const std::string& url : requests_) {
        Logger::info("Loadding assets from " + url);
        if (isClipLibrary(url)) {
            downloadClipLibrary(url);
            continue;
        }
        Cargora& archive = addArchive(url);
        loading_ += archive.on(ProgressEvent::PROGRESS, [this](const ProgressEvent& progress) {
            // Without a known total there is no percentage to give, and a total of 0 would be
            // divided by.
            if (progress.bytesTotal <= 0) return;
            // 150 of 400 bytes are 37.5 percent, sent as 37. The figure is that of one archive,
            // not of the whole queue.
            loadingProgress_.dispatch(
                std::floor(100.0 * progress.bytesLoaded / progress.bytesTotal));
        });
        archive.loadURL(url);
    }
}

Cargora& LibraryModel::addArchive(const std::string& key) {
    Cargora& archive =
        *(archives_[key] = std::make_unique<Cargora>(DOWNLOAD_RETRIES, RETRY_DELAY_MS));
    // Connected before the caller starts the load, so that the completion isn't missed. The
    // captured reference stays good when `archives_` grows, as the map holds only a pointer to the
    // `Cargora`.
    loading_ += archive.on(LoadEvent::COMPLETE,
                           [this, &archive] { onLoaded("[object Cargora]", archive.count()); });
    return archive;
}

void LibraryModel::downloadClipLibrary(const std::string& url) {
    // The handlers below keep this reference; adding other entries to a `std::map` doesn't move
    // it.
    ClipDownload& download = clipDownloads_[url];
    download.loader = std::make_unique<HttpLoader>(HttpLoader::Mode::DOWNLOAD);
    HttpLoader& loader = *download.loader;
    loading_ += loader.on(LoadEvent::COMPLETE, [this, &download, &loader] {
        download.bytes = loader.takeData();
        // The address is the one that the loader gives on completion, not the one queued, and it
        // is what `joinClipLibrary` checks.
        download.origin = loader.url();
        onLoaded("[object HttpLoader]", 0);
    });
    // A failure ends the request too, or the remaining assets would wait for it forever. `bytes`
    // stays empty, which `joinClipLibrary` takes as nothing to add.
    for (const auto failure : {LoadErrorEvent::IO_ERROR, LoadErrorEvent::SECURITY_ERROR}) {
        loading_ += loader.on(failure, [this] {
            Logger::error("The tutorial clip library failed to load.");
            onRequestEnded();
        });
    }
    loader.load({url});
}

void LibraryModel::onLoaded(std::string_view loader, int assets) {
    Logger::info("XBA loaded... pending reqs", pendingRequests_, std::string(loader) + " assets",
                 assets);
    onRequestEnded();
    Logger::info("XBA loaded... pending reqs", pendingRequests_);
}

void LibraryModel::onRequestEnded() {
    // Of 2 requests, the first to end lowers the count to 1; the second finds 1 and schedules the
    // decoding.
    if (pendingRequests_ > 1) {
        --pendingRequests_;
    } else {
        // Put off to a later tick, so that decoding doesn't take an archive's items from within
        // that archive's own completion handler.
        loading_ += Clock::after(0, [this] { decodeArchives(); });
    }
}

void LibraryModel::decodeArchives() {
    // The map runs in order of its keys and a later item replaces an earlier one: a name found in
    // both `ingame` and `level` ends as the one from `level`.
    for (const auto& [key, archive] : archives_) {
        for (const auto& [name, item] : archive->itemDictionary().getDictionary()) {
            try {
                // A picture of a built-in archive is made again from the program's own pages
                // whenever it is unpacked, so that its file is not kept as well.
                decodeItem(name, item->takeData(), item->reinflater());
            } catch (const std::runtime_error& error) {
                Logger::error("Cannot use " + name + " of the archive " + key + ":", error.what());
            }
        }
    }
    // In the order of the queue, since the first to join keeps a name.
    for (const std::string& url : requests_) {
        // Plain archives in the queue have no entry here, and nor has anything when the built-in
        // archives were used.
        if (const auto download = clipDownloads_.find(url); download != clipDownloads_.end()) {
            joinClipLibrary(url, download->second);
        }
    }
    assetsLoaded_.dispatch(assets_);
}

// The name settles documents and clip files. Whatever is left is tried as an image, whatever its
// ending.
void LibraryModel::decodeItem(const std::string& name, Bytes bytes, std::function<Bytes()> again) {
    if (name.find(".json") != std::string::npos) {
        assets_[name] = std::make_shared<const Json>(parseJson(asText(bytes)));
    } else if (isClipLibrary(name)) {
        // Clips join the library only from a download whose origin is checked.
    } else if (std::string refusal; const auto image = BitmapData::decode(
                                        std::move(bytes), std::move(again), &refusal)) {
        assets_[name] = image;
    } else {
        // `decodeArchives` catches this and adds the names of the item and its archive to the log.
        throw std::runtime_error("it is neither a document nor an intact image: " + refusal);
    }
}

void LibraryModel::joinClipLibrary(const std::string& url, ClipDownload& download) const {
    if (download.bytes.empty()) return;
    // A refusal ends here, so the other clip files still join and `decodeArchives` still gets to
    // send its signal.
    try {
        // `clipSource` is read only now, so a value set while the downloads were under way still
        // counts.
        if (!comesFrom(download.origin, clipSource)) {
            throw std::runtime_error("it does not come from " + clipSource);
        }
        AssetLibrary::addClipLibrary(unpackClipLibrary(std::move(download.bytes)));
    } catch (const std::runtime_error& error) {
        Logger::error("Cannot use the clips of " + url + ":", error.what());
    }
}

}  // namespace voidhop
