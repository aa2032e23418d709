/*
 * Connects `fuzz` to libFuzzer, which hands over each input as bytes. Up to about half of the
 * mutations replace one value in a JSON text, and the rest are libFuzzer's own changes of bytes.
 * The choices made here follow from the given seed alone.
 */
#include "fuzz/Fuzzer.h"

#include <algorithm>
#include <optional>
#include <random>

#include "platform/core/Bytes.h"
#include "platform/core/Json.h"

namespace voidhop {
namespace {

// The root goes in first, so the list is never empty and a remainder by its size is defined. The
// pointers lead into the document and hold only while its structure is unchanged.
void collectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& child : value) collectValues(child, values);
}

/// Changing bytes mostly breaks a JSON text; this gets an awkward value past the parser.
std::optional<std::string> withOneValueReplaced(std::string_view text, std::minstd_rand& random) {
    static const Json AWKWARD = parseJson(
        R"([0, 1, -1, 0.5, 1e-9, 1e-160, 5e-324, 2147483647, -2147483648, 4294967296, 1e15, -1e15,
            1e308, null, true, "", "7", "NaN", [], [[0, 0], [0, 0]], {}])");
    Json document;
    try {
        document = parseJson(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    std::vector<Json*> values;
    collectValues(document, values);
    const auto anyValue = [&]() -> Json& { return *values[random() % values.size()]; };
    // A copy, since the two values picked may contain each other. In {"a":[1]} the root may
    // replace the 1, which gives {"a":[{"a":[1]}]}.
    Json replacement = random() % 2 ? AWKWARD[random() % AWKWARD.size()] : anyValue();
    anyValue() = std::move(replacement);
    return document.dump();
}

}  // namespace
}  // namespace voidhop

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 2) {
        const auto text = voidhop::withOneValueReplaced(voidhop::asText({data, size}), random);
        // A text that has outgrown the buffer is given up before anything is written, so the
        // mutation below still gets the input unchanged, as it does when the input is not JSON.
        if (text && text->size() <= maxSize) return std::ranges::copy(*text, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    voidhop::fuzz(std::string(data, data + size));
    return 0;
}
}
