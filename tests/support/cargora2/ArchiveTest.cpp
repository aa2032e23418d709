/*
 * Builds archives byte by byte, intact or damaged, and checks what the reader makes of them. The
 * tests go from single blocks to whole archives, then to items that are inflated at once, later or
 * repeatedly, and end with archives written by the packing script. Loading reports through events
 * before loadByteArray returns, so the recorded lists can be compared right after it. Most
 * archives share the same index and streams, whose offsets and sizes the expected messages depend
 * on.
 */
#include <cstdlib>
#include <fstream>

#include "ArchiveFixture.h"
#include "harness/Folders.h"
#include "platform/app/Clock.h"
#include "platform/core/Zlib.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/Files.h"

namespace voidhop {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// Out of index order, with a gap between them, and the last ends where the block does.
const std::string STREAMS = storedZlib("dust") + "gap" + storedZlib("{\"a\":1}");
// A stored zlib stream is 11 bytes longer than its text, so "dust" takes 15 bytes, the gap 3 and
// the JSON 18, 36 in all. That puts a.json at offset 18. The size 15.0 must pass as a whole
// number, and the unknown key must be ignored. The second entry has neither md5 nor content type,
// so it shows the defaults.
const std::string ARCHIVE = xbaArchive(
    R"({"a.json": {"offset": 18, "size": 18, "md5": "abc", "content_type": "application/json"},
        "prach/p1.png": {"offset": 0, "size": 15.0, "other": []}})",
    STREAMS);

// The single item "a" covers the whole data block, so its size always agrees with the stream.
std::string archiveOfOne(const std::string& stream) {
    return xbaArchive(R"({"a":{"offset":0,"size":)" + std::to_string(stream.size()) + "}}", stream);
}

// Compares the whole message, not just a part of it.
auto throwsText(const std::string& text) {
    return ThrowsMessage<std::exception>(StrEq(text));
}

TEST(CargoraBlocks, ReadOneAfterTheOtherAndInflateNowOrLater) {
    ByteBuffer source = bufferOf(xbaBlock("NONE", "") + xbaBlock("ZIP1", storedZlib("one")) +
                                 xbaBlock("BAD!", "junk") + xbaBlock("BAD!", "junk"));
    // A block is a signature of four bytes, a length of four bytes and the data, so an empty one
    // moves the position to 8.
    EXPECT_EQ(DataBlock(source).data().size(), 0u);
    EXPECT_EQ(source.position(), 8u);

    // With false, the constructor only reads the bytes and data() inflates them. The length stays
    // that of the compressed form, 3 + 11 = 14. Asking twice must give the same text, not inflate
    // the result again.
    GzipBlock later(source, false);
    EXPECT_EQ(later.signature(), "ZIP1");
    EXPECT_EQ(later.length(), 14u);
    EXPECT_EQ(asText(later.data().bytes()), "one");
    EXPECT_EQ(asText(later.data().bytes()), "one");

    const auto inflateFails =
        throwsText("GzipBlock: Error uncompressing block data - incorrect header check)");
    // The same damage shows up at different moments: here only in data(), and for the next block
    // already in the constructor, which inflates at once.
    GzipBlock damaged(source, false);
    EXPECT_THAT([&] { damaged.data(); }, inflateFails);
    EXPECT_THROW(GzipBlock{source}, std::runtime_error);
}

TEST(CargoraBlocks, SayWhatIsMissing) {
    const auto reading = [](const std::string& bytes) {
        // The matcher calls the inner function after this one has returned, so it keeps its own
        // copy of the bytes.
        return [bytes] {
            ByteBuffer source = bufferOf(bytes);
            DataBlock block(source);
        };
    };
    EXPECT_THAT(reading("XHDR\1\1\1"),
                throwsText("Block: EOF while reading block header (8 bytes needed, 7 available)"));
    EXPECT_THAT(reading("XHDR" + littleEndian(12) + "eleven left"),
                throwsText("Block: EOF while reading block data (12 bytes needed, 11 available)"));
}

