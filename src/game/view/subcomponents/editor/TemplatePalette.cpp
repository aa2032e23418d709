/*
 * Joins a brush tool to two thumbnail lists, one for bodies and one for junk, of which at most one
 * is visible. createTemplates fills both lists and their brush groups; after that, listTool_ marks
 * the list in which a chosen thumbnail is looked up to set the brush.
 */
#include "game/view/subcomponents/editor/TemplatePalette.h"

namespace voidhop {

TemplatePalette::TemplatePalette()
    : brushTool_(add<ToolBodyBrush>()),
      bodyListTool_(add<ToolBodyList>()),
      junkListTool_(add<ToolBodyList>()),
      listTool_(bodyListTool_) {
    bodyListTool_->visible = junkListTool_->visible = false;
}

void TemplatePalette::createTemplates(const TemplateBodies& templates) {
    brushTool_->createBrushGroup(BODIES, templates, bodyListTool_->createBodies(templates, false));
    brushTool_->createBrushGroup(JUNK, templates, junkListTool_->createBodies(templates, true));
    // Called on the tool directly, because this class's own switchBrushGroup would also open the
    // list.
    brushTool_->switchBrushGroup(BODIES);
}

void TemplatePalette::resize(double stageWidth) {
    bodyListTool_->resize(stageWidth - ToolBodyList::LEFT);
    junkListTool_->resize(stageWidth - ToolBodyList::LEFT);
}

void TemplatePalette::switchBrushGroup(const std::string& group) {
    brushTool_->switchBrushGroup(group);
    const auto list = group == JUNK ? junkListTool_ : bodyListTool_;
    // Read before anything is hidden, as both may be the same list. Choosing the open group again
    // closes its list, while choosing the other swaps them.
    const bool wasShown = list->visible;
    listTool_->visible = false;
    listTool_ = list;
    listTool_->visible = !wasShown;
}

void TemplatePalette::setBrushByListSelection(const BodySprite& thumbnail) {
    brushTool_->setBrushByTemplate(listTool_->getTemplateBySprite(thumbnail));
}

std::vector<std::shared_ptr<BodySprite>> TemplatePalette::listSprites() const {
    std::vector<std::shared_ptr<BodySprite>> thumbnails;
    for (const auto& list : {bodyListTool_, junkListTool_}) {
        for (const auto& entry : list->getBodySprites()) thumbnails.push_back(entry.second);
    }
    return thumbnails;
}

}  // namespace voidhop
