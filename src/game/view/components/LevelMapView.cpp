/*
 * Turns the player's progress table into what the map may show: a level without an entry is
 * locked, one with an empty entry is open, and one with a record is finished.
 */
#include "game/view/components/LevelMapView.h"

#include "game/model/ConfigModel.h"
#include "game/resources/Assets.h"
#include "platform/core/Json.h"
#include "platform/display/Stage.h"

namespace voidhop {

void LevelMapView::showLevelInfo(const LevelJSONVO& info) {
    if (!inited()) return;
    // The record goes into the JSON that `info` points to, not into a copy; an open level's entry
    // is null and adds nothing.
    if (const auto record = progress_->find(info.id);
        record != progress_->end() && record->second) {
        (*info.json)["bestTime"] = record->second->time;
        (*info.json)["bestCheckpoints"] = record->second->checkpointsUsed;
    }
    brief->showInfo(*info.json, info.id);
    btnBlastoff().visible = canLaunch(info.id);
}

LevelMapView::Status LevelMapView::statusOf(int id) const {
    const auto record = progress_->find(id);
    if (record == progress_->end()) return Status::Locked;
    return record->second ? Status::Finished : Status::Open;
}

bool LevelMapView::canLaunch(int id) const {
    return statusOf(id) != Status::Locked || ConfigModel::ALLOW_EDITOR;
}

void LevelMapView::startMusic() {
    Assets::playMusic("music_ingame_menu");
}

void LevelMapView::fitToStage() {
    resize(stage()->stageWidth(), stage()->stageHeight());
}

}  // namespace voidhop