TEST(Cargora, HandsOutTheItemsOfAnIntactArchive) {
    WatchedArchive archive;
    ByteBuffer bytes = bufferOf("skip" + ARCHIVE + "ignored");
    // Moves past "skip", so that loading has to begin at the buffer's position and not at its
    // start. The bytes after the archive are used up but do no harm.
    bytes.read(4);
    archive.loadByteArray(bytes);

    EXPECT_EQ(bytes.available(), 0u);
    EXPECT_THAT(archive.events, ElementsAre("complete"));
    EXPECT_THAT(archive.logs, IsEmpty());
    EXPECT_EQ(archive.count(), 2);
    EXPECT_EQ(archive.archiveVersion(), 1u);
    EXPECT_TRUE(archive.contains("prach/p1.png"));
    EXPECT_FALSE(archive.contains("A.json"));
    // Names are matched in full and with their case; an unknown one gives null instead of an
    // exception.
    EXPECT_EQ(archive.getItem("p1.png"), nullptr);

    const auto document = archive.getItem("a.json");
    EXPECT_EQ(document->getString(), "{\"a\":1}");
    EXPECT_EQ(document->md5, "abc");
    EXPECT_EQ(document->contentType, "application/json");
    const auto dust = archive.getItem("prach/p1.png");
    EXPECT_EQ(dust->md5, "");
    EXPECT_EQ(dust->contentType, "application/octet-stream");
    EXPECT_EQ(asText(dust->takeData()), "dust");

    // The item is still held here, so it outlives the destroyed archive, but its bytes are gone.
    archive.destroy();
    EXPECT_THAT(document->data(), IsEmpty());
}

TEST(Cargora, TellsEveryStepAtDebugLevel) {
    // The log shows the archive's time in the local zone, so the zone is fixed to keep the
    // expected text the same on every machine.
    setenv("TZ", "UTC", true);
    tzset();
    WatchedArchive archive(EVERY_LOG_LEVEL);
    archive.loadByteArray(bufferOf(archiveOfOne(storedZlib("dust"))));
    archive.getItem("a");
    // The ratio is cut, not rounded: 4 / 15 is 26.666... % and appears as 26.66.
    EXPECT_THAT(
        archive.logs,
        ElementsAre("Cargora: Reading header",
                    "Cargora: Header is OK (version=1, archiveTimestamp=2012-03-05 at "
                    "14:07:02, metadataLength=68 B)",
                    "Cargora: Reading metadata", "Cargora: Reading index", "Cargora: Index follows",
                    "Cargora: url='a', offset=0, length=15 B", "Cargora: Closing stream",
                    "Cargora: File 'a' decompressed (15 B -> 4 B, 26.66 %)",
                    "Cargora: File 'a' already assigned", "Cargora: Returning item 'a'"));
}

TEST(Cargora, CanPutOffInflatingUntilAnItemIsRead) {
    WatchedArchive archive;
    archive.loadByteArray(bufferOf(ARCHIVE), false);
    // Looks into the dictionary directly, because getItem() would assign the bytes to the item.
    EXPECT_FALSE(archive.itemDictionary().get("a.json")->isAssigned());

    const auto item = archive.getItem("a.json");
    EXPECT_TRUE(item->isAssigned());
    // Being assigned means only that the item has its compressed bytes. The inflated length stays
    // 0 until the first read and is then the 7 characters of the JSON.
    EXPECT_EQ(item->decompressedLength(), 0u);
    EXPECT_EQ(item->getString(), "{\"a\":1}");
    EXPECT_EQ(item->getString(), "{\"a\":1}");
    EXPECT_EQ(item->decompressedLength(), 7u);

    WatchedArchive damaged;
    damaged.loadByteArray(bufferOf(archiveOfOne("junk")), false);
    const auto junk = damaged.getItem("a");
    // Nothing has been inflated yet, so the damage is still unknown. It comes out as an exception
    // from data(), after which the item no longer counts as assigned.
    EXPECT_FALSE(damaged.isError());
    EXPECT_THAT(
        [&] { junk->data(); },
        throwsText("CargoraItem: Error uncompressing block data - incorrect header check)"));
    EXPECT_FALSE(junk->isAssigned());
}

