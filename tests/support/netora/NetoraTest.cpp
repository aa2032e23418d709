/*
 * Drives the Netora client through HTTP exchanges with servers on this machine and checks the
 * frames it sends, the events it raises, the lines it logs and the way it reuses its callers. The
 * fixture registers a target named api and collects responses and log lines through listeners. A
 * test usually queues the server's answers, sends, and ticks until no caller is reserved before it
 * looks at the results. The client is one shared instance, so the fixture destroys it after each
 * of its tests. Limits are tested by moving the Clock, not by waiting.
 */
#include <gmock/gmock.h>

#include <regex>

#include "harness/LoopbackServer.h"
#include "harness/WireBytes.h"
#include "platform/app/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Zlib.h"
#include "support/netora/Netora.h"
#include "support/netora/NetoraCaller.h"
#include "support/netora/NetoraFactory.h"

namespace voidhop {
namespace {

using namespace testing;
using Server = LoopbackServer;
using Verbosity = NetoraVerbosityEnum;

constexpr std::uint32_t PLAIN = NetoraMessageFormatEnum::UNCOMPRESSED;
constexpr std::uint32_t COMPRESSED = NetoraMessageFormatEnum::COMPRESSED;
// All nine low bits are set, so a test can switch on every one of them and take out a single flag
// with & ~.
constexpr std::uint32_t EVERYTHING = 511;
const std::string KEY = "0123456789abcdef0123456789abcdef";

// The client skips 12 bytes ahead of the message without looking at what they say, so a text of
// that length will do as the header.
std::string replyOf(const std::string& message, int httpStatus = 200) {
    return Server::reply("twelve bytes" + message, httpStatus);
}

/// Without what changes from run to run.
std::string steady(const std::string& text) {
    // Puts # for the caller's number, so that expected lines can be written out whole.
    return std::regex_replace(text, std::regex("callerUID=\\d{1,6},"), "callerUID=#,");
}

// The pool of callers, which tests read to see how many exist and which are reserved.
const auto& pool() {
    return NetoraFactory::getInstance().products();
}

class NetoraCalls : public Test {
protected:
    NetoraCalls() {
        netora.addTargetData("api", KEY, server.url("/api"));
        listeners += netora.onResponse("id", [this](auto& event) { responses.push_back(event); });
        using Log = NetoraLogEvent;
        for (const auto& [type, tag] :
             {std::pair(Log::LOG_INFO, "I "), {Log::LOG_WARNING, "W "}, {Log::LOG_ERROR, "E "}}) {
            // The tag is copied because the listener outlives the loop.
            listeners += netora.on(type, [this, tag = tag](const Log& line) {
                // Checked in the listener, so every test with this fixture also shows that the
                // lines it logs don't hold KEY.
                EXPECT_THAT(line.logMessage, Not(HasSubstr(KEY)));
                logs.push_back(tag + steady(line.logMessage));
            });
        }
    }
    // Runs before the members are destroyed, so calls still open end while the server and the
    // lists that listeners write to exist. It asks for the instance anew, since a test may already
    // have destroyed the one that netora refers to.
    ~NetoraCalls() override { Netora::getInstance().destroy(); }

    // Sends uncompressed unless told otherwise, unlike sendRequest itself, so that tests can
    // compare frames as text.
    void send(std::uint32_t format = PLAIN, int timeoutMs = -1, std::uint32_t retries = 0) {
        ASSERT_TRUE(
            netora.sendRequest("api", "id", "fn", params, format, false, timeoutMs, retries));
    }
    // Waits for requests to arrive, not for their answers, so that a test can then move the clock
    // while a call is still open.
    void awaitRequests(std::size_t count) {
        tickUntil([&] { return server.requests.size() == count; });
    }
    // A caller stays reserved through its retries, so a count of 0 means that every call is over.
    static void awaitEnd() {
        tickUntil([] { return pool().getReservedNumber() == 0; });
    }

    Server server;
    Netora& netora = Netora::getInstance();
    Json params;
    std::vector<NetoraResponseEvent> responses;
    std::vector<std::string> logs;
    Connections listeners;
};

TEST_F(NetoraCalls, APlainCallIsThisFrameAndItsReplyCountsWhateverTheHttpStatus) {
    // The HTTP status is 500 and the JSON says 404: the event must carry the 404. The negative
    // count and the unknown field must not spoil the reply.
    server.answers = {replyOf(R"({"status":404, "statusMessage":"žádný", "data":{"id":[7]},
                                  "found":-3, "targetFunction":"other", "more":1})",
                              500)};
    params = {{"level_id", 7}};
    send();
    awaitEnd();

