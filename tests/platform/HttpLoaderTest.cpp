/*
 * Runs HttpLoader against local servers that give prepared answers, and checks which requests
 * succeed, which fail and what is sent. A server uses up its answers in order, one per request it
 * receives, so each list has to follow the fetches below it, redirects included. fetch() carries
 * one request to its end and returns the body or the error's type as a single string. The servers
 * keep the requests they received, which shows what a redirect really sent.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "harness/Folders.h"
#include "harness/LoopbackServer.h"
#include "platform/network/CurlFunctions.h"
#include "platform/network/HttpLoader.h"

namespace voidhop {
namespace {

using namespace testing;
using Mode = HttpLoader::Mode;
using Server = LoopbackServer;

/// The body, or the kind of error.
std::string fetch(const HttpRequest& request, Mode mode = Mode::DOWNLOAD) {
    HttpLoader loader(mode);
    std::optional<std::string> outcome;
    Connections listeners;
    listeners += loader.on(LoadEvent::COMPLETE, [&] { outcome = asText(loader.takeData()); });
    // Either error ends the wait as well, so a failed request does not leave tickUntil() waiting
    // for a body.
    for (const auto type : {LoadErrorEvent::IO_ERROR, LoadErrorEvent::SECURITY_ERROR}) {
        listeners += loader.on(type, [&](const Event& error) { outcome = error.type; });
    }
    loader.load(request);
    // Even a request refused at once must report only on a later tick, never from inside load().
    EXPECT_FALSE(outcome);
    tickUntil([&] { return outcome.has_value(); });
    return *outcome;
}

TEST(HttpLoader, PostsLargeAndEmptyBodiesAndPollsOnlyMeanwhile) {
    Server server;
    // Zeros also show that the body is not treated as text that ends at the first one.
    const std::string large(2'000'000, '\0');
    server.answers = {Server::reply(large), Server::reply("")};
    const int links = Link::liveCount();

    // Compared inside EXPECT_TRUE, so that a failure does not print two million bytes.
    EXPECT_TRUE(fetch({server.url(), Bytes(large.size())}, Mode::REPLY) == large);
    // An empty body is still a body and makes this a POST. A request with the address alone is a
    // GET.
    EXPECT_EQ(fetch({server.url(), Bytes()}, Mode::REPLY), "");
    EXPECT_TRUE(server.requests[0].body == large);
    EXPECT_EQ(server.requests[1].method, "POST");
    // Each loader is gone by now and must have taken its listeners with it.
    EXPECT_EQ(Link::liveCount(), links);
}

TEST(HttpLoader, AReplyMustBeWholeAndADownloadMustHaveAGoodStatus) {
    Server server;
    const std::string failed = Server::reply("sorry", 500);
    const std::string cut = Server::reply("half", 200, 8);
    // Ends without the final chunk of length 0, the only sign by which a reader could tell that it
    // is whole.
    const std::string cutOfUnknownLength =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n";
    server.answers = {failed, cut, failed, cut, cutOfUnknownLength};

    // A reply is handed over whatever its status, but not when it is cut. A download is the other
    // way round: the 500 fails, while a body shorter than its declared length is accepted. A cut
    // chunked body fails there too.
    EXPECT_EQ(fetch({server.url()}, Mode::REPLY), "sorry");
    EXPECT_EQ(fetch({server.url()}, Mode::REPLY), "ioError");
    EXPECT_EQ(fetch({server.url()}, Mode::DOWNLOAD), "ioError");
    EXPECT_EQ(fetch({server.url()}, Mode::DOWNLOAD), "half");
    EXPECT_EQ(fetch({server.url()}, Mode::DOWNLOAD), "ioError");
}

TEST(HttpLoader, FetchesOnlyHttpAndHttpsAlsoAfterARedirect) {
    // The file really exists, so a loader that followed the address would return its content.
    std::ofstream(scratchFolder() / "secret") << "secret";
    const std::string file = "file://" + (scratchFolder() / "secret").string();
    const Server refusing(Server::Kind::REFUSING);
    // The size of the literal includes its closing zero, hence the 1 taken off.
    const std::string address = refusing.url().substr(std::size("http://") - 1);
    Server server;
    server.answers = {Server::redirect(file), Server::redirect("ftp://" + address),
                      Server::redirect("/there"), Server::reply("found")};

    // The first three addresses must be refused without using up an answer. The two fetches from
    // the server then meet the redirects to file: and ftp:.
    for (const std::string& url : {file, "ftp://" + address, address, server.url(), server.url()}) {
        EXPECT_EQ(fetch({url}), "securityError") << url;
    }
    EXPECT_EQ(fetch({server.url()}), "found");
    // A refused connection gives another error than a refused address, so the loop above cannot
    // have passed just because nothing was listening.
    EXPECT_EQ(fetch({refusing.url()}), "ioError");
}

TEST(HttpLoader, FollowsARedirectOnlyToTheSameHostAndPortAndResendsAPostOnlyFor307And308) {
    Server elsewhere;
    // These answers would make a wrongly followed redirect succeed, so that it shows up as
    // "taken".
    elsewhere.answers = {Server::reply("taken"), Server::reply("taken"), Server::reply("taken")};
    const std::string otherHost = elsewhere.urlByName();
    const std::string otherPort = elsewhere.url();
    Server server;
    // The first two fetches use two answers each, a redirect and its target. The other three end
    // at the redirect.
    server.answers = {Server::redirect(server.url("/again"), 307),
                      Server::reply("kept"),
                      Server::redirect("/seen", 303),
                      Server::reply("other"),
                      Server::redirect(otherHost, 308),
                      Server::redirect(otherHost, 302),
                      Server::redirect(otherPort, 307)};

    EXPECT_EQ(fetch({server.url(), Bytes{'k', 'e', 'y'}}, Mode::REPLY), "kept");
    // After a 303 the request goes on as a GET without its body, as the recorded "/seen" shows.
    EXPECT_EQ(fetch({server.url(), Bytes{'k', 'e', 'y'}}, Mode::REPLY), "other");
    EXPECT_EQ(fetch({server.url(), Bytes{'k', 'e', 'y'}}, Mode::REPLY), "securityError");
    EXPECT_EQ(fetch({server.url()}), "securityError");
    EXPECT_EQ(fetch({server.url(), Bytes{'k', 'e', 'y'}}, Mode::REPLY), "securityError");
    // Gives a request sent by mistake the time to arrive before the lists are compared.
    tickAWhile();

    EXPECT_THAT(server.requests,
                ElementsAre(FieldsAre("POST", "/", "key"), FieldsAre("POST", "/again", "key"),
                            FieldsAre("POST", "/", "key"), FieldsAre("GET", "/seen", ""),
                            FieldsAre("POST", "/", "key"), FieldsAre("GET", "/", ""),
                            FieldsAre("POST", "/", "key")));
    EXPECT_THAT(elsewhere.requests, IsEmpty());
}

TEST(HttpLoader, ARedirectKeepsToTheHostAndToEncryption) {
    const struct {
        std::string to;
        std::optional<std::string> refusal;
    } cases[] = {
        {"https://api.example/next?a=1", std::nullopt},
        {"https://API.example:443/", std::nullopt},
        {"https://api.example:8443/", "Redirect to another port refused"},
        {"https://api.example.evil/", "Redirect to another host refused"},
        {"https://evil.example/", "Redirect to another host refused"},
        {"https://api.example@evil.example/", "Redirect to another host refused"},
        {"http://api.example/", "Redirect from https to http refused"},
        {"ftp://api.example/", "Unsupported protocol"},
        {"file:///etc/passwd", "Unsupported protocol"},
        {"no address", "Unsupported protocol"},
    };
    // Hosts are compared without regard to case, and a written :443 equals the default of https.
    // Whatever stands before an @ is not the host, so that address leads to evil.example.
    for (const auto& [to, refusal] : cases) {
        EXPECT_EQ(redirectRefusal("https://api.example/call", to), refusal) << to;
    }
    // Going from http to https is allowed although the default port changes with it. An explicit
    // port has to stay the same, so 8080 to the default is refused.
    EXPECT_EQ(redirectRefusal("http://api.example/", "https://api.example/"), std::nullopt);
    EXPECT_EQ(redirectRefusal("http://api.example:8080/", "https://api.example:8080/"),
              std::nullopt);
    EXPECT_EQ(redirectRefusal("http://api.example:8080/", "https://api.example/"),
              "Redirect to another port refused");
}

TEST(HttpLoader, ABodyPastTheLimitIsAnIoError) {
    Server server;
    const std::string limit(1000, 'x');
    // 3e9 is hexadecimal for 1001, the limit plus the one "x". No length is declared ahead, so the
    // excess shows only as the body arrives.
    const std::string chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n3e9\r\n" +
        limit + "x\r\n0\r\n\r\n";
    // Only 1,000 bytes follow the declared 6 GiB. A download accepts a body cut short, so the
    // error has to come from the declared length.
    const std::string sixGigabytes =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 6442450944\r\n\r\n" + limit;
    server.answers = {sixGigabytes, Server::reply(limit), Server::reply(limit + "x"), chunked,
                      chunked};

    EXPECT_EQ(fetch({server.url()}), "ioError")
        << "the setting is far above any real reply, but finite";
    // Set on the class, so it holds for each loader that fetch() makes below. Exactly 1,000 bytes
    // still pass.
    HttpLoader::setBodyLimit(1000);
    EXPECT_TRUE(fetch({server.url()}) == limit);
    EXPECT_EQ(fetch({server.url()}), "ioError");
    EXPECT_EQ(fetch({server.url()}), "ioError");
    EXPECT_EQ(fetch({server.url()}, Mode::REPLY), "ioError");
}

TEST(HttpLoader, RefusesASelfSignedCertificate) {
    const Server server(Server::Kind::SELF_SIGNED);
    EXPECT_EQ(fetch({server.url()}), "securityError");
}

TEST(HttpLoader, WithoutTheWebClientsLibraryARequestIsAnIoErrorThatNamesIt) {
    Server server;
    server.answers = {Server::reply("body")};
    const struct {
        std::string file;
        std::string named;
    } cases[] = {
        {"libvoidhop-none.so.1", "Cannot open libvoidhop-none.so.1"},
        // A library that is there, but is not the web client's.
        {"libz.so.1", "Cannot find curl_global_init in libz.so.1"},
    };
    for (const auto& [file, named] : cases) {
        // Switched before the loader is made, and again for each case.
        useCurlLibrary(file);
        HttpLoader loader(Mode::REPLY);
        std::optional<std::string> error;
        Connections listeners;
        listeners += loader.on(LoadErrorEvent::IO_ERROR, [&](auto& e) { error = e.text; });
        listeners += loader.on(LoadEvent::COMPLETE, [] { ADD_FAILURE(); });
        loader.load({server.url()});
        // The failure is already certain, but the loader must count as busy until the error is
        // reported on a later tick.
        EXPECT_TRUE(loader.connected());
        EXPECT_FALSE(error);
        tickUntil([&] { return error.has_value(); });
        EXPECT_THAT(error, Optional(StartsWith(named)));
        EXPECT_FALSE(loader.connected());
        // Checking a redirect needs the same library, so without it the redirect is refused with
        // the same message.
        EXPECT_THAT(redirectRefusal(server.url(), server.url("/next")),
                    Optional(StartsWith(named)));
    }
    // Put back for the tests that follow. The fetch shows that a failed attempt does not last.
    useCurlLibrary(CURL_LIBRARY_FILE);
    EXPECT_EQ(fetch({server.url()}), "body");
    // The attempts without the library must not have reached the server.
    EXPECT_THAT(server.requests, SizeIs(1));
}

TEST(HttpLoader, AListenerMayDestroyIt) {
    Server server;
    server.answers = {Server::reply("body")};
    auto loader = std::make_unique<HttpLoader>(Mode::DOWNLOAD);
    Connections listeners;
    // Destroys the loader while it is calling this listener. The handles outlive it and must cope
    // with that.
    listeners += loader->on(ProgressEvent::PROGRESS, [&] { loader.reset(); });
    listeners += loader->on(LoadEvent::COMPLETE, [] { ADD_FAILURE(); });
    loader->load({server.url()});
    tickUntil([&] { return !loader; });
    // Leaves time for a completion that must no longer come.
    tickAWhile();
}

}  // namespace
}  // namespace voidhop
