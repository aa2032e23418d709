#pragma once

#include <map>
#include <optional>

#include "game/model/bodies/Body.h"
#include "game/view/subcomponents/space/sprites/BodySprite.h"

namespace voidhop {

/// One body built from each template, by the template's name.
using TemplateBodies = std::map<std::string, std::shared_ptr<Body>>;

/// A still picture of a template's body, centred on its origin as in a level.
std::shared_ptr<BodySprite> createPreview(const Body& body);

/// Follows the pointer, showing the template that a click would place.
class ToolBodyBrush : public Container {
public:
    ToolBodyBrush() { ignorePointer(); }

    void createBrushGroup(const std::string& group, const TemplateBodies& templates,
                          const std::vector<std::string>& names);

    /// Begins at the group's first template.
    void switchBrushGroup(const std::string& group);
    void showNextBrush() { step(1); }
    void showPrevBrush() { step(-1); }
    /// A name that is not in the current group leaves the brush empty.
    void setBrushByTemplate(const std::string& templateName);

    std::optional<std::string> getCurrentTemplate() const;

private:
    void step(int by);
    void showCurrent();

    std::map<std::string, std::vector<std::string>> templateLists_;
    std::string groupName_;
    std::map<std::string, std::shared_ptr<BodySprite>> brushBodySprites_;
    /// -1 for an empty brush.
    int currentBrushIndex_ = 0;
};

}  // namespace voidhop
