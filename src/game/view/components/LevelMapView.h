#pragma once

#include "game/signals/ValueObjects.h"
#include "game/view/subcomponents/windows/BriefWindow.h"
#include "game/view/subcomponents/windows/PauseWindow.h"

namespace voidhop {

/// What the tablet map and the desktop map have in common: the player's progress, a mission brief
/// and a settings menu. Each map is empty until it is given its first list.
class LevelMapView : public Sprite {
public:
    enum class Status { Finished, Locked, Open };

    /// Progress that arrives before the first list is only stored.
    virtual void updateUserData(const UserData& data) { progress_ = data.finishedLevels; }
    virtual void resize(double width, double height) = 0;
    /// Adds the player's record to the level's data and shows that in the brief.
    virtual void showLevelInfo(const LevelJSONVO& info);
    virtual void hide() { visible = false; }

    virtual Status statusOf(int id) const;
    bool canLaunch(int id) const;

    Clip& btnBlastoff() const { return brief->btnBlastoff(); }

    std::shared_ptr<BriefWindow> brief;
    std::shared_ptr<PauseWindow> settingsMenu;

protected:
    LevelMapView() { mouseEnabled = false; }

    bool inited() const { return brief != nullptr; }
    static void startMusic();
    void fitToStage();

private:
    std::shared_ptr<const ProgressTable> progress_ = std::make_shared<ProgressTable>();
};

}  // namespace voidhop
