/*
 * Builds sprites, text fields and bitmaps from named values and, for sprites and bitmaps, an
 * embedded object. Each constructor prepares its content first and then assigns the values through
 * the table that `fieldsOf` gives for the object. An embedded object of the wrong class ends
 * construction with an exception.
 */
#include "support/ferrolis/display/QObjects.h"

#include "support/ferrolis/utils/ObjectUtils.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

/// Null unless the settings embed a `T`.
template <class T>
std::shared_ptr<T> embedded(const QSettings& settings) {
    const auto* object = std::get_if<std::shared_ptr<DisplayObject>>(&settings.embed);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
}

// A null pointer in `embed` counts as nothing embedded, so it does not lead to an exception.
bool embedsAnything(const QSettings& settings) {
    const auto* pixels = std::get_if<std::shared_ptr<BitmapData>>(&settings.embed);
    return (pixels && *pixels) || embedded<DisplayObject>(settings);
}

std::string shownText(const Json& values) {
    const std::string given = convertTo<std::string>(member(values, "text"));
    const bool condense = toBool(values["condenseWhite"]);
    std::string text;
    for (const std::string_view line : StringUtils::split(given, "\n")) {
        text += condense ? StringUtils::removeExtraWhitespace(line) : line;
        text += toBool(values["multiline"]) ? '\n' : ' ';
    }
    // Each line was given a separator, the last one too: "a\nb" has become "a\nb\n", or "a b "
    // without "multiline".
    text.pop_back();
    return text;
}

}  // namespace

QSprite::QSprite(const QSettings& settings) : embeddedSpr_(embedded<Container>(settings)) {
    if (embeddedSpr_) {
        addChild(embeddedSpr_);
    } else if (embedsAnything(settings)) {
        throw std::invalid_argument("The embedded object has to be a display object with children");
    }
    // The child has to be in place by now, because a "width" or "height" scales what the sprite
    // contains.
    ObjectUtils::assign(*this, fieldsOf(*this), settings.values);
}

void QSprite::destroy() {
    if (embeddedSpr_) removeChild(*embeddedSpr_);
    embeddedSpr_.reset();
}

QTextField::QTextField(const QSettings& settings) {
    Json values = {{"condenseWhite", true}, {"multiline", true}, {"wordWrap", true}};
    ObjectUtils::assign(values, settings.values);
    // "condenseWhite" and "multiline" are no fields of the object; they take effect only through
    // this text.
    values["text"] = shownText(values);
    ObjectUtils::assign(*this, fieldsOf(*this), values);
}

QBitmap::QBitmap(const QSettings& settings) {
    if (const auto* pixels = std::get_if<std::shared_ptr<BitmapData>>(&settings.embed)) {
        bitmapData = *pixels;
    } else if (const auto bitmap = embedded<Bitmap>(settings)) {
        bitmapData = bitmap->bitmapData;
    } else if (embedsAnything(settings)) {
        throw std::invalid_argument("Invalid embed object");
    }
    ObjectUtils::assign(*this, fieldsOf(*this), settings.values);
}

}  // namespace voidhop
