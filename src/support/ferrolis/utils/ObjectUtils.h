#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/core/StaticOnly.h"

namespace voidhop {

template <class Owner>
class FieldTable;

/// Works on the members of any value: the keys of a JSON object, the indexes of a list, or the
/// fields of a class as its `FieldTable` names them.
class ObjectUtils : StaticOnly {
public:
    /// Every value but null is an `Object`.
    enum class Type { Boolean, Number, Text, List, Object };

    /// What is missing, as opposed to null.
    static Json undefined();
    static bool isNull(const Json& value);
    /// Null, undefined, NaN, an empty text or an empty list; not an empty object.
    static bool isEmpty(const Json& value);

    static int numProperties(const Json& object);
    static bool hasProperties(const Json& object) { return numProperties(object) > 0; }
    static bool isUniformPropertyType(const Json& object, Type type);
    /// Loosely: a number equals its text, and null equals undefined.
    static bool contains(const Json& object, const Json& value);

    /// Sets each member of the source on the target, and skips those that the target cannot take.
    static Json& assign(Json& target, const Json& source);
    template <class Owner, std::derived_from<Owner> Target>
    static Target& assign(Target& target, const FieldTable<Owner>& fields, const Json& source) {
        fields.apply(target, source);
        return target;
    }

    static Json& copy(const Json& source, Json& target) { return assign(target, source); }
    /// The members, in a new object.
    static Json copy(const Json& source);
    static Json clone(const Json& value);
    /// The members' values; null for null.
    static Json toArray(const Json& object);

    /// "a:1" for each member.
    static std::string toString(const Json& object, std::string_view separator = "\n");

    /// The value for a developer's eyes: a line for each member, down to that depth.
    static std::string inspect(const Json& value, int depth = 10, const std::string& indent = "\t");
    template <class Owner, std::derived_from<Owner> Instance>
    static std::string inspect(const Instance& instance, const FieldTable<Owner>& fields,
                               int depth = 10, const std::string& indent = "\t") {
        std::string lines;
        for (const auto& field : fields) {
            lines += memberLine(field.name, " = ", field.get(instance), depth, indent + '\t');
        }
        return inspectInstance(typeid(instance), lines, depth, indent);
    }

    /// With its namespaces: "voidhop::Size".
    static std::string fullClassName(const std::type_info& type);

private:
    static std::string describe(const Json& value, int depth, const std::string& indent);
    static std::string memberLine(std::string_view name, std::string_view equals, const Json& value,
                                  int depth, const std::string& indent);
    static std::string inspectInstance(const std::type_info& type, const std::string& lines,
                                       int depth, const std::string& indent);
};

}  // namespace voidhop