    // The message follows 12 bytes: DREQ, the format and the message's length, each 4 bytes long.
    const std::string message = R"({"args":{"level_id":7},"call":"fn","key":")" + KEY + "\"}";
    EXPECT_THAT(server.requests[0],
                FieldsAre("POST", "/api",
                          "DREQ" + littleEndian(1) + littleEndian(message.size()) + message));
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].type, "neto:id");
    EXPECT_EQ(responses[0].status, 404u);
    EXPECT_EQ(responses[0].statusMessage, "žádný");
    EXPECT_EQ(responses[0].data().dump(), R"({"id":[7]})");
    EXPECT_EQ(responses[0].found, -3);
    EXPECT_EQ(responses[0].remoteFunction, "other");
    EXPECT_THAT(logs, IsEmpty());
}

TEST_F(NetoraCalls, ByDefaultBothWaysAreCompressed) {
    server.answers = {replyOf(storedZlib("{}"))};
    netora.sendRequest("api", "id", "settings.info");
    awaitEnd();

    const std::string& frame = server.requests[0].body;
    // The length in the frame counts compressed bytes, so it is the body less its first 12.
    EXPECT_EQ(frame.substr(0, 12), "DREQ" + littleEndian(2) + littleEndian(frame.size() - 12));
    EXPECT_EQ(asText(inflateBytes(asBytes(frame).subspan(12), 1000)),
              R"({"args":null,"call":"settings.info","key":")" + KEY + "\"}");
    ASSERT_EQ(responses.size(), 1u);
    // An empty object is a valid reply. What it leaves out arrives as status 0, no message and
    // null data.
    EXPECT_EQ(responses[0].status, 0u);
    EXPECT_EQ(responses[0].statusMessage, std::nullopt);
    EXPECT_TRUE(responses[0].data().is_null());
}

