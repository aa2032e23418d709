#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace voidhop {

/// The program's single instances, each made on its first request.
///
/// A class says what it needs by taking references in its constructor or, if it is a plain struct,
/// by beginning with reference members. The injector itself may be among them.
class Injector {
public:
    Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    template <class T>
    void mapSingleton() {
        map(typeid(T), [this] { return std::shared_ptr<T>(create<T>()); });
    }

    /// An instance that somebody else made and keeps.
    template <class T>
    void mapValue(T& value) {
        mappings_[typeid(T)].instance = &value;
    }

    /// Throws `std::logic_error` for a class that was never mapped.
    template <class T>
    T& get() {
        return *static_cast<T*>(instance(typeid(T)));
    }

    /// A new object, given `first` and after them the single instances that it asks for.
    template <class T, class... First>
    std::unique_ptr<T> create(First&... first) {
        return createWith<T>(std::index_sequence<>(), first...);
    }

private:
    static constexpr std::size_t MAX_DEPENDENCIES = 64;

    /// Stands for an argument of `Client`, and turns into whichever instance that argument is.
    template <class Client, std::size_t>
    struct Dependency {
        Injector& injector;

        template <class T>
        requires(std::is_class_v<T> && !std::is_base_of_v<T, Client>) operator T&() const {
            return injector.get<std::remove_const_t<T>>();
        }
    };

    template <class T, std::size_t... N, class... First>
    std::unique_ptr<T> createWith(std::index_sequence<N...>, First&... first) {
        if constexpr (requires { T{first..., Dependency<T, N>{*this}...}; }) {
            return std::unique_ptr<T>(new T{first..., Dependency<T, N>{*this}...});
        } else {
            static_assert(sizeof...(N) < MAX_DEPENDENCIES, "not made from references alone");
            if constexpr (sizeof...(N) < MAX_DEPENDENCIES) {
                return createWith<T>(std::make_index_sequence<sizeof...(N) + 1>(), first...);
            }
        }
    }

    struct Mapping {
        std::function<std::shared_ptr<void>()> make;
        void* instance = nullptr;
    };

    void map(std::type_index type, std::function<std::shared_ptr<void>()> make);
    void* instance(std::type_index type);

    std::unordered_map<std::type_index, Mapping> mappings_;
    std::vector<std::shared_ptr<void>> instances_;
};

}  // namespace voidhop
