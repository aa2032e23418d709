/*
 * Looks up classes by full name in one registry that lives as long as the program and fills itself
 * on first use. Display objects are looked up by their runtime type.
 */
#include "support/ferrolis/utils/ClassUtils.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace voidhop {

const ClassInfo* ClassUtils::getClassByName(const std::string& fullName) {
    const auto found = registry().find(fullName);
    return found == registry().end() ? nullptr : &found->second;
}

const ClassInfo* ClassUtils::getDisplayObjectClass(const DisplayObject* object) {
    return object ? getClassByName(ObjectUtils::fullClassName(typeid(*object))) : nullptr;
}

const ClassInfo* ClassUtils::getClass(const DisplayObject* object) {
    return object && object->stage() ? getDisplayObjectClass(object) : nullptr;
}

ClassInfo& ClassUtils::add(ClassInfo type) {
    // Registering a name again replaces its entry in place, so pointers handed out earlier see the
    // new one.
    return registry()[type.name] = type;
}

std::any ClassUtils::buildInstance(const ClassInfo& type, std::vector<Json> arguments) {
    if (arguments.size() > MAX_ARGUMENTS) {
        throw std::invalid_argument(
            "You have passed more arguments than this method accepts (Ten or less)");
    }
    // Builders index the list without checking its size, so it is filled up with nulls to the
    // maximum.
    arguments.resize(MAX_ARGUMENTS);
    return type.build(arguments);
}

std::map<std::string, ClassInfo>& ClassUtils::registry() {
    static std::map<std::string, ClassInfo> classes;
    // `registerClass` comes back here through `add`. The flag is therefore set before the first
    // registration, or the calls would recurse without end.
    if (static bool filled = false; !std::exchange(filled, true)) {
        registerClass<Sprite>();
        registerClass<Bitmap>();
        registerClass<TextField>();
    }
    return classes;
}

}  // namespace voidhop