TEST_F(NetoraCalls, AReplyThatCannotBeDecodedIsLoggedAndItsCallerGoesBackToThePool) {
    // The cases fail at successive steps: a header one byte short, a message that is no zlib
    // stream, 5 MiB of spaces that are small until they are inflated, and then JSON that is a
    // list, is cut off or is nested 100,000 deep.
    const struct {
        std::uint32_t format;
        std::string answer, log;
    } cases[] = {
        {PLAIN, Server::reply("eleven byte"), "Error writing message data - end of data"},
        {COMPRESSED, replyOf("{}"), "Error uncompressing message data - incorrect header check"},
        {COMPRESSED, replyOf(std::string(asText(deflateBytes(Bytes(5 << 20, ' '))))),
         "Error uncompressing message data - too much data"},
        {PLAIN, replyOf("[1]"), "Error parsing message data - it is no JSON object"},
        {PLAIN, replyOf("{\"" + KEY), "Error parsing message data - it is no JSON object"},
        {PLAIN, replyOf("{\"data\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
         "Error parsing message data - it is no JSON object"},
    };
    for (const auto& [format, answer, log] : cases) {
        server.answers.push_back(answer);
        // Cleared on each turn, so that the check below sees the line of this case alone.
        logs.clear();
        send(format);
        awaitEnd();
        EXPECT_THAT(logs, ElementsAre("E NetoraCaller: " + log +
                                      " (callerUID=#, remoteFunction=fn, messageFormat='" +
                                      std::to_string(format) + "')"));
    }
    // No event is raised for a reply that can't be read, and one caller has served all six calls
    // in turn.
    EXPECT_THAT(responses, IsEmpty());
    EXPECT_EQ(pool().getItemsNum(), 1);
}

TEST_F(NetoraCalls, AKeyThatTheServerQuotesStaysOutOfTheLog) {
    server.answers = {replyOf(R"({"status":401, "statusMessage":"bad key ')" + KEY + "'\"}")};
    netora.setVerbosityFlag(Verbosity::LOG_RESPONSES);
    send();
    awaitEnd();
    // The key is gone but the quotes around it remain, which shows that only the key was cut from
    // the message.
    EXPECT_THAT(logs, ElementsAre(EndsWith("status=401, statusMessage=bad key '')")));
}

TEST_F(NetoraCalls, AKeyThatTheServerQuotesInsideItselfOrInCapitalsStaysOutOfTheLog) {
    // KEY repeats the same 16 characters, so quoted inside itself it would be just two keys in a
    // row. The halves of this key differ, which makes the nesting real.
    const std::string key = "0123456789abcdef0fedcba987654321";
    netora.addTargetData("api", key, server.url("/api"));
    // Taking out the inner key brings the outer halves together as the key again, so a single pass
    // of plain removal would leave it in the log.
    const std::string nested = key.substr(0, 16) + key + key.substr(16);
    server.answers = {replyOf(R"({"status":401, "statusMessage":"nested ')" + nested +
                              "', loud '0123456789ABCDEF0FEDCBA987654321'\"}")};
    netora.setVerbosityFlag(Verbosity::LOG_RESPONSES);
    send();
    awaitEnd();
    EXPECT_THAT(logs, ElementsAre(EndsWith("status=401, statusMessage=nested '', loud '')")));
}

TEST_F(NetoraCalls, AFrameThatCannotBeBuiltIsSentAsFarAsItGot) {
    server.answers = {replyOf("{}"), replyOf("{}")};
    // 3 is neither of the two formats, so writing stops after DREQ and the number: 8 bytes go out,
    // with no length and no message.
    send(3);
    awaitEnd();
    EXPECT_EQ(server.requests[0].body, "DREQ" + littleEndian(3));
    EXPECT_THAT(logs, ElementsAre("E NetoraCaller: Invalid message format ('3')",
                                  "E NetoraCaller: Invalid message format (callerUID=#, "
                                  "remoteFunction=fn, messageFormat='3')"));
    EXPECT_THAT(responses, IsEmpty());

    // The byte ff occurs in no UTF-8 text, so the message can't be written as JSON. The request
    // goes out with an empty body, and its reply still raises a response event.
    params = {{"name", "no UTF-8: \xff"}};
    send();
    awaitEnd();
    EXPECT_EQ(server.requests[1].body, "");
    EXPECT_THAT(logs.back(), StartsWith("E NetoraCaller: Error writing message data - "));
    EXPECT_EQ(responses.size(), 1u);
}

TEST_F(NetoraCalls, ARefusedConnectionIsRetriedAndThenReportedOnce) {
    const Server refusing(Server::Kind::REFUSING);
    netora.addTargetData("api", KEY, refusing.url());
    netora.setVerbosityFlag(Verbosity::LOG_IOERRORS | Verbosity::LOG_RETRIES);
    // Two retries make three attempts, hence three error lines, two retry lines and a single
    // response at the end.
    send(PLAIN, -1, 2);
    // Cleared while the call is under way. The lines expected below still come, so a call keeps
    // the flags it was sent with.
    netora.setVerbosityFlag(0);
    awaitEnd();

    const std::string error = "E NetoraCaller: IO error (callerUID=#, remoteFunction=fn)";
    const std::string retry = "W NetoraCaller: Retrying request (callerUID=#, remoteFunction=fn";
    EXPECT_THAT(logs, ElementsAre(error, retry + ", retryCount=1)", error,
                                  retry + ", retryCount=2)", error));
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, 601u);
    EXPECT_EQ(responses[0].remoteFunction, "fn");
    // The message in the event has a text field that the logged error lacks.
    EXPECT_THAT(steady(*responses[0].statusMessage),
                StartsWith("NetoraCaller: IO error (callerUID=#, remoteFunction=fn, text='"));
}

TEST_F(NetoraCalls, ARedirectToAnotherHostOrAReplyPastTheLimitFailsTheCall) {
    Server elsewhere;
    elsewhere.answers = {replyOf("{}")};
    const std::string otherHost = elsewhere.urlByName();
    // 1000 spaces and the 12 bytes of the header make 1012, which is past the limit of 1000 set
    // below.
    server.answers = {Server::redirect(otherHost, 307), replyOf(std::string(1000, ' '))};
    send();
    awaitEnd();
    HttpLoader::setBodyLimit(1000);
    send();
    awaitEnd();
    // Leaves time for a redirected request to arrive, without which the empty list below would
    // prove little.
    tickAWhile();

    EXPECT_THAT(elsewhere.requests, IsEmpty());
    // The refused redirect comes as 602 and the reply that is too long as 601.
    EXPECT_THAT(responses, ElementsAre(Field(&NetoraResponseEvent::status, 602),
                                       Field(&NetoraResponseEvent::status, 601)));
}

