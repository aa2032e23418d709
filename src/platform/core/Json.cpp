/*
 * Reads JSON values as text, number or truth, and parses text after two checks made ahead of the
 * parser. Both forms of parseJson go through parseChecked, so they refuse the same input; the
 * second only adds a callback that watches the keys.
 */
#include "platform/core/Json.h"

#include "platform/core/Numbers.h"

#include <set>
#include <vector>

namespace voidhop {
namespace {

// The parser's callback could tell too, but with one it takes quadratic time over a long list.
bool nestsTooDeeply(std::string_view text) {
    constexpr long MAX_DEPTH = 200;
    long depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        // The character after a backslash is skipped, so an escaped quote does not end the string,
        // and brackets inside strings do not count.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

}  // namespace

std::string toText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return numberText(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_object()) return "[object Object]";
    if (!value.is_array()) return "null";

    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += ',';
        // A null leaves its place empty and inner lists run into the outer one: [1, null, [2, 3]]
        // becomes "1,,2,3".
        if (!value[i].is_null()) text += toText(value[i]);
    }
    return text;
}

double toNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseNumber(value.get_ref<const std::string&>());
    if (value.is_boolean()) return value.get<bool>();
    return value.is_null() ? 0 : NOT_A_NUMBER;
}

bool toBool(const Json& value) {
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    // Lists and objects are true even when empty. NaN compares false with everything, so it needs
    // no test of its own.
    return value.is_structured() || std::abs(toNumber(value)) > 0;
}

const Json& member(const Json& object, std::string_view key) {
    // It is static because a reference to it is returned. Any other result refers into the object
    // and lasts no longer than that member does.
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

namespace {

Json parseChecked(std::string_view text, const Json::parser_callback_t& callback) {
    if (nestsTooDeeply(text)) throw std::runtime_error("nested too deeply");
    // The parser would take a NUL for the end of the text and drop what follows it.
    if (text.find('\0') != std::string_view::npos) throw std::runtime_error("it holds a NUL byte");
    try {
        return Json::parse(text, callback);
    } catch (const Json::exception& error) {
        // The library's exceptions do not derive from std::runtime_error, so they are converted to
        // let callers catch a single type.
        throw std::runtime_error(error.what());
    }
}

}  // namespace

Json parseJson(std::string_view text) {
    return parseChecked(text, nullptr);
}

Json parseJson(std::string_view text, bool& repeatedKeys) {
    repeatedKeys = false;
    // One set for each open object, innermost last, so {"a": {"a": 1}} repeats nothing while {"a":
    // 1, "a": 2} does.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    return parseChecked(text, [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keysOfOpenObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) keysOfOpenObjects.pop_back();
        if (event == Json::parse_event_t::key &&
            !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second) {
            repeatedKeys = true;
        }
        // Returning false would make the parser discard the value.
        return true;
    });
}

}  // namespace voidhop
