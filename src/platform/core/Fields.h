#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace voidhop {

/// A value converted to the type of a field.
template <class T>
T convertTo(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return toBool(value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(toInt(toNumber(value)));
    } else if constexpr (std::is_floating_point_v<T>) {
        return toNumber(value);
    } else {
        return value.is_null() ? std::string() : toText(value);
    }
}

/// A field of `Owner`, or of one of its subclasses, that can be reached by its name.
template <class Owner>
struct Field {
    using Getter = std::function<Json(const Owner&)>;
    using Setter = std::function<void(Owner&, const Json&)>;

    /// A read-only field has no setter.
    Field(std::string_view name, Getter get, Setter set = {})
        : name(name), get(std::move(get)), set(std::move(set)) {}

    template <class Class, class T>
    Field(std::string_view name, T Class::*data) : name(name) {
        get = [data](const Owner& owner) { return Json(static_cast<const Class&>(owner).*data); };
        set = [data](Owner& owner, const Json& value) {
            static_cast<Class&>(owner).*data = convertTo<T>(value);
        };
    }

    std::string_view name;
    Getter get;
    Setter set;
};

/// The named fields of a class, in their declared order: `{{"x", &Body::x}, {"y", &Body::y}}`.
template <class Owner>
class FieldTable {
public:
    FieldTable(std::initializer_list<Field<Owner>> fields) : fields_(fields) {}

    /// The table of a subclass.
    FieldTable with(std::initializer_list<Field<Owner>> more) const {
        FieldTable table = *this;
        table.fields_.insert(table.fields_.end(), more);
        return table;
    }

    const Field<Owner>* find(std::string_view name) const {
        const auto found = std::ranges::find(fields_, name, &Field<Owner>::name);
        return found == fields_.end() ? nullptr : &*found;
    }

    /// Writes each value of `settings` to the writable field of its name, and skips the others.
    void apply(Owner& owner, const Json& settings) const {
        for (const auto& field : fields_) {
            const auto value = settings.find(field.name);
            if (field.set && value != settings.end()) field.set(owner, *value);
        }
    }

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::vector<Field<Owner>> fields_;
};

}  // namespace voidhop
