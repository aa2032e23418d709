#include "fuzz/Fuzzer.h"
#include "harness/WireBytes.h"
#include "support/cargora2/Cargora.h"

namespace voidhop {
namespace {

void readEveryItem(const std::string& bytes, bool uncompress) {
    Cargora archive(0, 0);
    archive.loadByteArray({Bytes(bytes.begin(), bytes.end()), ByteOrder::LITTLE}, uncompress);
    if (!archive.isLoaded()) return;
    require(archive.isIndexLoaded() || archive.isError(), "a loaded archive has an index");

    for (const auto& entry : archive.itemDictionary().getDictionary()) {
        const auto item = archive.getItem(entry.first);
        require(item->isAssigned() || archive.isError(), "a missing item is reported");
        try {
            const std::size_t size = item->takeData().size();
            require(size == item->decompressedLength(), "an item knows its length");
        } catch (const std::runtime_error&) {
            require(!uncompress, "only an item that was put off fails when it is read");
        }
    }
    archive.destroy();
}

}  // namespace

void fuzz(const std::string& input) {
    // Checksums keep a fuzzer out of the index, so the input is also read as a line of index
    // followed by an item's content, and wrapped up properly.
    const std::size_t lineEnd = input.find('\n');
    const std::string content = input.substr(lineEnd + 1);
    const std::string wrapped = xbaArchive(input.substr(0, lineEnd), storedZlib(content) + content);

    for (const bool uncompress : {true, false}) {
        readEveryItem(input, uncompress);
        readEveryItem(wrapped, uncompress);
    }
}

}  // namespace voidhop
