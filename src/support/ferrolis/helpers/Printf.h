#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "support/ferrolis/types/Date.h"

namespace voidhop {

/// Among other values, a date is its time in milliseconds.
inline void to_json(Json& value, const Date& date) {
    value = date.time;
}

std::string printValues(std::string_view format, const std::vector<Json>& values);

/// Replaces each `%[(name)][width][.precision]letter` of the format by the next value or, when the
/// format uses names, by that member of the first value.
///
/// `s` is a text, `f` a number, `d` an integer, `o` and `x` an octal and a hexadecimal one; `Y`,
/// `y`, `m`, `D`, `H`, `I`, `p`, `M` and `S` are fields of a date, and `c` is all of it.
std::string printf(const auto& format, const auto&... values) {
    return printValues(format, {Json(values)...});
}

}  // namespace voidhop
