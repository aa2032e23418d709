#pragma once

#include <functional>

#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "platform/core/Bytes.h"

namespace voidhop {

class Cargora;
class HttpLoader;

/// Turns the asset archives into one map of parsed documents and decoded images.
class LibraryModel {
public:
    LibraryModel(AssetsLoadedSig& assetsLoaded, AssetsLoadingProgressSig& loadingProgress);
    ~LibraryModel();

    /// Ends with `AssetsLoadedSig`, on a later tick. An unusable item is logged and left out.
    void startLoading();
    void clear();

    /// Queues an archive to download in a program that has none built in.
    void addRequestXBA(std::string url) { requests_.push_back(std::move(url)); }
    /// Queues a file of clips, whose name has `AssetLibrary::CLIP_LIBRARY_EXTENSION` in it, to
    /// download likewise. Its clips join the library if it comes from `clipSource`.
    void addRequestClipLibrary(std::string url) { requests_.push_back(std::move(url)); }
    const std::vector<std::string>& requests() const { return requests_; }

    /// The only place that clips from outside may come from: the asset host of the build's
    /// settings.
    std::string clipSource;

private:
    /// A file of clips on its way, and then what came.
    struct ClipDownload {
        std::unique_ptr<HttpLoader> loader;
        Bytes bytes;
        std::string origin;
    };

    Cargora& addArchive(const std::string& key);
    void downloadRequests();
    void downloadClipLibrary(const std::string& url);
    void onLoaded(std::string_view loader, int assets);
    void onRequestEnded();
    void decodeArchives();
    /// `again`, where there is one, makes the bytes anew.
    void decodeItem(const std::string& name, Bytes bytes, std::function<Bytes()> again);
    void joinClipLibrary(const std::string& url, ClipDownload& download) const;

    AssetsLoadedSig& assetsLoaded_;
    AssetsLoadingProgressSig& loadingProgress_;
    std::map<std::string, std::unique_ptr<Cargora>> archives_;
    std::map<std::string, ClipDownload> clipDownloads_;
    std::vector<std::string> requests_;
    int pendingRequests_ = 0;
    AssetMap assets_;
    Connections loading_;
};

}  // namespace voidhop
