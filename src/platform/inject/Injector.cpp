/*
 * Makes each mapped instance on first request, along with whatever it asks for, and keeps it until
 * the injector goes.
 */
#include "platform/inject/Injector.h"

#include <stdexcept>
#include <string>

namespace voidhop {

Injector::Injector() {
    mapValue(*this);
}

Injector::~Injector() {
    // Newest first: an instance holds references to those made before it.
    while (!instances_.empty()) instances_.pop_back();
}

void Injector::map(std::type_index type, std::function<std::shared_ptr<void>()> make) {
    // A type that is already mapped keeps its mapping and its instance.
    mappings_.try_emplace(type, Mapping{std::move(make)});
}

void* Injector::instance(std::type_index type) {
    const auto found = mappings_.find(type);
    if (found == mappings_.end()) throw std::logic_error(std::string("unmapped: ") + type.name());
    Mapping& mapping = found->second;
    if (!mapping.instance) {
        auto made = mapping.make();
        mapping.instance = made.get();
        // Added only once made, so its dependencies already stand before it.
        instances_.push_back(std::move(made));
    }
    return mapping.instance;
}

}  // namespace voidhop
