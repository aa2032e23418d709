/*
 * Opens curl at run time and keeps the outcome, good or bad, for later callers. The functions are
 * looked up by name first, and only a full set is started with global_init.
 */
#include "platform/network/CurlFunctions.h"

#include <dlfcn.h>

#include <type_traits>

namespace voidhop {
namespace {

std::string libraryFile = CURL_LIBRARY_FILE;
std::optional<CurlLibrary> opened;

std::string lastError() {
    // Reading the error also clears it, so this must directly follow the call that failed.
    const char* error = dlerror();
    return error ? error : "unknown error";
}

CurlLibrary open(const std::string& file) {
    // Opened for good: the library and TLS leave handlers behind that must not outlive its code.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {std::nullopt, "Cannot open " + file + " (" + lastError() + ")"};

    CurlFunctions functions;
    std::string missing;
    auto find = [&](auto& function, const char* name) {
        // After the first missing function the others are skipped, so the message names that one.
        if (!missing.empty()) return;
        if (void* symbol = dlsym(handle, name)) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
        } else {
            missing = "Cannot find " + std::string(name) + " in " + file + " (" + lastError() + ")";
        }
    };
#define VOIDHOP_CURL_FIND(name) find(functions.name, "curl_" #name);
    VOIDHOP_CURL_FUNCTIONS(VOIDHOP_CURL_FIND)
#undef VOIDHOP_CURL_FIND
    if (!missing.empty()) {
        // Closing is possible here because global_init has not run yet.
        dlclose(handle);
        return {std::nullopt, missing};
    }

    // Setting up TLS takes time that a run without requests should not pay.
    if (const CURLcode code = functions.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        return {std::nullopt, "Cannot start " + file + " (" + functions.easy_strerror(code) + ")"};
    }
    return {functions, ""};
}

}  // namespace

const CurlLibrary& curlLibrary() {
    // A failure is kept too, and is not retried until useCurlLibrary resets it.
    if (!opened) opened = open(libraryFile);
    return *opened;
}

void useCurlLibrary(std::string file) {
    libraryFile = std::move(file);
    opened.reset();
}

}  // namespace voidhop
