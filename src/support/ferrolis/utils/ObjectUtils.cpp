/*
 * Counts, compares, merges and prints the members of JSON values. Counting, searching, merging and
 * listing go through membersOf, which presents a plain value as an empty list, so a number or a
 * text simply has nothing to visit. For printing, describe and memberLine call each other down the
 * value, and memberLine spends one level of depth at each step until describe falls back to plain
 * text.
 */
#include "support/ferrolis/utils/ObjectUtils.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

/// The value if it can have members, or else an empty list: walked as it is, a number or a text
/// would pass for its own only member.
const Json& membersOf(const Json& value) {
    // Static, because the function returns a reference and a local list would be gone by then.
    static const Json none = Json::array();
    return value.is_structured() ? value : none;
}

bool isAbsent(const Json& value) {
    return value.is_null() || value.is_discarded();
}

bool hasType(const Json& value, ObjectUtils::Type type) {
    switch (type) {
        case ObjectUtils::Type::Boolean: return value.is_boolean();
        case ObjectUtils::Type::Number: return value.is_number();
        case ObjectUtils::Type::Text: return value.is_string();
        case ObjectUtils::Type::List: return value.is_array();
        default: return !isAbsent(value);
    }
}

bool looselyEqual(const Json& a, const Json& b) {
    // Null and undefined equal only each other. Settling this first keeps them out of the
    // conversions below, where they could come to match a number or a text.
    if (isAbsent(a) || isAbsent(b)) return isAbsent(a) && isAbsent(b);
    if (a.type() == b.type() || (a.is_structured() && b.is_structured())) return a == b;
    // Only one side is structured by now. Once it is turned into text, neither side is, so the
    // recursion ends after one step.
    if (a.is_structured()) return looselyEqual(toText(a), b);
    if (b.is_structured()) return looselyEqual(a, toText(b));
    return toNumber(a) == toNumber(b);
}

std::string enclose(const std::string& typeName, const std::string& lines,
                    const std::string& indent) {
    return '[' + typeName + "] {\n" + lines + indent + '}';
}

}  // namespace

Json ObjectUtils::undefined() {
    return Json(Json::value_t::discarded);
}

bool ObjectUtils::isNull(const Json& value) {
    return value.is_null();
}

bool ObjectUtils::isEmpty(const Json& value) {
    // Among numbers only NaN is empty: 0 is not, and neither is false.
    if (value.is_number()) return std::isnan(toNumber(value));
    if (value.is_string()) return !toBool(value);
    return isAbsent(value) || (value.is_array() && value.empty());
}

int ObjectUtils::numProperties(const Json& object) {
    return static_cast<int>(membersOf(object).size());
}

bool ObjectUtils::isUniformPropertyType(const Json& object, Type type) {
    const Json& members = membersOf(object);
    // Also true when there are no members, so an empty object or a plain number passes for every
    // type.
    return std::all_of(members.begin(), members.end(),
                       [type](const Json& value) { return hasType(value, type); });
}

bool ObjectUtils::contains(const Json& object, const Json& value) {
    const Json& members = membersOf(object);
    return std::any_of(members.begin(), members.end(),
                       [&value](const Json& other) { return looselyEqual(other, value); });
}

Json& ObjectUtils::assign(Json& target, const Json& source) {
    const Json members = membersOf(source);  // A copy, as the source may lie inside the target.
    for (const auto& [key, value] : members.items()) {
        if (target.is_object()) {
            // The members of a list come with their indexes as keys, "0", "1" and so on.
            target[key] = value;
        } else if (target.is_array()) {
            // A list takes its own indexes and the next one.
            const size_t index = toInt(parseNumber(key));
            // Comparing the index with its key lets only plain indexes pass: "01" parses to 1 but
            // is not "1". The bound matters because writing past the end would fill the gap with
            // nulls. With a target of [7], the source {"0": 1, "1": 2, "5": 3} gives [1, 2].
            if (key == std::to_string(index) && index <= target.size()) target[index] = value;
        }
    }
    return target;
}

Json ObjectUtils::copy(const Json& source) {
    // Starting from an object turns a list into one: [4, 5] gives {"0": 4, "1": 5}. A plain value
    // gives an empty object, whereas clone keeps the kind of value.
    Json target = Json::object();
    return assign(target, source);
}

Json ObjectUtils::clone(const Json& value) {
    return value;
}

Json ObjectUtils::toArray(const Json& object) {
    // Undefined gives null as well, while a number or a text gives an empty list.
    if (isAbsent(object)) return nullptr;
    const Json& members = membersOf(object);
    return Json::array_t(members.begin(), members.end());
}

std::string ObjectUtils::toString(const Json& object, std::string_view separator) {
    std::string text;
    for (const auto& [key, value] : membersOf(object).items()) {
        // Each member adds at least its colon, so the text is empty only ahead of the first one.
        if (!text.empty()) text += separator;
        text += key + ':' + toText(value);
    }
    return text;
}

std::string ObjectUtils::inspect(const Json& value, int depth, const std::string& indent) {
    return indent + describe(value, depth, indent);
}

std::string ObjectUtils::fullClassName(const std::type_info& type) {
    // The demangler allocates the name with malloc and leaves it to the caller, hence std::free.
    // It returns null on failure, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string ObjectUtils::describe(const Json& value, int depth, const std::string& indent) {
    if (value.is_string()) return '"' + toText(value) + '"';
    // This is where the recursion ends: with depth 1, {"a": {"b": 1}} gets a line for "a", but the
    // inner object is written by toText.
    if (depth < 1 || !hasProperties(value)) return toText(value);

    std::string lines;
    for (const auto& [key, member] : value.items()) {
        lines += memberLine(key, "=", member, depth, indent + '\t');
    }
    // The closing brace takes the outer indent, one tab less than the member lines.
    return enclose(value.is_array() ? "Array" : "Object", lines, indent);
}

// The indent is that of the member's own line, so a nested value closes its brace right below its
// name.
std::string ObjectUtils::memberLine(std::string_view name, std::string_view equals,
                                    const Json& value, int depth, const std::string& indent) {
    return std::string(indent).append(name).append(equals) + describe(value, depth - 1, indent) +
           '\n';
}

std::string ObjectUtils::inspectInstance(const std::type_info& type, const std::string& lines,
                                         int depth, const std::string& indent) {
    // The lines are built by the caller beforehand and are dropped here when the depth is used up.
    if (depth < 1 || lines.empty()) return indent + "[object " + fullClassName(type) + ']';
    return indent + enclose(fullClassName(type), lines, indent);
}

}  // namespace voidhop
