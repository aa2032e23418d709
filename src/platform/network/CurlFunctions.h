#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

namespace voidhop {

/// Each function of the web client's library that the loader calls, by its name without "curl_".
#define VOIDHOP_CURL_FUNCTIONS(X) \
    X(global_init)                \
    X(easy_init)                  \
    X(easy_setopt)                \
    X(easy_getinfo)               \
    X(easy_strerror)              \
    X(easy_cleanup)               \
    X(multi_init)                 \
    X(multi_add_handle)           \
    X(multi_perform)              \
    X(multi_info_read)            \
    X(multi_remove_handle)        \
    X(multi_cleanup)              \
    X(slist_append)               \
    X(slist_free_all)             \
    X(url)                        \
    X(url_set)                    \
    X(url_get)                    \
    X(url_cleanup)                \
    X(free)

/// The web client's functions, looked up in its library. The game does not link the library:
/// linked, it and the two dozen libraries it needs (TLS, name lookups, ...) would be mapped and
/// started at every start, and most runs make no request at all.
struct CurlFunctions {
#define VOIDHOP_CURL_POINTER(name) decltype(&curl_##name) name = nullptr;
    VOIDHOP_CURL_FUNCTIONS(VOIDHOP_CURL_POINTER)
#undef VOIDHOP_CURL_POINTER
};

/// The library as opened, or why it could not be.
struct CurlLibrary {
    std::optional<CurlFunctions> functions;
    /// Why not, naming the library.
    std::string failure;
};

/// The soname of the interface that the headers describe.
inline constexpr const char* CURL_LIBRARY_FILE = "libcurl.so.4";

/// Opens and starts the library the first time it is asked for; later calls give the same.
const CurlLibrary& curlLibrary();

/// Which file `curlLibrary` opens from now on; a test names one that is missing. Only while no
/// request is in flight.
void useCurlLibrary(std::string file);

}  // namespace voidhop