TEST_F(NetoraCalls, ATimeOutSendsTheSameFrameAgainWithAFreshLimit) {
    // The empty first answer leaves the request open, so that only the clock can end it.
    server.answers = {std::nullopt, replyOf(R"({"status":200,"statusMessage":"ok"})")};
    netora.setVerbosityFlag(EVERYTHING & ~Verbosity::LOG_TIMESTAMPS);
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "ž";
    // Both values consist of two-byte characters. The log shows 50 characters whole and cuts the
    // value with 51, so its limit counts characters and not bytes.
    params = {{"a", fifty}, {"b", fifty + "!"}};
    send(PLAIN, 500, 1);
    awaitRequests(1);
    Clock::advance(499);
    // One millisecond before the limit, only the line about sending has been logged.
    EXPECT_EQ(logs.size(), 1u);
    Clock::advance(1);
    // This makes 999 ms since the first attempt but 499 since the second, so the call lives on
    // only if the limit starts afresh. The logged duration of 499 counts from the second attempt
    // too.
    Clock::advance(499);
    awaitEnd();
    // Another second must bring no further event or line, which shows that the finished call left
    // no limit running.
    Clock::advance(1000);

    EXPECT_EQ(server.requests[1].body, server.requests[0].body);
    EXPECT_THAT(responses, ElementsAre(Field(&NetoraResponseEvent::status, 200)));
    const std::string call = " (callerUID=#, remoteFunction=fn, ";
    const std::string sending = "I NetoraCaller: Sending request" + call +
                                "requestParams=[a:" + fifty + ", b:" + fifty + "...])";
    EXPECT_THAT(logs,
                ElementsAre(sending, "W NetoraCaller: Timeout" + call + "responseDuration=500)",
                            "W NetoraCaller: Retrying request" + call + "retryCount=1)", sending,
                            "I NetoraCaller: HTTP Status received" + call + "status=200)",
                            "I NetoraCaller: Response" + call +
                                "responseDuration=499, status=200, statusMessage=ok)"));
}

TEST_F(NetoraCalls, AfterAFinalTimeOutTheCallerServesACallWithoutALimit) {
    server.answers = {std::nullopt, replyOf(R"({"status":200})")};
    send(PLAIN, 500);
    awaitRequests(1);
    Clock::advance(500);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, 600u);
    EXPECT_EQ(steady(*responses[0].statusMessage),
              "NetoraCaller: Timeout (callerUID=#, remoteFunction=fn, timeoutLimit=500)");

    // Set only now, so that the log holds just the line of the second call.
    netora.setVerbosityFlag(Verbosity::LOG_REQUESTS | Verbosity::LOG_TIMESTAMPS);
    send(PLAIN, 0);
    // A limit of 0 means none, so 1,000,000 ms pass without a timeout. The same caller is used
    // again, and the 500 ms of its first call must not carry over.
    Clock::advance(1e6);
    awaitEnd();
    EXPECT_EQ(responses.back().status, 200u);
    EXPECT_EQ(pool().getItemsNum(), 1);
    EXPECT_THAT(logs, ElementsAre(MatchesRegex(R"(I [0-9]{10} \| NetoraCaller: .*=\[\]\))")));
}

TEST_F(NetoraCalls, FailuresComeAsErrorEventsIfThatIsAskedForByThen) {
    std::vector<std::string> errors;
    const auto note = [&](const NetoraErrorEvent& e) {
        errors.push_back(e.type + " " + e.errorMessage);
    };
    listeners += netora.onError("id", note);
    listeners += netora.onTimeout("id", note);
    // A self-signed certificate makes the secure connection fail, which counts as a security error
    // and not as an IO error.
    const Server untrusted(Server::Kind::SELF_SIGNED);
    netora.addTargetData("api", KEY, untrusted.url());

    // With 5 the failure arrives as it does by default, as a response, here with status 602.
    netora.setResponseType(5);
    send();
    awaitEnd();
    send();
    // Changed while the call is open, and its failure already comes as an error event: the type in
    // force when a call ends decides, not the one when it was sent.
    netora.setResponseType(NetoraResponseHandleTypeEnum::EVENT_RESPONSE);
    awaitEnd();
    send(PLAIN, 1);
    Clock::advance(1);

    EXPECT_THAT(responses, ElementsAre(Field(&NetoraResponseEvent::status, 602)));
    EXPECT_THAT(errors, ElementsAre(StartsWith("neto:error:id NetoraCaller: Security error ("),
                                    StartsWith("neto:timeout:id NetoraCaller: Timeout (")));
}

TEST_F(NetoraCalls, ProgressIsReportedOnlyForTheCallThatAskedForIt) {
    // The replies are 14 and 15 bytes long with their headers, so a report from the second call
    // would change the pair checked below.
    server.answers = {replyOf("{}"), replyOf("{ }")};
    std::pair<std::int64_t, std::int64_t> last;
    listeners += netora.onProgress("id", [&](auto& e) { last = {e.bytesLoaded, e.bytesTotal}; });
    netora.sendRequest("api", "id", "fn", params, PLAIN, true);
    awaitEnd();
    send();
    awaitEnd();
    EXPECT_THAT(last, Pair(14, 14));
}

