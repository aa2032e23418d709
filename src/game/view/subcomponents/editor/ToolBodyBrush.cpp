/*
 * Holds a hidden preview of every template and shows the one that the current group and index
 * point to. A group must be filled by createBrushGroup before there is anything in it to show.
 * Switching, stepping and choosing by name change just the group or the index; showCurrent then
 * works out from getCurrentTemplate which sprite is visible.
 */
#include "game/view/subcomponents/editor/ToolBodyBrush.h"

#include <algorithm>

namespace voidhop {

std::shared_ptr<BodySprite> createPreview(const Body& body) {
    const auto preview = BodySprite::createBodySprite(body.behaviour);
    preview->redrawSprite(body);
    return preview;
}

void ToolBodyBrush::createBrushGroup(const std::string& group, const TemplateBodies& templates,
                                     const std::vector<std::string>& names) {
    templateLists_[group] = names;
    for (const std::string& templateName : names) {
        // A name that `templates` lacks makes at() throw, so the names must come from that same
        // map.
        addChild(brushBodySprites_[templateName] = createPreview(*templates.at(templateName)));
    }
    showCurrent();
}

void ToolBodyBrush::switchBrushGroup(const std::string& group) {
    groupName_ = group;
    currentBrushIndex_ = 0;
    showCurrent();
}

void ToolBodyBrush::step(int by) {
    const int count = static_cast<int>(templateLists_[groupName_].size());
    if (count == 0) return;
    const int index = currentBrushIndex_ + by;
    // With three templates, 1 from index 2 gives 3 % 3 = 0, and -1 from index 0 gives -1, which
    // becomes 2. From an empty brush at -1, a step forward lands on 0 and a step back on the last.
    currentBrushIndex_ = index < 0 ? count - 1 : index % count;
    showCurrent();
}

void ToolBodyBrush::setBrushByTemplate(const std::string& templateName) {
    const auto& names = templateLists_[groupName_];
    const auto found = std::ranges::find(names, templateName);
    currentBrushIndex_ = found == names.end() ? -1 : static_cast<int>(found - names.begin());
    showCurrent();
}

std::optional<std::string> ToolBodyBrush::getCurrentTemplate() const {
    const auto list = templateLists_.find(groupName_);
    // Also covers the time before a group is chosen, when no list bears the empty name. It uses
    // find because operator[] would add a list and is not allowed in a const method.
    if (list == templateLists_.end() || list->second.empty() || currentBrushIndex_ < 0) return {};
    return list->second[currentBrushIndex_];
}

void ToolBodyBrush::showCurrent() {
    const auto current = getCurrentTemplate();
    for (const auto& [templateName, sprite] : brushBodySprites_) {
        // An empty optional equals no name, so an empty brush hides them all.
        sprite->visible = templateName == current;
    }
}

}  // namespace voidhop
