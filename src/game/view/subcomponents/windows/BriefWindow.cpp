/*
 * Fills the mission brief in two stages. `show` puts up the level's number and the launch button
 * from the map entry alone, and `showInfo` adds the elements and the player's record from the
 * level's data. `levelInfoID_` remembers whose data is on display, so that `show` keeps the lists
 * for the same level and empties them for another. The record parts start hidden on each fill and
 * are shown one by one as they apply.
 */
#include "game/view/subcomponents/windows/BriefWindow.h"

#include "game/model/ConfigModel.h"
#include "game/resources/Dict.h"
#include "game/utils/GeometryUtils.h"
#include "platform/core/Characters.h"
#include "platform/core/Json.h"

namespace voidhop {

namespace {

constexpr double DEFAULT_OXYGEN_SECONDS = 100;
constexpr double LARGE_BLASTOFF_SCALE = 1.8;
/// The launch button grows up and to the left from this corner.
constexpr Point BLASTOFF_CORNER{996, 190};
constexpr Point BLASTOFF_SIZE{245, 50};

/// 0 when there is none.
double amount(const Json& object, std::string_view key) {
    // A missing, null or zero value is falsy and gives 0, so callers cannot tell these cases
    // apart.
    const Json& value = member(object, key);
    return toBool(value) ? toNumber(value) : 0;
}

}  // namespace

BriefWindow::BriefWindow() : ClipWindow("brief_window", Buttons::Cursor::Hand) {
    updateLang();
    buttons_.setUp(btnClose());
}

// May be called again after a change of language: setting up the launch button anew replaces its
// listeners.
void BriefWindow::updateLang() {
    Dict::langTextField(clip_->textField("title"), Dict::STR_MAP_BRIEF);
    Dict::langTextField(clip_->textField("systemElementsLabel"), Dict::STR_MAP_ELEMENTS);
    Dict::langTextField(clip_->textField("bestTimeLabel"), Dict::STR_MAP_TIME);
    Dict::langTextField(clip_->textField("nextAwardLabel"), Dict::STR_MAP_AWARD);
    buttons_.setUpLabelled(btnBlastoff(), Dict::STR_MAP_BLASTOFF);
}

void BriefWindow::show(const LevelEntry& entry) {
    showLevelLine(entry.id);
    // Null stands for an overview without elements, which leaves both lists empty.
    if (entry.id != levelInfoID_) showElements(nullptr);
    btnBlastoff().visible = entry.status != "locked";
}

void BriefWindow::showInfo(const Json& data, int id) {
    levelInfoID_ = id;
    showLevelLine(id);
    // Hidden first, because `showRecord` only ever turns parts on; otherwise medals and times of
    // the previous level would remain.
    for (const char* part :
         {"award", "bestTime", "bestTimeLabel", "nextAward", "nextAwardLabel", "nextAwardImage"}) {
        clip_->findChild(part)->visible = false;
    }
    if (const Json& level = member(data, "map_config"); !level.is_null()) {
        showRecord(data, member(level, "settings"));
    }
    showElements(member(data, "overview"));

    Clip& button = btnBlastoff();
    if (ConfigModel::LARGE_GUI) button.setScale(LARGE_BLASTOFF_SCALE);
    // Subtracting the scaled size keeps the lower right corner in place: at scale 1 the button
    // stands at (751, 140), at 1.8 at (555, 100).
    button.setPosition(BLASTOFF_CORNER - BLASTOFF_SIZE * button.scaleX);
}

void BriefWindow::showLevelLine(int id) {
    Dict::langTextField(clip_->textField("level"),
                        toUpperCase(Dict::STR_MAP_LEVEL) + " " + std::to_string(id));
}

void BriefWindow::showElements(const Json& overview) {
    // The order here is the order on screen. The texts are read from `Dict` at each call, so they
    // are in the current language.
    const std::pair<const char*, const std::string&> elements[] = {
        {"asteroid", Dict::STR_MAP_ASTEROIDS},
        {"fueltank", Dict::STR_MAP_FUELTANKS},
        {"oxygentank", Dict::STR_MAP_OXYGENTANKS},
        {"dustfield", Dict::STR_MAP_DUSTFIELDS},
        {"wormhole", Dict::STR_MAP_WORMHOLES},
        {"blackhole", Dict::STR_MAP_BLACKHOLE},
        {"junk", Dict::STR_MAP_JUNK},
    };
    std::string names;
    std::string counts;
    for (const auto& [key, text] : elements) {
        const double count = amount(overview, key);
        // Skipping an element in both strings keeps each count on the same line as its name.
        if (count == 0) continue;
        names += toUpperCase(text) + '\n';
        counts += numberText(count) + '\n';
    }
    Dict::langTextField(clip_->textField("element_list"), names);
    Dict::langTextField(clip_->textField("element_count"), counts);
}

void BriefWindow::showRecord(const Json& data, const Json& settings) {
    const ScoreVO best{.time = amount(data, "bestTime"),
                       .checkpointsUsed = amount(data, "bestCheckpoints"),
                       .silverTime = amount(settings, "silverTime"),
                       .goldTime = amount(settings, "goldTime"),
                       .silverCheckpoints = amount(settings, "silverCheckpoints"),
                       .goldCheckpoints = amount(settings, "goldCheckpoints")};
    // A best time of 0 means that the level has not been finished.
    if (best.time == 0) {
        // Bronze is for arriving at all, so its limit is the oxygen.
        const double oxygen = amount(settings, "oxygenTotal");
        return showNextAward(ScoreVO::AWARD_BRONZE, oxygen != 0 ? oxygen : DEFAULT_OXYGEN_SECONDS);
    }

    showTime("bestTime", best.time);
    // Without both limits no medal can be worked out, so the best time stands alone.
    if (best.goldTime == 0 || best.silverTime == 0) return;
    const int award = best.earnedAward();
    if (award != ScoreVO::AWARD_BRONZE) showMedal("award", award);
    // After silver, gold is still to win, and its time limit is shown as the goal; after gold
    // nothing follows.
    if (award == ScoreVO::AWARD_SILVER) showNextAward(ScoreVO::AWARD_GOLD, best.goldTime);
}

// The award number doubles as the frame of the medal clip.
void BriefWindow::showMedal(std::string_view clipName, int award) {
    Clip& medal = clip_->clip(clipName);
    medal.gotoAndStop(award);
    medal.visible = true;
}

void BriefWindow::showNextAward(int award, double seconds) {
    showMedal("nextAwardImage", award);
    showTime("nextAward", seconds);
}

// The label's name is derived: "bestTime" also shows "bestTimeLabel". A new field therefore needs
// a text field with that ending.
void BriefWindow::showTime(const std::string& fieldName, double seconds) {
    TextField& field = clip_->textField(fieldName);
    Dict::langTextField(field, GeometryUtils::formatTime(seconds));
    field.visible = clip_->textField(fieldName + "Label").visible = true;
}

}  // namespace voidhop
