/*
 * Makes bodies in two layers: a template's settings first, then the record's own values on top.
 * The templates live in one table for the whole program, which initTemplates() must fill before
 * anything can be built. A second table keeps one sample body for each template asked about, from
 * which default field values are read.
 */
#include "game/model/BodyFactory.h"

#include "game/model/bodies/BodyShip.h"
#include "platform/core/Fields.h"

namespace voidhop {
namespace {

// The transparent comparison lets both tables be searched by a string_view without building a
// string.
std::map<std::string, Template, std::less<>> templates;
std::map<std::string, std::shared_ptr<Body>, std::less<>> templateInstances;

template <class Kind, class... OtherKinds>
std::shared_ptr<Body> buildOneOf(std::string_view behaviour) {
    if (behaviour == Kind::BEHAVIOUR) return std::make_shared<Kind>();
    // The kinds are tried in order and the first match wins. The constexpr test ends the
    // recursion, as a call with no kinds left would not compile.
    if constexpr (sizeof...(OtherKinds) > 0) return buildOneOf<OtherKinds...>(behaviour);
    return nullptr;
}

std::shared_ptr<Body> buildClass(std::string_view behaviour) {
    return buildOneOf<BodyOrbitableAsteroid, BodyOrbitableHome, BodyOrbitableBlackHole,
                      BodyOrbitableWhiteHole, BodyOrbitableWormHole, BodyOrbitableHypernova,
                      BodyComet, BodyDustField, BodyJunk, BodyShip>(behaviour);
}

}  // namespace

void BodyFactory::initTemplates(const Json& records) {
    templates.clear();
    // The samples were built from the old templates, so they must go too. Pointers from
    // getTemplate() and getDefaultBody() end here.
    templateInstances.clear();
    for (const auto& [name, record] : records.items()) {
        templates[name] = {toText(member(record, "behaviour")), std::make_shared<Json>(record)};
    }
}

std::shared_ptr<Body> BodyFactory::build(const Json& record) {
    const Template* source = getTemplate(toText(member(record, "template")));
    const auto body = source ? buildClass(source->behaviour) : nullptr;
    if (body) {
        body->applySettings(*source->settings);
        // The record comes second so that its values win: if the template sets a field to 10 and
        // the record to 25, the body has 25.
        body->applySettings(record);
    }
    return body;
}

Json BodyFactory::getDefaultValue(std::string_view templateName, std::string_view field) {
    const Body* body = getDefaultBody(templateName);
    // The field is looked up in the body's own description, so an unknown field gives null just as
    // an unknown template does.
    const auto* found = body ? body->fields().find(field) : nullptr;
    return found ? found->get(*body) : Json();
}

const Body* BodyFactory::getDefaultBody(std::string_view templateName) {
    // Unknown names are turned away first, so they leave no entry among the samples.
    if (!getTemplate(templateName)) return nullptr;
    auto found = templateInstances.find(templateName);
    if (found == templateInstances.end()) {
        // A template that builds no body is stored as null, so the attempt is not repeated.
        found = templateInstances.emplace(templateName, build({{"template", templateName}})).first;
    }
    return found->second.get();
}

const Template* BodyFactory::getTemplate(std::string_view name) {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

std::map<std::string, std::shared_ptr<Body>> BodyFactory::getTemplateBodies() {
    std::map<std::string, std::shared_ptr<Body>> bodies;
    for (const auto& [name, source] : templates) {
        // Templates that build no body are left out of the result, so it can be smaller than the
        // table.
        if (auto body = build({{"template", name}})) bodies.emplace(name, std::move(body));
    }
    return bodies;
}

}  // namespace voidhop
