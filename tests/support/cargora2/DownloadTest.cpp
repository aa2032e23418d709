/*
 * Loads an archive from a scripted loopback server and checks how the download resumes, retries,
 * gives up and stops. Answers are queued before loadURL, which returns before the archive has
 * arrived; ticks then carry the load on. A test waits with tickUntil for the first log or event
 * and may add tickAWhile, so that a surplus request, log or event has time to appear before the
 * records are compared.
 */
#include "ArchiveFixture.h"
#include "harness/LoopbackServer.h"
#include "platform/app/Clock.h"

namespace voidhop {
namespace {

using namespace testing;
using Level = CargoraLogLevelEnum;
using Server = LoopbackServer;

class CargoraDownload : public Test {
protected:
    CargoraDownload() { bytes.resize(1000); }

    std::vector<std::string> paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests) paths.push_back(request.path);
        return paths;
    }

    const std::string content = std::string(800, 'v');
    // Size 811 is the 800 bytes of content plus 11 of stored zlib framing: 2 of header, 5 for the
    // block and 4 of checksum. Members are initialised in this order, so content must precede
    // bytes, and server must precede url.
    std::string bytes = xbaArchive(R"({"a":{"offset":0,"size":811}})", storedZlib(content));
    Server server;
    const std::string url = server.url("/a.xba");
};

TEST_F(CargoraDownload, ResumesWhereItWasCutShort) {
    // The first reply announces 1000 bytes but ends after 600, and the 503 adds nothing, so both
    // later requests ask for offset 600. That makes two failures, just what the retry limit of 2
    // allows.
    server.answers = {Server::reply(bytes.substr(0, 600), 200, 1000), Server::reply("oops", 503),
                      Server::reply(bytes.substr(600))};
    WatchedArchive archive(Level::LOG_FATAL, 2);
    std::vector<std::int64_t> progress;
    archive.listeners += archive.on(ProgressEvent::PROGRESS, [&](const ProgressEvent& event) {
        progress.push_back(event.bytesLoaded);
        EXPECT_EQ(event.bytesTotal, 1000);
    });

    EXPECT_EQ(archive.loadURL(url).url, url);
    EXPECT_FALSE(archive.isLoaded());
    tickUntil([&] { return !archive.events.empty(); });

    EXPECT_THAT(paths(), ElementsAre("/a.xba", "/a.xba?offset=600", "/a.xba?offset=600"));
    EXPECT_THAT(progress, IsSupersetOf({600, 1000}));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    ASSERT_THAT(archive.events, ElementsAre("complete"));
    EXPECT_EQ(archive.getItem("a")->getString(), content);
}

TEST_F(CargoraDownload, WaitsOutTheRetryDelayAlsoWhenCutBeforeTheFirstByte) {
    server.answers = {Server::reply("", 200, 1000), Server::reply(bytes)};
    WatchedArchive archive(Level::LOG_WARN, 1, 10);
    archive.loadURL(url);
    tickUntil([&] { return !archive.logs.empty(); });
    EXPECT_THAT(archive.logs, ElementsAre("CargoraURLStream: Retrying download (url='" + url +
                                          "', retryNum=1, offset=0)"));

    // At 9 of the 10 units of delay the second request must still be held back; the next unit
    // releases it.
    Clock::advance(9);
    tickAWhile();
    EXPECT_EQ(server.requests.size(), 1u);
    Clock::advance(1);
    tickUntil([&] { return !archive.events.empty(); });
    EXPECT_TRUE(archive.isLoaded());
}

TEST_F(CargoraDownload, GivesUpWithAFatalMessageAlone) {
    const Server refusing(Server::Kind::REFUSING);
    for (const std::uint32_t retries : {0, 3}) {
        WatchedArchive archive(Level::LOG_FATAL, retries);
        archive.loadURL(refusing.url());
        tickUntil([&] { return !archive.logs.empty(); });
        tickAWhile();
        // The count includes the first attempt: 0 retries report 1, and 3 report 4.
        EXPECT_THAT(archive.logs, ElementsAre("CargoraURLStream: Exceeded max number of retries (" +
                                              std::to_string(retries + 1) + ") for file '" +
                                              refusing.url() + "'"));
        EXPECT_THAT(archive.events, IsEmpty());
    }
}

TEST_F(CargoraDownload, ASecurityRefusalIsNotRetried) {
    const Server elsewhere;
    for (const std::string& target : {std::string("file:///a.xba"), elsewhere.urlByName()}) {
        server.answers.push_back(Server::redirect(target, 307));
        WatchedArchive archive(Level::LOG_WARN | Level::LOG_FATAL, 5);
        archive.loadURL(url);
        tickUntil([&] { return !archive.events.empty(); });
        tickAWhile();

        EXPECT_THAT(archive.events, ElementsAre("securityError"));
        EXPECT_THAT(archive.errorTexts[0], StartsWith("CargoraURLStream: "));
        EXPECT_THAT(archive.logs, IsEmpty());
        EXPECT_FALSE(archive.isError());
    }
    // One request for each target: the five retries allowed are left unused.
    EXPECT_EQ(server.requests.size(), 2u);
}

TEST_F(CargoraDownload, AnArchivePastTheLimitIsRetriedAndThenGivenUp) {
    // One byte below the 1000 of the archive, so the first attempt and its one retry both fail,
    // which the message counts as 2.
    HttpLoader::setBodyLimit(999);
    server.answers = {Server::reply(bytes), Server::reply(bytes)};
    WatchedArchive archive(Level::LOG_FATAL, 1);
    archive.loadURL(url);
    tickUntil([&] { return !archive.logs.empty(); });
    tickAWhile();

    EXPECT_THAT(archive.logs, ElementsAre(HasSubstr("Exceeded max number of retries (2)")));
    EXPECT_THAT(archive.events, IsEmpty());
}

TEST_F(CargoraDownload, EndsWhenAListenerDestroysTheArchive) {
    server.answers = {Server::reply("", 500), Server::reply(bytes)};
    // Counted before the archive exists, so that links it leaves behind show up at the end.
    const int links = Link::liveCount();
    WatchedArchive archive(Level::LOG_WARN, 5);
    archive.listeners += archive.on(CargoraLogEvent::LOG_WARN, [&] { archive.destroy(); });
    archive.loadURL(url);
    tickUntil([&] { return !archive.logs.empty(); });

    // The test's own listeners hold links too and must go before the count.
    archive.listeners.clear();
    EXPECT_EQ(Link::liveCount(), links);
}

}  // namespace
}  // namespace voidhop
