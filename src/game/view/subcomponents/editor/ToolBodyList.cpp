/*
 * Turns one side of the junk split into a scrolling row of thumbnails, and finds the template name
 * again from a thumbnail. createBodies filters, measures, sorts and then places, in that order,
 * because placing also scales. The names it returns run in the order of the row, so whoever steps
 * through them follows what is on the screen.
 */
#include "game/view/subcomponents/editor/ToolBodyList.h"

#include <algorithm>

#include "platform/core/Characters.h"

namespace voidhop {
namespace {

constexpr double PANE_HEIGHT = 120;
constexpr double THUMBNAIL_HEIGHT = 100;
constexpr double GAP = 10;
/// The window's edge shows around the pane.
constexpr double EDGE = 1;

// Decodes first, so that whole letters are lowered and not single bytes of UTF-8.
Characters withoutCase(const std::string& name) {
    Characters letters = decodeUtf8(name);
    std::ranges::transform(letters, letters.begin(), toLower);
    return letters;
}

/// Returns its right edge. A comet's origin is its head, so it is the box that is placed.
double fitIntoRow(BodySprite& thumbnail, double left) {
    // Shrinks but never enlarges: a height of 200 gets a scale of 0.5, while one of 80 stays as it
    // is.
    if (thumbnail.height() > THUMBNAIL_HEIGHT) {
        thumbnail.setScale(THUMBNAIL_HEIGHT / thumbnail.height());
    }
    // Measured after scaling, which changes the box. The sum below counts on a thumbnail that
    // still stands at 0, 0: if its box begins at -30 and `left` is 110, it moves to 140 and its
    // box begins at 110.
    const Rect box = thumbnail.boundsInParent();
    thumbnail.setPosition({left - box.x, THUMBNAIL_HEIGHT / 2 - box.center().y});
    return left + box.width;
}

}  // namespace

ToolBodyList::ToolBodyList()
    : ControlWindow("Templates:"), scrollContent_(content().add<ScrollPane>(Color{0x000000})) {
    x = LEFT;
    draggable = false;
    scrollContent_->x = EDGE;
}

void ToolBodyList::resize(double width) {
    setSize(width, TITLE_BAR_HEIGHT + PANE_HEIGHT);
    // The edge stays free at the left, the right and the bottom: a width of 600 leaves 598 for the
    // pane, and its height is 119.
    scrollContent_->setSize(width - 2 * EDGE, PANE_HEIGHT - EDGE);
}

std::vector<std::string> ToolBodyList::createBodies(const TemplateBodies& templates, bool junk) {
    std::vector<std::string> names;
    for (const auto& [templateName, body] : templates) {
        if ((body->kind == BodyKind::JUNK) != junk) continue;
        const auto thumbnail = bodySprites_[templateName] = createPreview(*body);
        thumbnail->name = templateName;
        // Kinds that are picked by only a part of them in a level are picked anywhere here.
        thumbnail->handCursor = thumbnail->mouseEnabled = true;
        // The thumbnail itself is then the pointer's target and not some part of it, as
        // getTemplateBySprite needs.
        thumbnail->mouseChildren = false;
        names.push_back(templateName);
    }
    std::ranges::stable_sort(names, {}, [this](const std::string& templateName) {
        // These heights are still unscaled, so bodies 150 and 300 high sort by their true size
        // though both end up 100 high. Equal heights go by name, whatever its case.
        return std::pair(bodySprites_[templateName]->height(), withoutCase(templateName));
    });

    double left = 0;
    for (const std::string& templateName : names) {
        scrollContent_->content().addChild(bodySprites_[templateName]);
        left = fitIntoRow(*bodySprites_[templateName], left) + GAP;
    }
    scrollContent_->update();
    return names;
}

std::string ToolBodyList::getTemplateBySprite(const BodySprite& sprite) const {
    for (const auto& [templateName, thumbnail] : bodySprites_) {
        // Compares addresses, so the brush's own preview of the same template does not match.
        if (thumbnail.get() == &sprite) return templateName;
    }
    return {};
}

}  // namespace voidhop
