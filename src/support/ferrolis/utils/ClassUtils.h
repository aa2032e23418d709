#pragma once

#include <any>

#include "platform/core/Fields.h"
#include "platform/display/DisplayObject.h"
#include "support/ferrolis/utils/ObjectUtils.h"

namespace voidhop {

/// A class as a value.
struct ClassInfo {
    /// Declares an interface of the class, which `ClassUtils::implementsInterface` then knows.
    template <class Interface>
    ClassInfo& implements() {
        interfaces.push_back(ObjectUtils::fullClassName(typeid(Interface)));
        return *this;
    }

    std::string name;
    std::any (*build)(const std::vector<Json>& arguments);
    std::vector<std::string> interfaces;
};

/// Finds classes by their full names, and builds instances of them. It knows `Sprite`, `Bitmap`,
/// `TextField` and what has been registered; for any other class a lookup gives null.
class ClassUtils : StaticOnly {
public:
    /// `registerClass<Size, double, double>()`: the class, then its constructor's parameters.
    template <class T, class... Parameters>
    static ClassInfo& registerClass() {
        return add({ObjectUtils::fullClassName(typeid(T)), build<T, Parameters...>});
    }

    static const ClassInfo* getClassByName(const std::string& fullName);
    static const ClassInfo* getDisplayObjectClass(const DisplayObject* object);
    /// Null, too, for an object that is not on the stage and so belongs to no content.
    static const ClassInfo* getClass(const DisplayObject* object);

    template <class Interface>
    static bool implementsInterface(const ClassInfo& type) {
        return std::ranges::count(type.interfaces, ObjectUtils::fullClassName(typeid(Interface)));
    }

    /// Null unless the class is a `T`. Missing arguments count as null, and more than ten throw
    /// `std::invalid_argument`.
    template <class T>
    static std::shared_ptr<T> construct(const ClassInfo& type,
                                        const std::vector<Json>& arguments = {}) {
        const std::any instance = buildInstance(type, arguments);
        const auto* pointer = std::any_cast<Instance<T>>(&instance);
        if constexpr (std::is_base_of_v<DisplayObject, T>) {
            return pointer ? std::dynamic_pointer_cast<T>(*pointer) : nullptr;
        } else {
            return pointer ? *pointer : nullptr;
        }
    }

private:
    static constexpr std::size_t MAX_ARGUMENTS = 10;

    // Display objects travel as their common base, so that any of their bases can be asked for.
    template <class T>
    using Instance =
        std::shared_ptr<std::conditional_t<std::is_base_of_v<DisplayObject, T>, DisplayObject, T>>;

    template <class T, class... Parameters>
    static std::any build(const std::vector<Json>& arguments) {
        static_assert(sizeof...(Parameters) <= MAX_ARGUMENTS);
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return Instance<T>(std::make_shared<T>(convertTo<Parameters>(arguments[I])...));
        }
        (std::index_sequence_for<Parameters...>());
    }

    static ClassInfo& add(ClassInfo type);
    static std::any buildInstance(const ClassInfo& type, std::vector<Json> arguments);
    static std::map<std::string, ClassInfo>& registry();
};

}  // namespace voidhop
