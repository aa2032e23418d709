#pragma once

#include <memory>
#include <string>

#include "game/signals/Campaign.h"

namespace voidhop {

class DisplayObject;
class PlayerModel;

/// A leaderboard and play-tracking service. This one does nothing, so no data leaves the device.
class GameAPI {
public:
    explicit GameAPI(PlayerModel& playerModel) : playerModel(playerModel) {}
    virtual ~GameAPI() = default;

    virtual void connect(DisplayObject& /*layer*/) {}
    virtual void saveUserData(const UserData&) {}
    virtual void startPlay(const std::string& /*label*/) {}
    virtual void endPlay() {}
    virtual void showScore() {}
    virtual void trackEvent(const std::string& /*name*/, int /*level*/) {}
    virtual void addScore(int /*level*/, double /*seconds*/) {}

    PlayerModel& playerModel;
};

/// The game's one way to the tracking service. It sees to it that each play is ended only once.
class APIService {
public:
    explicit APIService(PlayerModel& player) : backend_(std::make_unique<GameAPI>(player)) {}

    void setBackend(std::unique_ptr<GameAPI> backend) { backend_ = std::move(backend); }

    void connect(DisplayObject& layer) { backend_->connect(layer); }
    void saveUserData(const UserData& data) { backend_->saveUserData(data); }
    void showScore() { backend_->showScore(); }
    void trackEvent(const std::string& name, int level) { backend_->trackEvent(name, level); }
    void addScore(int level, double seconds) { backend_->addScore(level, seconds); }

    void startPlay(const std::string& label = {}) {
        playInProgress_ = true;
        backend_->startPlay(label);
    }

    void endPlay() {
        if (!playInProgress_) return;
        playInProgress_ = false;
        backend_->endPlay();
    }

private:
    std::unique_ptr<GameAPI> backend_;
    bool playInProgress_ = false;
};

}  // namespace voidhop