TEST(Cargora, AnEmptyBufferFailsThriceAndStillCompletes) {
    WatchedArchive archive;
    archive.loadByteArray(bufferOf(""));

    // The header, the format check and the data each report their own failure, and completion
    // still follows. A listener must therefore not take "complete" alone for success.
    EXPECT_THAT(archive.events, ElementsAre("decompressionError", "invalidFileError",
                                            "prepareDataError", "complete"));
    EXPECT_EQ(archive.errorTexts[0],
              "Cargora: Error decompressing header data: Block: EOF while reading block header "
              "(8 bytes needed, 0 available), downloaded=0/0");
    // At the default level, each error is logged once with the same text.
    EXPECT_EQ(archive.logs, archive.errorTexts);
    EXPECT_THAT([&] { archive.getItem("a"); },
                throwsText("Cargora: Archive not fully downloaded yet"));
    EXPECT_THAT([&] { archive.contains("a"); }, throwsText("Cargora: Index not loaded yet"));
    EXPECT_THAT([&] { archive.archiveVersion(); }, throwsText("Cargora: Header not loaded yet"));
}

TEST(Cargora, ReportsEachKindOfDamage) {
    // Everything after the header, so that a case can put another header in front of it.
    const std::string rest = ARCHIVE.substr(xbaHeader().size());
    const std::string metadata = xbaBlock("XIIM", storedZlib(""));
    const std::string data = xbaBlock("XDAT", "");
    const auto entry = [](const std::string& offset, const std::string& size) {
        return xbaArchive(R"({"a":{"offset":)" + offset + R"(,"size":)" + size + "}}", STREAMS);
    };
    // Cases without a text check only the kind of error. A size of 4294967296 is one more than 32
    // bits can hold. Offset 18 with size 19 needs 37 of 36 bytes. Offset 4294967295 plus 16 would
    // wrap to 15 in 32 bits and seem to fit, so the sum must not wrap. Size 14 cuts the last byte
    // off the 15-byte stream, which then fails to inflate.
    const struct {
        std::string bytes, error, text;
    } cases[] = {
        {xbaHeader(2) + rest, "unsupportedVersionError", "Unsupported archive version (v.2)"},
        {"Y" + ARCHIVE.substr(1), "invalidFileError", "Invalid file - not Cargora formatted"},
        {xbaHeader() + metadata + xbaBlock("XIFI", "junk") + data, "decompressionError",
         "Error decompressing metadata or index data: GzipBlock"},
        {xbaHeader() + metadata + xbaBlock("XIFY", storedZlib("{}")) + data, "parseIndexError"},
        {xbaArchive("{", ""), "parseIndexError", "Error parsing index: "},
        {xbaArchive("[]", ""), "parseIndexError"},
        {xbaArchive(R"({"a":7})", ""), "parseIndexError"},
        {entry("-1", "15"), "parseIndexError"},
        {entry("0.5", "15"), "parseIndexError"},
        {entry("\"0\"", "15"), "parseIndexError"},
        {entry("0", "4294967296"), "parseIndexError"},
        {entry("18", "19"), "decompressionError",
         "Error decompressing data: CargoraItem: EOF ('a'), cannot assign data. 37 B needed, but "
         "only 36 B available"},
        {entry("4294967295", "16"), "decompressionError",
         "Error decompressing data: CargoraItem: EOF ('a')"},
        {entry("0", "14"), "decompressionError", "Error decompressing data: CargoraItem: Error un"},
        {ARCHIVE.substr(0, ARCHIVE.size() - 1), "prepareDataError", "Error preparing data: Block"},
    };
    for (const auto& [bytes, error, text] : cases) {
        SCOPED_TRACE(PrintToString(bytes));
        WatchedArchive archive;
        archive.loadByteArray(bufferOf(bytes));
        EXPECT_TRUE(archive.isError());
        // Exactly one error per case, so one kind of damage must not set off reports of another.
        EXPECT_THAT(archive.events, ElementsAre(error, "complete"));
        EXPECT_THAT(archive.errorTexts, ElementsAre(StartsWith("Cargora: " + text)));
    }
}

