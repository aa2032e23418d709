#pragma once

#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "platform/core/Bytes.h"

namespace voidhop {

class Cargora;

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
    const std::vector<std::string>& requests() const { return requests_; }

private:
    Cargora& addArchive(const std::string& key);
    void downloadRequests();
    void onArchiveLoaded(const Cargora& archive);
    void decodeArchives();
    void decodeItem(const std::string& name, Bytes bytes);

    AssetsLoadedSig& assetsLoaded_;
    AssetsLoadingProgressSig& loadingProgress_;
    std::map<std::string, std::unique_ptr<Cargora>> archives_;
    std::vector<std::string> requests_;
    int pendingRequests_ = 0;
    AssetMap assets_;
    Connections loading_;
};

}  // namespace voidhop
