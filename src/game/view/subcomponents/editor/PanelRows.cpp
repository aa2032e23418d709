/*
 * Converts a body's record or a level into rows for a PropertyBar, and a level panel's contents
 * back into a LevelVO. Both level functions go through the same two field tables, so a field added
 * to either table is listed and read back alike.
 */
#include "game/view/subcomponents/editor/PanelRows.h"

#include <set>

#include "game/signals/LevelFields.h"
#include "platform/core/Fields.h"

namespace voidhop {
namespace {

const FieldTable<LevelVO>& borderRows() {
    static const FieldTable<LevelVO> table{
        {"borderLeft", &LevelVO::borderLeft},
        {"borderTop", &LevelVO::borderTop},
        {"borderWidth", &LevelVO::borderWidth},
        {"borderHeight", &LevelVO::borderHeight},
    };
    return table;
}

}  // namespace

std::vector<PropertyBar::Property> bodyRows(const Json& record) {
    // Keys are matched exactly, and any key not named here gets a row.
    static const std::set<std::string_view> UNLISTED{
        "template",     "behaviour",        "currentPathAngle",   "dirty",
        "mouseEnabled", "path_waypoints",   "movementProhibited", "fuel",
        "visible",      "bonusFuelRemains", "bonusTimeRemains",   "object_id"};
    std::vector<PropertyBar::Property> rows;
    // A JSON object keeps its keys sorted.
    for (const auto& [key, value] : record.items()) {
        if (!UNLISTED.contains(key)) rows.emplace_back(key, value);
    }
    return rows;
}

std::vector<PropertyBar::Property> levelRows(const LevelVO& level) {
    std::vector<PropertyBar::Property> rows;
    // The order of the tables is the order of the rows, so the borders come first.
    for (const auto* fields : {&borderRows(), &settingFields()}) {
        for (const auto& field : *fields) rows.emplace_back(field.name, field.get(level));
    }
    return rows;
}

LevelVO levelFromRows(const Json& contents) {
    // Starts from a default LevelVO: members that neither table covers keep their defaults and do
    // not come from the edited level.
    LevelVO level;
    borderRows().apply(level, contents);
    settingFields().apply(level, contents);
    return level;
}

}  // namespace voidhop
