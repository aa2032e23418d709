/*
 * Checks that the Logger filters calls by level, hands those that pass to its publishers, and that
 * StringPublisher turns them into tagged lines. Recorders take the place of real publishers and
 * keep what they receive as text, so a test can compare whole calls in order.
 */
#include "support/logging/Logger.h"

#include <gmock/gmock.h>

#include "platform/core/Json.h"
#include "support/ferrolis/logger/StringPublisher.h"
#include "support/logging/publisher/MultiPublisher.h"

namespace voidhop {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Both interfaces share these three methods, so the type of the interface alone decides whether
// the arguments arrive joined or apart.
template <class Interface>
struct Recorder : Interface {
    void publish(int level, const Json& message, const Json& extra) override {
        calls.push_back(Json::array({level, message, extra}).dump());
    }
    void clear() override { calls.push_back("clear"); }
    void destroy() override { calls.push_back("destroy"); }

    std::vector<std::string> calls;
};

TEST(Logger, ComplainsOfNoPublisherOnlyWhenACallPassesTheFilter) {
    // At this level debug is dropped before a publisher is looked for, so only info throws. Once
    // disabled, the Logger drops even fatal.
    Logger::setLogLevel(Logger::INFO);
    Logger::debug("dropped");
    EXPECT_THAT([] { Logger::info("lost"); },
                ThrowsMessage<std::logic_error>(
                    StrEq("Can't log. Please define a publisher or disable the Logger.")));
    Logger::setEnabled(false);
    Logger::fatal("dropped");
}

TEST(Logger, JoinsArgumentsExceptForAComplexPublisher) {
    Recorder<IPublisher> plain;
    Recorder<IComplexPublisher> complex, nested;
    // A group counts as a plain publisher, so the complex recorder inside it gets joined text and
    // no extras.
    MultiPublisher group({&nested});
    Logger::addPublisher(plain);
    Logger::addPublisher(complex);
    Logger::addPublisher(group);

    // The empty message adds no line to the joined text.
    Logger::warn("", "a", 0.5, true);
    // A list as the message gives a line for each item, while a list or an object after it stays
    // on one line.
    Logger::info(Json{1, 2}, Json{3, {4, 5}}, Json{{"a", 1}, {"b", "x"}});

    EXPECT_THAT(plain.calls, ElementsAre(R"([2,"a\n0.5\ntrue",[]])",
                                         R"([1,"1\n2\n[3,4,5]\n{a: 1; b: x; }",[]])"));
    EXPECT_EQ(nested.calls, plain.calls);
    EXPECT_THAT(complex.calls, ElementsAre(R"([2,"",["a",0.5,true]])",
                                           R"([1,[1,2],[[3,[4,5]],{"a":1,"b":"x"}]])"));
}

TEST(Logger, ANewSolePublisherDestroysTheOldOnes) {
    Recorder<IPublisher> old, sole;
    Logger::addPublisher(old);
    // Adding a publisher again registers it again, so its replacement calls destroy twice.
    Logger::addPublisher(old);
    Logger::setPublisher(sole);
    Logger::error("x");
    Logger::publisher().clear();

    EXPECT_THAT(old.calls, ElementsAre("destroy", "destroy"));
    EXPECT_THAT(sole.calls, ElementsAre(R"([3,"x",[]])", "clear"));
}

TEST(StringPublisher, WritesOneTaggedLineForEachCall) {
    StringPublisher& log = StringPublisher::getInstance();
    log.init();
    Logger::addPublisher(log);

    // A leading tab becomes ---, and other runs of white space, line breaks included, shrink to
    // one space, which keeps a call on one line. Level 9 has no tag, so blanks fill the 7 columns.
    Logger::debug("\tAdding\t a view ");
    Logger::info("Assets loaded.\nLoading...", 5);
    Logger::warn("\t");
    Logger::error("");
    Logger::fatal("end");
    Logger::log(9, "odd");

    EXPECT_EQ(log.dump(),
              "       --- Adding a view\n"
              "(--)   Assets loaded. Loading... 5\n"
              "(ww)   ---\n"
              "(ee)   \n"
              "(!!)   end\n"
              "       odd\n");
}

TEST(StringPublisher, KeepsItsTextWhenStampsAreTurnedOn) {
    StringPublisher& log = StringPublisher::getInstance();
    Logger::addPublisher(log);
    Logger::info("a");
    // This second init must affect only later lines and keep the text already written.
    log.init(true);
    Logger::info("b");

    // Parts of the stamp after the year carry no leading zero.
    const std::string n = "(0|[1-9][0-9]?)";
    const std::string stamp = "\\[[0-9]{4}-" + n + "-" + n + " " + n + ":" + n + ":" + n + "]";
    EXPECT_THAT(log.dump(), testing::MatchesRegex("\\(--\\)   a\n" + stamp + "\\|\\(--\\)   b\n"));
}

TEST(Logging, RefusesInstances) {
    EXPECT_THAT([] { Logger(); },
                ThrowsMessage<std::logic_error>(
                    StrEq("No instantiation is required. All methods are class methods.")));
    EXPECT_THAT([] { StringPublisher(); },
                ThrowsMessage<std::logic_error>(
                    StrEq("StringPublisher is singleton, use getInstance() method")));
}

}  // namespace
}  // namespace voidhop
