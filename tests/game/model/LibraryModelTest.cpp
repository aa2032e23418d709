/*
 * Checks how the asset loader gathers its items, using archives and clip libraries that the
 * helpers at the top pack in memory. A test either installs archives as built-in resources or
 * queues addresses on a loopback server, then starts the loading and moves the clock until the
 * signal announces a map. The recorder is attached to that signal beforehand, so the number of
 * announcements can be compared as well as their contents. Clips take another way than the map:
 * they are looked up by name in AssetLibrary.
 */
#include <gmock/gmock.h>

#include "harness/Core.h"
#include "harness/Folders.h"
#include "harness/Log.h"
#include "harness/LoopbackServer.h"
#include "harness/Recording.h"
#include "harness/WireBytes.h"
#include "platform/core/Json.h"
#include "platform/display/BitmapData.h"
#include "platform/library/ClipDescription.h"
#include "platform/storage/Files.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

using namespace testing;

std::string archiveOf(const std::map<std::string, std::string>& items) {
    Json index = Json::object();
    std::string streams;
    for (const auto& [name, content] : items) {
        // The offset is taken before the stream is appended, so it is the sum of the sizes before
        // it: packed streams of 20 and 15 bytes get the offsets 0 and 20. Both numbers count
        // packed bytes, not those of the content.
        const std::string stream = storedZlib(content);
        index[name] = {{"offset", streams.size()}, {"size", stream.size()}};
        streams += stream;
    }
    return xbaArchive(index.dump(), streams);
}

/// A file of clips: one clip of the given name, drawn with one picture of 6 × 4.
std::string clipLibraryOf(const std::string& clip,
                          std::map<std::string, std::string> moreItems = {}) {
    const auto file = scratchFolder() / "picture.png";
    EXPECT_TRUE(BitmapData(6, 4, 0xff336699).savePng(file));
    // The last two numbers of the picture repeat the size of the bitmap and the first two are
    // minus half of it, which centres the picture on the origin.
    const Json index = {{"clips", {{clip, {{"children", {{{"picture", "p"}}}}}}}},
                        {"pictures", {{"p", {-3, -2, 6, 4}}}}};
    moreItems["clips.json"] = index.dump();
    moreItems["pictures/p.png"] = readFile(file);
    return archiveOf(moreItems);
}

struct AssetLoading : Test {
    AssetLoading() { initLogger(); }

    // Recorder and model are built from the signals, and members are constructed in the order of
    // their declaration, so the signals have to stay first.
    AssetsLoadedSig loadedSig;
    AssetsLoadingProgressSig progressSig;
    Recording<AssetMap> loaded{loadedSig};
    LibraryModel library{loadedSig, progressSig};
};

TEST_F(AssetLoading, DecodesBothBuiltInArchivesOnceAndOnALaterTick) {
    AssetLibrary::install(builtInResources());
    library.addRequestXBA("never fetched");
    library.startLoading();
    EXPECT_THAT(loaded, IsEmpty());

    for (int tick = 0; tick < 3; ++tick) Clock::advance(Clock::FRAME_MS);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_THAT(loaded[0].at("level_list_1.json"),
                VariantWith<std::shared_ptr<const Json>>(NotNull()));
    EXPECT_THAT(loaded[0].at("ship.png"), VariantWith<std::shared_ptr<BitmapData>>(NotNull()));
    // The queued address must not turn up in the log: with built-in archives the queue is left
    // alone.
    EXPECT_THAT(logText(), Not(AnyOf(HasSubstr("(ee)"), HasSubstr("never fetched"))));
}

TEST_F(AssetLoading, EndsAlthoughItemsOrAWholeArchiveAreUnusable) {
    // Two items fail in different ways, one as broken JSON and one as bytes that are no PNG, while
    // the third must still arrive. The second archive cannot be read at all, and the loading has
    // to end all the same.
    const std::string ingame =
        archiveOf({{"bad.json", "{"}, {"bad.png", "no image"}, {"good.json.txt", "[1]"}});
    const Resource archives[] = {{"archives/ingame.xba", asBytes(ingame)},
                                 {"archives/level.xba", asBytes("rubbish")}};
    AssetLibrary::install(archives);
    library.startLoading();
    Clock::advance(0);

    // The outer matcher asks for exactly one announcement, the inner one for exactly one key in
    // it.
    EXPECT_THAT(loaded, ElementsAre(ElementsAre(Key("good.json.txt"))));
    EXPECT_THAT(logText(),
                AllOf(HasSubstr("Cannot use bad.json"),
                      HasSubstr("Cannot use bad.png of the archive ingame: it is neither a "
                                "document nor an intact image: Not a PNG file")));
}

TEST_F(AssetLoading, DownloadsItsQueueWhenNoArchivesAreBuiltIn) {
    LoopbackServer server;
    server.answers = {LoopbackServer::reply(archiveOf({{"a.json", "1"}})),
                      LoopbackServer::reply(archiveOf({{"b.json", "2"}}))};
    const Recording percents(progressSig);
    library.addRequestXBA(server.url("/first"));
    library.addRequestXBA(server.url("/second"));
    library.startLoading();
    tickUntil([&] { return !loaded.empty(); });

    EXPECT_THAT(loaded, ElementsAre(ElementsAre(Key("a.json"), Key("b.json"))));
    EXPECT_THAT(percents, Contains(100));
}

TEST_F(AssetLoading, ClipsFromOutsideJoinTheLibraryOnlyFromTheAssetHostAndAsData) {
    LoopbackServer server;
    server.files = {{"/assets/a.xba", archiveOf({{"a.json", "1"}})},
                    {"/assets/lessons.clips", clipLibraryOf("fetched")},
                    {"/elsewhere/lessons.clips", clipLibraryOf("foreign")},
                    {"/assets/code.clips", clipLibraryOf("with_code", {{"frames.so", "ELF"}})}};
    library.clipSource = server.url("/assets/");
    library.addRequestXBA(server.url("/assets/a.xba"));
    for (const char* path : {"/assets/lessons.clips", "/elsewhere/lessons.clips",
                             "/assets/code.clips", "/assets/missing.clips"}) {
        library.addRequestClipLibrary(server.url(path));
    }
    library.addRequestClipLibrary("file:///assets/lessons.clips");
    library.startLoading();
    tickUntil([&] { return !loaded.empty(); });

    EXPECT_THAT(loaded, ElementsAre(ElementsAre(Key("a.json"))));
    const auto fetched = AssetLibrary::clipDescription("fetched");
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->roles.at(0).clip->picture->bitmap()->width(), 6);
    EXPECT_FALSE(AssetLibrary::has("foreign"));
    // One item of a foreign kind is enough to refuse the whole library, so its well-formed clip is
    // absent too.
    EXPECT_FALSE(AssetLibrary::has("with_code"));
    const std::string log = logText();
    EXPECT_THAT(log, HasSubstr("/elsewhere/lessons.clips: it does not come from " +
                               server.url("/assets/")));
    EXPECT_THAT(log, HasSubstr("it holds frames.so, which is neither clips nor a picture"));
    EXPECT_EQ(StringUtils::countOf(log, "The tutorial clip library failed to load."), 2);
    EXPECT_EQ(StringUtils::countOf(log, "[object HttpLoader] assets 0"), 3);
}

}  // namespace
}  // namespace voidhop
