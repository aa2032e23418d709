#pragma once

#include "game/view/subcomponents/editor/ToolBodyList.h"

namespace voidhop {

/// The brush, and the two lists from which its template is picked: the objects and the junk.
class TemplatePalette : public Container {
public:
    static inline const std::string BODIES = "bodies";
    static inline const std::string JUNK = "junk";

    TemplatePalette();

    void createTemplates(const TemplateBodies& templates);
    void resize(double stageWidth);

    /// Makes the group current and shows its list, or hides that if it was shown.
    void switchBrushGroup(const std::string& group);
    bool holdsJunk() const { return listTool_ == junkListTool_; }

    ToolBodyBrush& brush() { return *brushTool_; }
    std::optional<std::string> getBrushTemplate() const { return brushTool_->getCurrentTemplate(); }
    void setBrushByListSelection(const BodySprite& thumbnail);

    /// The thumbnails of both lists.
    std::vector<std::shared_ptr<BodySprite>> listSprites() const;
    /// That of the current group.
    ToolBodyList& listWindow() { return *listTool_; }

private:
    std::shared_ptr<ToolBodyBrush> brushTool_;
    std::shared_ptr<ToolBodyList> bodyListTool_;
    std::shared_ptr<ToolBodyList> junkListTool_;
    std::shared_ptr<ToolBodyList> listTool_;
};

}  // namespace voidhop
