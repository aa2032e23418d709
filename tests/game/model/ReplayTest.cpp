/*
 * Runs the replay program as a separate process on a level and a flight, and checks its exit code,
 * its output and its complaints. The helper writes both inputs to a scratch folder, starts the
 * program there and parses each output line as JSON. A good flight gives one line per step and a
 * last line with the end; a bad input gives exit code 1, no output and a reason among the errors.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <sstream>

#include "harness/Folders.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"

namespace voidhop {
namespace {

using namespace testing;

// The comet lies 200 to the left of the ship and the home 600 to its right, so the touched body
// alone decides how a flight ends.
const std::string LEVEL = R"({"data": {"id": 1, "map_config": {
    "border": {"left": 0, "top": 0, "width": 1400, "height": 1000},
    "bodies": [{"template": "ship", "x": 300, "y": 500},
               {"template": "home1", "object_id": "home", "x": 900, "y": 500},
               {"template": "comet1", "object_id": "comet", "x": 100, "y": 500}]}}})";

struct Outcome {
    int status;
    std::vector<Json> lines;
    std::string errors;
};

Outcome replay(const std::string& level, const std::string& flight) {
    // The command names its files without a folder, so the working directory has to be the scratch
    // folder first. This changes it for the whole test process.
    std::filesystem::current_path(scratchFolder());
    writeFile(scratchFolder() / "level.json", level);
    writeFile(scratchFolder() / "flight.json", flight);
    const int status = std::system("'" VOIDHOP_REPLAY "' level.json flight.json >out 2>errors");

    Outcome outcome{WEXITSTATUS(status), {}, readFile("errors")};
    std::istringstream output(readFile("out"));
    for (std::string line; std::getline(output, line);) outcome.lines.push_back(parseJson(line));
    return outcome;
}

TEST(Replay, PrintsEachStepAndTheEndAndSavesNothing) {
    // The touches are listed out of order on purpose: the engine burns from step 1 and stops at
    // step 2, so the fuel falls once and then stays level.
    const auto brief = replay(LEVEL, R"({"steps": 3, "touches": [[2, null], [1, "home"]]})");
    EXPECT_EQ(brief.status, 0);
    ASSERT_THAT(brief.lines, SizeIs(4));
    EXPECT_EQ(
        brief.lines[0],
        (Json{{"x", 300}, {"y", 500}, {"speed", 0}, {"fuel", 100}, {"oxygen", 100 - 1.0 / 30}}));
    EXPECT_LT(brief.lines[1]["fuel"], 100);
    EXPECT_EQ(brief.lines[2]["fuel"], brief.lines[1]["fuel"]);
    EXPECT_EQ(brief.lines[3], (Json{{"end", "running"}}));

    const auto lost = replay(LEVEL, R"({"factor": 0.5, "steps": 900, "touches": [[0, "comet"]]})");
    EXPECT_EQ(lost.lines.back(), (Json{{"end", "comet crash"}}));

    const Json won = replay(LEVEL, R"({"steps": 900, "touches": [[0, "home"]]})").lines.back();
    EXPECT_EQ(won["end"], "completed");
    EXPECT_EQ(won["award"], 1);
    EXPECT_GT(won["time"], 0);
    EXPECT_TRUE(std::filesystem::is_empty(storageDirectory()));
}

TEST(Replay, SaysWhyItCannotUseALevelOrAFlight) {
    const std::array<std::string, 3> cases[] = {
        {"{", R"({"steps": 1})", "level.json"},
        {R"({"data": {"map_config": {}}})", R"({"steps": 1})", "no ship"},
        {LEVEL, "[]", "flight.json: steps"},
        {LEVEL, R"({"steps": 1, "factor": -1})", "factor"},
        {LEVEL, R"({"steps": 1, "touches": [[0, "nobody"]]})", "nobody"},
    };
    for (const auto& [level, flight, reason] : cases) {
        // The matchers follow the order of the fields of Outcome: status, lines, errors.
        EXPECT_THAT(replay(level, flight), FieldsAre(1, IsEmpty(), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace voidhop
