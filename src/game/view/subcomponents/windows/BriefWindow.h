#pragma once

#include "game/signals/Campaign.h"
#include "game/view/subcomponents/windows/ClipWindow.h"
#include "platform/core/JsonFwd.h"

namespace voidhop {

/// The mission brief: what a level holds, the player's best time there and the next award to win.
class BriefWindow : public ClipWindow {
public:
    BriefWindow();

    void updateLang();
    /// A quick fill, while the level's data is on its way.
    void show(const LevelEntry& entry);
    /// `data` is a level's, with `bestTime` and `bestCheckpoints` added if it has been finished.
    void showInfo(const Json& data, int id);

    Clip& btnBlastoff() const { return clip_->clip("blastoff"); }
    Clip& btnClose() const { return clip_->clip("close"); }

    /// A place for a sponsor's logo, which the tablet map links to the community board.
    std::shared_ptr<DisplayObject> sponsorLogo;

private:
    void showLevelLine(int id);
    void showElements(const Json& overview);
    void showRecord(const Json& data, const Json& settings);
    void showMedal(std::string_view clipName, int award);
    void showNextAward(int award, double seconds);
    void showTime(const std::string& fieldName, double seconds);

    std::optional<int> levelInfoID_;
};

}  // namespace voidhop
