/*
 * Builds the tables through which display objects are read and changed by property name, with JSON
 * values. A common table is extended for bitmaps, containers and text fields, and `fieldsOf` picks
 * one by the object's dynamic type. The accessors of the special tables cast without a check and
 * rely on that choice. Grouped properties go back through `fieldsOf`, so they use the same getters
 * and setters as their single members.
 */
#include "support/ferrolis/display/DisplayFields.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace voidhop {
namespace {

using Property = Field<DisplayObject>;
using Properties = FieldTable<DisplayObject>;

// For a text field the other side of the box is passed back unchanged, so the text is given more
// or less room instead of being stretched.
void resizeWidth(DisplayObject& object, double width) {
    if (auto* field = dynamic_cast<TextField*>(&object)) {
        field->setBox(width, field->localBounds().height);
    } else {
        object.setWidth(width);
    }
}

void resizeHeight(DisplayObject& object, double height) {
    if (auto* field = dynamic_cast<TextField*>(&object)) {
        field->setBox(field->localBounds().width, height);
    } else {
        object.setHeight(height);
    }
}

/// A property whose value is an object of other properties.
Property group(std::string_view name, std::vector<std::string> members) {
    // The members are looked up when a value is read or set, not here: this runs while the common
    // table is still being initialised, and asking for that table now would enter its
    // initialisation again. Every member must be a name in the table, because the result of `find`
    // is used directly.
    return {name,
            [members](const DisplayObject& object) {
                Json value;
                for (const auto& key : members) value[key] = propertyOf(object, key);
                return value;
            },
            [members](DisplayObject& object, const Json& value) {
                for (const auto& key : members) {
                    // A partial value is enough: {"x": 5} for "position" moves x and leaves y
                    // alone.
                    if (value.contains(key)) fieldsOf(object).find(key)->set(object, value[key]);
                }
            }};
}

Property blendMode() {
    // The index in this list is the enumerator's value, so the order has to match `BlendMode`:
    // "screen", at index 2, becomes BlendMode(2).
    static const std::vector<Json> NAMES = {"normal", "add", "screen", "multiply"};
    return {"blendMode", [](auto& object) { return NAMES[static_cast<int>(object.blendMode)]; },
            [](DisplayObject& object, const Json& value) {
                const auto found = std::find(NAMES.begin(), NAMES.end(), value);
                // An unknown name leaves the blend mode as it was.
                if (found != NAMES.end()) object.blendMode = BlendMode(found - NAMES.begin());
            }};
}

template <class T>
Property textFormat(std::string_view name, T TextFormat::*setting) {
    return {name,
            [setting](const DisplayObject& object) {
                return Json(static_cast<const TextField&>(object).format().*setting);
            },
            [setting](DisplayObject& object, const Json& value) {
                auto& field = static_cast<TextField&>(object);
                // The format is replaced as a whole, so one setting is changed in a copy to keep
                // the others.
                TextFormat format = field.format();
                format.*setting = convertTo<T>(value);
                field.setFormat(format);
            }};
}

const Properties& commonFields() {
    // The order matters when a size is given twice: with "width" 50 and a "size" whose width is
    // 80, the group comes later and 80 remains.
    static const Properties fields = {
        {"name", &DisplayObject::name},
        {"x", &DisplayObject::x},
        {"y", &DisplayObject::y},
        {"scaleX", &DisplayObject::scaleX},
        {"scaleY", &DisplayObject::scaleY},
        {"rotation", &DisplayObject::rotation},
        {"alpha", &DisplayObject::alpha},
        {"visible", &DisplayObject::visible},
        {"cacheAsBitmap", &DisplayObject::cacheAsBitmap},
        {"mouseEnabled", &DisplayObject::mouseEnabled},
        {"handCursor", &DisplayObject::handCursor},
        blendMode(),
        {"width", [](auto& object) { return object.width(); },
         [](auto& object, auto& value) { resizeWidth(object, toNumber(value)); }},
        {"height", [](auto& object) { return object.height(); },
         [](auto& object, auto& value) { resizeHeight(object, toNumber(value)); }},
        group("size", {"width", "height"}),
        group("position", {"x", "y"}),
        group("positionAndSize", {"x", "y", "width", "height"}),
    };
    return fields;
}

}  // namespace

const Properties& fieldsOf(const DisplayObject& object) {
    static const Properties bitmap = commonFields().with({{"smoothing", &Bitmap::smoothing}});
    static const Properties container = commonFields().with({
        {"mouseChildren", &Container::mouseChildren},
        {"numChildren",
         [](auto& self) { return static_cast<const Container&>(self).numChildren(); }},
    });
    static const Properties textField = commonFields().with({
        {"text", [](auto& self) { return static_cast<const TextField&>(self).text(); },
         [](auto& self, auto& value) {
             static_cast<TextField&>(self).setText(convertTo<std::string>(value));
         }},
        textFormat("font", &TextFormat::font),
        textFormat("fontSize", &TextFormat::size),
        textFormat("textColor", &TextFormat::color),
        textFormat("wordWrap", &TextFormat::wordWrap),
    });

    // Objects of none of the three classes, such as plain shapes, get the common table.
    if (dynamic_cast<const Bitmap*>(&object)) return bitmap;
    if (dynamic_cast<const Container*>(&object)) return container;
    return dynamic_cast<const TextField*>(&object) ? textField : commonFields();
}

Json propertyOf(const DisplayObject& object, std::string_view name) {
    const Property* property = fieldsOf(object).find(name);
    return property ? property->get(object) : Json();
}

void resize(DisplayObject& object, Size size) {
    resizeWidth(object, size.width);
    resizeHeight(object, size.height);
}

}  // namespace voidhop
