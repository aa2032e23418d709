#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {

std::string StringUtils::removeExtraWhitespace(std::string_view text) {
    constexpr std::string_view WHITESPACE = " \t\n\r\f";
    std::string result;
    for (size_t end = 0, start; (start = text.find_first_not_of(WHITESPACE, end)) != text.npos;) {
        end = text.find_first_of(WHITESPACE, start);
        if (!result.empty()) result += ' ';
        result += text.substr(start, end - start);
    }
    return result;
}

}  // namespace voidhop
