#include <gmock/gmock.h>

#include "harness/Core.h"
#include "harness/Log.h"
#include "harness/LoopbackServer.h"
#include "harness/Recording.h"
#include "harness/WireBytes.h"
#include "platform/core/Json.h"

namespace voidhop {
namespace {

using namespace testing;

std::string archiveOf(const std::map<std::string, std::string>& items) {
    Json index = Json::object();
    std::string streams;
    for (const auto& [name, content] : items) {
        const std::string stream = storedZlib(content);
        index[name] = {{"offset", streams.size()}, {"size", stream.size()}};
        streams += stream;
    }
    return xbaArchive(index.dump(), streams);
}

struct AssetLoading : Test {
    AssetLoading() { initLogger(); }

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
    EXPECT_THAT(logText(), Not(AnyOf(HasSubstr("(ee)"), HasSubstr("never fetched"))));
}

TEST_F(AssetLoading, EndsAlthoughItemsOrAWholeArchiveAreUnusable) {
    const std::string ingame =
        archiveOf({{"bad.json", "{"}, {"bad.png", "no image"}, {"good.json.txt", "[1]"}});
    const Resource archives[] = {{"archives/ingame.xba", asBytes(ingame)},
                                 {"archives/level.xba", asBytes("rubbish")}};
    AssetLibrary::install(archives);
    library.startLoading();
    Clock::advance(0);

    EXPECT_THAT(loaded, ElementsAre(ElementsAre(Key("good.json.txt"))));
    EXPECT_THAT(logText(),
                AllOf(HasSubstr("Cannot use bad.json"), HasSubstr("Cannot use bad.png")));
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

}  // namespace
}  // namespace voidhop
