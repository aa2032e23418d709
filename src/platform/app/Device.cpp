#include "platform/app/Device.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "platform/display/Stage.h"

namespace voidhop {
namespace {

std::string userLanguage() {
    // SDL reads LANG alone, which these two override.
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
        const std::string locale = SDL_getenv(name) ? SDL_getenv(name) : "";
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

}  // namespace

Device& Device::current() {
    // Not the system's own name: the game takes one with "Linux" in it for a small tablet.
    static Device device{"Desktop", Stage::HEIGHT, Stage::MIN_WIDTH, userLanguage()};
    return device;
}

void Device::keepAwake() {
    SDL_DisableScreenSaver();
}

void Device::openUrl(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) SDL_OpenURL(url.c_str());
}

std::size_t Device::bytesInUse() {
    std::size_t mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void Device::keepFreedMemory() {
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * MEGABYTE);
    // Larger blocks, a texture's pixels among them, are the system's own and go back to it when
    // they are freed. Kept in the heap, they left holes that other blocks could not fill.
    mallopt(M_MMAP_THRESHOLD, MEGABYTE / 4);
}

void Device::releaseMemory() {
    malloc_trim(0);
}

}  // namespace voidhop
