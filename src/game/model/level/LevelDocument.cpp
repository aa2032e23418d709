/*
 * Checks a level's JSON and throws at the first thing that does not fit. `validateLevel` unwraps
 * the config with `mapConfigOf`, then holds the border, the settings and the records of both lists
 * against sample objects, whose values tell which type each field needs. The samples for records
 * come from `BodyFactory`, so the templates must be registered before a level is checked.
 */
#include "game/model/level/LevelDocument.h"

#include <charconv>

#include "game/model/BodyFactory.h"
#include "game/model/level/LevelSettings.h"
#include "platform/core/Fields.h"

namespace voidhop {
namespace {

void require(bool condition, std::string_view what, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(what) + " " + std::string(complaint));
}

void checkNumber(std::string_view name, const Json& value) {
    const double number = toNumber(value);
    // Tested before the size, because NaN would fail that comparison too and be reported as too
    // large.
    require(std::isfinite(number), name, "is not a finite number");
    require(std::abs(number) <= largestValueOf(name), name, "is too large");
}

void checkPoints(std::string_view name, const Json& points) {
    require(points.is_array(), name, "is not a list");
    for (const Json& point : points) {
        require(point.is_array() && point.size() >= 2, name, "holds something that is no [x, y]");
        checkNumber(name, point[0]);
        checkNumber(name, point[1]);
    }
}

/// Each value must convert to the type that its field has in `sample`.
template <class Owner>
void checkFields(const FieldTable<Owner>& fields, const Owner& sample, const Json& values) {
    for (const auto& field : fields) {
        const Json& value = member(values, field.name);
        // A null value passes, and its field goes unchecked.
        if (value.is_null()) continue;
        const Json expected = field.get(sample);
        if (expected.is_array()) {
            checkPoints(field.name, value);
        } else if (expected.is_number()) {
            checkNumber(field.name, value);
        } else {
            require(value.is_primitive(), field.name, "is not a plain value");
        }
    }
}

void checkParameters(const Json& config, std::string_view key, const FieldTable<LevelVO>& fields) {
    const Json& values = member(config, key);
    require(values.is_object() || values.is_null(), key, "is not an object");
    checkFields(fields, LevelVO{}, values);
}

/// Returns whether one of them is a ship.
bool checkRecords(const Json& config, std::string_view key) {
    const Json& records = member(config, key);
    require(records.is_array() || records.is_null(), key, "is not a list");
    bool hasShip = false;
    for (const Json& record : records) {
        require(record.is_object(), key, "holds something that is no record");
        // A record whose template is unknown passes unchecked and does not count as a ship, so a
        // level whose only ship has a misspelt template is refused for having none.
        if (const Body* sample = BodyFactory::getDefaultBody(toText(member(record, "template")))) {
            checkFields(sample->fields(), *sample, record);
            hasShip |= sample->kind == BodyKind::SHIP;
        }
    }
    return hasShip;
}

}  // namespace

void validateLevel(const Json& data) {
    const Json config = mapConfigOf(data);
    checkParameters(config, "border", borderFields());
    checkParameters(config, "settings", settingFields());
    // The result is dropped: a ship among the junk does not count as the level's ship.
    checkRecords(config, "junk");
    require(checkRecords(config, "bodies"), "the level", "has no ship");
}

Json mapConfigOf(const Json& data) {
    require(data.is_object(), "data", "is not an object");
    const Json& stored = member(data, "map_config");
    // A text is parsed first, so one that holds a list, such as "[]", is refused by the same test
    // as a stored list.
    Json config = stored.is_string() ? parseJson(toText(stored)) : stored;
    require(config.is_object(), "map_config", "is not an object");
    return config;
}

std::optional<int> levelNumber(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character that does not fit, so "12" gives 12 while "12a"
    // gives none, as do "-3", "03" and a number too large for an int. Empty text already fails the
    // first test, so `text[0]` is not read from it.
    if (parsed.ec != std::errc() || parsed.ptr != end || number < 1 || text[0] == '0') return {};
    return number;
}

}  // namespace voidhop