TEST(Cargora, AHeaderThatIsShortOrPromisesTooMuchLeavesItUnloadedWithoutAnError) {
    const std::string rest = ARCHIVE.substr(xbaHeader().size());
    // The first header promises one byte more than follows it; the second has only five bytes of
    // data. Both end in "complete" without an error, so only isLoaded() tells that nothing was
    // read.
    for (const auto& header : {xbaHeader(1, rest.size() + 1), xbaBlock("XHDR", "short")}) {
        WatchedArchive archive;
        archive.loadByteArray(bufferOf(header + rest));
        EXPECT_THAT(archive.events, ElementsAre("complete"));
        EXPECT_FALSE(archive.isLoaded());
        EXPECT_EQ(archive.count(), 0);
    }
}

TEST(Cargora, ADamagedItemDoesNotSpoilTheOthersUnlessAListenerDestroysTheArchive) {
    // Item "a" starts inside the stream of "dust" and cannot be inflated, while "b" covers that
    // stream exactly.
    const std::string bytes =
        xbaArchive(R"({"a":{"offset":1,"size":9}, "b":{"offset":0,"size":15}})", STREAMS);
    WatchedArchive archive;
    archive.loadByteArray(bufferOf(bytes));
    EXPECT_THAT(archive.getItem("a")->data(), IsEmpty());
    EXPECT_EQ(archive.getItem("b")->getString(), "dust");

    WatchedArchive given;
    // Destroys the archive from within its own loading, while the item after the damaged one is
    // still to come. Loading must cope with that and still report completion.
    given.listeners += given.on(CargoraErrorEvent::DECOMPRESSION_ERROR, [&] { given.destroy(); });
    given.loadByteArray(bufferOf(bytes));
    EXPECT_THAT(given.events, ElementsAre("decompressionError", "complete"));
}

TEST(Cargora, ItemsThatShareOneHugeStreamShareOneAllowance) {
    // Each item inflates to half of the limit, so none is too large alone. Two reach the limit
    // exactly and the third goes over it, which shows that the sum counts and not the single item,
    // even when the compressed bytes are the same.
    const Bytes stream = deflateBytes(Bytes(CargoraItem::MAX_INFLATED_BYTES / 2));
    const std::string entry = R"({"offset":0,"size":)" + std::to_string(stream.size()) + "}";
    const std::string index = "{\"a\":" + entry + ",\"b\":" + entry + ",\"c\":" + entry + "}";
    WatchedArchive archive;
    archive.loadByteArray(bufferOf(xbaArchive(index, std::string(asText(stream)))));
    EXPECT_THAT(archive.errorTexts, ElementsAre(HasSubstr("too much data")));
}

TEST(CargoraItem, PutsItsImageIntoTheBitmapThatAskedLast) {
    const auto file = scratchFolder() / "red.png";
    ASSERT_TRUE(BitmapData(3, 2, 0xffff0000).savePng(file));
    WatchedArchive archive;
    archive.loadByteArray(bufferOf(archiveOfOne(storedZlib(readFile(file)))));

    const auto first = std::make_shared<Bitmap>();
    const auto second = std::make_shared<Bitmap>();
    int completions = 0;
    archive.listeners += second->on(LoadEvent::COMPLETE, [&] { ++completions; });
    archive.getItem("a")->assignToBitmap(first);
    archive.getItem("a")->assignToBitmap(second);
    // The image arrives with a step of the clock, even one of no length. Both requests are made
    // before it, so the later one replaces the earlier and the first bitmap stays empty.
    Clock::advance(0);

    EXPECT_EQ(first->bitmapData, nullptr);
    // Stops the test here if no image came, since the next line follows the bitmap's pointer.
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(second->bitmapData->pixel(2, 1), 0xffff0000);
}

