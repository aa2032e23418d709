#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/model/bodies/Body.h"
#include "platform/core/StaticOnly.h"

namespace voidhop {

/// The values that all bodies of one sort start from. The behaviour word selects their class.
struct Template {
    std::string behaviour;
    std::shared_ptr<const Json> settings;
};

/// Builds bodies from their records and the templates that those name.
struct BodyFactory : StaticOnly {
    /// Replaces all templates with those of an object of name to record.
    static void initTemplates(const Json& records);

    /// None for an unknown template, or one whose behaviour word selects no class.
    static std::shared_ptr<Body> build(const Json& record);

    /// The value of a field on a body built from the template alone; null when there is none.
    static Json getDefaultValue(std::string_view templateName, std::string_view field);

    /// The body built from the template alone, if it builds one.
    static const Body* getDefaultBody(std::string_view templateName);

    static const Template* getTemplate(std::string_view name);

    /// A new body of each template, by the template's name.
    static std::map<std::string, std::shared_ptr<Body>> getTemplateBodies();
};

}  // namespace voidhop