TEST_F(NetoraCalls, OverlappingCallsGetACallerEachAndTheFirstToFinishIsReusedFirst) {
    // An unknown target is refused before a caller is taken, as the count of three below confirms.
    EXPECT_FALSE(netora.sendRequest("unknown", "id", "fn"));
    for (const int timeoutMs : {30, 10, 20}) send(PLAIN, timeoutMs);
    const auto callers = pool().getReservedItems();
    ASSERT_EQ(callers.size(), 3u);
    // Steps of 10 ms end one call at a time: callers 1, 2 and 0 at 10, 20 and 30 ms. The next call
    // then gets caller 1, and the pool keeps 2 and 0 in that order.
    for (int i = 0; i < 3; ++i) Clock::advance(10);

    send();
    EXPECT_THAT(pool().getReservedItems(), ElementsAre(callers[1]));
    EXPECT_THAT(pool().getPool(), ElementsAre(callers[2], callers[0]));
}

TEST_F(NetoraCalls, DestroyingTheClientFromAListenerAbandonsTheOtherCalls) {
    // The first call gets no answer and stays open, while the reply to the second runs the
    // listener that destroys the client from within its own event.
    server.answers = {std::nullopt, replyOf("{}")};
    listeners += netora.onResponse("id", [this] { netora.destroy(); });
    netora.setVerbosityFlag(EVERYTHING);
    send(PLAIN, 100);
    awaitRequests(1);
    send();
    tickUntil([this] { return !responses.empty(); });
    // This reaches the limit of the first call, which must raise nothing now that it is abandoned.
    Clock::advance(100);

    EXPECT_EQ(responses.size(), 1u);
    EXPECT_EQ(pool().getItemsNum(), 0);
    // The flags and the target went with the old instance, so the new one starts at 0 and refuses
    // the send.
    EXPECT_EQ(Netora::getInstance().getVerbosityFlag(), 0u);
    EXPECT_FALSE(Netora::getInstance().sendRequest("api", "id", "fn"));
}

// A call goes through the facade from start to outcome: nothing else may set one up, resend it or
// end it.
template <class T>
constexpr bool outsideCan(auto use) {
    // A lambda whose return type names a method that can't be reached here is not callable, so
    // this yields false where a direct call would stop the build.
    return std::is_invocable_v<decltype(use), T&>;
}
static_assert(!outsideCan<NetoraCaller>(
    [](auto& c) -> decltype(c.init(NetoraTargetData(), "", "", Json(), 1, false, 0, 0)) {}));
// The comma makes the return type void whatever the method returns, which suits the empty body.
static_assert(!outsideCan<NetoraCaller>([](auto& c) -> decltype(c.sendRequest(), void()) {}));
static_assert(!outsideCan<NetoraCaller>([](auto& c) -> decltype(c.free()) {}));
static_assert(!outsideCan<NetoraCaller>([](auto& c) -> decltype(c.load(HttpRequest())) {}));
static_assert(!outsideCan<NetoraFactory>([](auto& pool) -> decltype(pool.getCaller(), void()) {}));
static_assert(!std::is_default_constructible_v<netora_ns::Access>);

TEST(NetoraTargets, AreBuiltFromHostPortAndPath) {
    Netora& netora = Netora::getInstance();
    const struct {
        Netora::OptionalText url, host, path;
        std::string expected;
    } cases[] = {
        {"as it is", "ignored", "ignored", "as it is"},
        {{}, "localhost/", "/api", "HTTP://localhost:81/api"},
        {{}, "hTTp://localhost", {}, "hTTp://localhost:81/"},
        {{}, "HTTPS://localhost", "a/b", "HTTPS://localhost:81/a/b"},
    };
    for (const auto& [url, host, path, expected] : cases) {
        netora.addTargetData("api", KEY, url, host, "81", path);
        // Adding a target under a name in use replaces the old one, so there is one target on each
        // turn.
        EXPECT_THAT(netora.getTargets(), ElementsAre(FieldsAre(expected, KEY, "api")));
    }
    // Removed first, so that the lookup after the two refusals shows that neither of them stored a
    // target.
    netora.removeTargetData("api");

    const auto refusal = [](const char* text) {
        return ThrowsMessage<std::exception>(StrEq(text));
    };
    EXPECT_THAT([&] { netora.addTargetData("api", KEY, {}, "localhost", {}, "path"); },
                refusal("Netora: No port specified for host 'localhost'"));
    EXPECT_THAT([&] { netora.addTargetData("api", KEY); },
                refusal("Netora: No URL or host specified"));
    EXPECT_FALSE(netora.getTargetData("api"));
    EXPECT_THAT([] { Netora(); }, refusal("Netora is singleton, use getInstance()"));
}

}  // namespace
}  // namespace voidhop