TEST(CargoraItem, InflatesAnItemOfABuiltInArchiveAgainForEachReader) {
    // Static, so that the bytes outlive every buffer and reader made from them.
    static const std::string builtIn = archiveOfOne(storedZlib("dust"));
    WatchedArchive archive;
    ByteBuffer bytes = ByteBuffer::ofStatic(asBytes(builtIn), ByteOrder::LITTLE);
    archive.loadByteArray(bytes);
    const auto item = archive.getItem("a");
    // Fetched before takeData() takes the bytes out of the item; the function must still work
    // afterwards, and more than once.
    const auto again = item->reinflater();
    ASSERT_TRUE(again);
    EXPECT_EQ(asText(item->takeData()), "dust");
    EXPECT_EQ(asText(again()), "dust");
    EXPECT_EQ(asText(again()), "dust");

    // Asked for before the bytes are first inflated.
    WatchedArchive deferred;
    deferred.loadByteArray(ByteBuffer::ofStatic(asBytes(builtIn), ByteOrder::LITTLE), false);
    // Nothing has been inflated at this point, so the function must not rely on an earlier result.
    const auto early = deferred.getItem("a")->reinflater();
    EXPECT_EQ(asText(deferred.getItem("a")->takeData()), "dust");
    EXPECT_EQ(asText(early()), "dust");

    // A piece of a downloaded archive would keep all of its bytes in memory.
    WatchedArchive downloaded;
    downloaded.loadByteArray(bufferOf(builtIn));
    EXPECT_FALSE(downloaded.getItem("a")->reinflater());
}

TEST(ArchivePacker, WritesWhatTheReaderReadsAndTheSameEachTime) {
    const std::string picture(100'000, 'p');
    const auto pack = [&](const std::string& name, const Texts& order) {
        const auto folder = scratchFolder() / name;
        std::filesystem::create_directories(folder / "prach");
        // Creates the files in the given order, so that the two folders can differ in it while
        // their contents agree. Each temporary stream closes its file before the script runs.
        for (const auto& file : order) std::ofstream(folder / file) << picture;
        const auto packer = sourceFolder() / "tools/pack/pack_archive.py";
        std::ostringstream command;
        // Streaming a path puts it in quotes, so folders with spaces reach the script whole.
        command << "python3 " << packer << " " << folder << " " << scratchFolder() / "out.xba";
        EXPECT_EQ(std::system(command.str().c_str()), 0);
        return readFile(scratchFolder() / "out.xba");
    };
    const std::string bytes = pack("one", {"prach/p1.png", "žluť.json"});
    // Neither the folder's name nor the order in which its files were made may change the output.
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole archives.
    EXPECT_TRUE(pack("two", {"žluť.json", "prach/p1.png"}) == bytes);

    WatchedArchive archive;
    archive.loadByteArray(bufferOf(bytes));
    ASSERT_THAT(archive.events, ElementsAre("complete"));
    ASSERT_EQ(archive.count(), 2);
    const auto image = archive.getItem("prach/p1.png");
    EXPECT_TRUE(image->getString() == picture);
    EXPECT_EQ(image->contentType, "image/png");
    // The picture is stored without being compressed, so the stream is larger than its 100,000
    // bytes, although they would shrink well. The JSON file has the same content and does get
    // compressed, to under 1000 bytes.
    EXPECT_GT(image->compressedLength(), picture.size());
    EXPECT_LT(archive.getItem("žluť.json")->compressedLength(), 1000u);
}

}  // namespace
}  // namespace voidhop
