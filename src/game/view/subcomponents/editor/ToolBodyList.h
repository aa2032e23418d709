#pragma once

#include "game/view/subcomponents/editor/ToolBodyBrush.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ScrollPane.h"

namespace voidhop {

/// A strip of thumbnails along the top of the stage, one for each template of a group.
class ToolBodyList : public ControlWindow {
public:
    static constexpr double LEFT = 150;

    ToolBodyList();

    void resize(double width);

    /// Lists the junk, or all but the junk, from small to large. Returns the names in that order.
    std::vector<std::string> createBodies(const TemplateBodies& templates, bool junk);

    const std::map<std::string, std::shared_ptr<BodySprite>>& getBodySprites() const {
        return bodySprites_;
    }
    /// Empty for a sprite that is none of its thumbnails.
    std::string getTemplateBySprite(const BodySprite& sprite) const;

private:
    std::shared_ptr<ScrollPane> scrollContent_;
    std::map<std::string, std::shared_ptr<BodySprite>> bodySprites_;
};

}  // namespace voidhop
