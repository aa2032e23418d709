/*
 * Checks the platform's basic parts: signals, number texts, named fields, random numbers, timers,
 * tweens, injection and the display tree. Timers and tweens are driven by Clock::advance() with
 * fixed steps, so their results do not depend on real time. The command and mediator tests share
 * AddSig, whose listeners add the dispatched amount to a total that shows which of them ran.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Device.h"
#include "platform/app/Tween.h"
#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"

namespace voidhop {
namespace {

using testing::ElementsAre;

TEST(Signal, SurvivesListenersThatComeAndGoInMidDispatch) {
    Signal<int> signal;
    std::string heard;
    Connection second, late;
    // In dispatch(0) this listener removes "b" before its turn and adds "L", which must wait for
    // the next dispatch. In dispatch(1) it dispatches 2 from inside, so "a2" and an "L" come
    // before the outer round reaches its own "L".
    const Connection first = signal.add([&](int depth) {
        heard += "a" + std::to_string(depth);
        second.disconnect();
        if (!late.connected()) late = signal.add([&] { heard += "L"; });
        if (depth == 1) signal.dispatch(2);
    });
    second = signal.add([&] { heard += "b"; });
    const Connection once =
        signal.addOnce([&](int depth) { heard += "o" + std::to_string(depth); });

    signal.dispatch(0);
    signal.dispatch(1);

    EXPECT_EQ(heard, "a0o0a1a2LL");
    // The two left are this first listener and the late one.
    EXPECT_EQ(signal.listenerCount(), 2);
}

TEST(Signal, MayBeDestroyedByItsListenerOrBeforeItsHandle) {
    const int before = Link::liveCount();
    auto signal = std::make_unique<Signal<>>();
    // The listener destroys the signal while the signal is still dispatching to it.
    Connection connection = signal->add([&] { signal.reset(); });
    signal->dispatch();
    EXPECT_FALSE(connection.connected());
    // The handle is still in scope here, so even a dead one must not keep its link alive.
    EXPECT_EQ(Link::liveCount(), before);
}

TEST(Numbers, AreWrittenInTheirShortestForm) {
    // Plain digits are expected from 1e-6 to 1e20, and an exponent at 1.5e-7 and 1e21. Negative
    // zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {12, "12"},         {-0.0, "0"},          {-0.25, "-0.25"},
        {1500, "1500"},     {123.456, "123.456"}, {0.1 + 0.2, "0.30000000000000004"},
        {1e-6, "0.000001"}, {1.5e-7, "1.5e-7"},   {1e20, "100000000000000000000"},
        {1e21, "1e+21"},    {NAN, "NaN"},         {-INFINITY, "-Infinity"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(numberText(number), text);
}

TEST(Numbers, AreReadOnlyFromAWholeText) {
    EXPECT_EQ(parseNumber(" -1.5e2 "), -150);
    // Empty text counts as zero, not as an error.
    EXPECT_EQ(parseNumber(""), 0);
    // A bare strtod() would accept "inf" and stop after the 12 in "12px".
    for (const char* text : {"12px", "-", "inf", "nan", "1 2"}) {
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
    }
}

TEST(Fields, ConvertWhatIsWrittenToThemByName) {
    struct Thing {
        double size = 1;
        int count = 1;
        std::string label;
    } thing;
    const FieldTable<Thing> fields{
        {"size", &Thing::size}, {"count", &Thing::count}, {"label", &Thing::label}};

    // Text becomes a number, -7.9 is cut towards zero to -7, and 3.0 is written as "3". The name
    // without a field must be passed over without an error.
    fields.apply(thing, {{"size", "2.5"}, {"count", -7.9}, {"label", 3.0}, {"other", 1}});

    EXPECT_EQ(thing.size, 2.5);
    EXPECT_EQ(fields.find("count")->get(thing), -7);
    EXPECT_EQ(thing.label, "3");
}

TEST(ParkMiller, ReachesItsKnownTenThousandthValue) {
    ParkMiller generator(1);
    // Runs 9,999 times, so the call after the loop is the ten thousandth.
    for (int i = 1; i < 10000; ++i) generator.nextInt();
    EXPECT_EQ(generator.nextInt(), 1043618065u);
    // The generator multiplies modulo 2147483647, so a state of 0, or of the modulus itself, would
    // give zeros for ever. Such seeds have to be replaced, as must those too large or not a
    // number.
    for (const double seed : {0.0, 2147483647.0, 1e300, NOT_A_NUMBER}) {
        EXPECT_GT(ParkMiller(seed).nextDouble(), 0) << seed;
    }
}

TEST(Clock, FiresATimerOnItsFrameUnlessTheHandleIsGone) {
    int fired = 0;
    const Connection kept = Clock::after(1100, [&] { ++fired; });
    Clock::after(100, [] { FAIL(); }).disconnect();
    for (int frame = 1; frame <= 40; ++frame) {
        Clock::advance(Clock::FRAME_MS);
        // The count must stay at 0 through frame 32 and at 1 from frame 33 on, so the timer may
        // neither come early nor repeat.
        ASSERT_EQ(fired, frame >= 33) << frame;
    }
}

#ifndef __SANITIZE_ADDRESS__
// Left out under AddressSanitizer, whose own allocator holds freed blocks back. The second number
// in statm is the resident size in pages.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

TEST(Application, HandsTheHeapFreedInItsFramesBackWithinASecond) {
    Application app;
    // As for the game's window.
    Device::keepFreedMemory();
    app.step();
    {
        // Small blocks, which the heap keeps when they are freed.
        std::vector<std::unique_ptr<char[]>> blocks;
        // 32,768 blocks of 1 KiB make 32 MiB. Writing to them is what makes their pages resident.
        for (int i = 0; i < 32 << 10; ++i) {
            blocks.emplace_back(new char[1 << 10]);
            std::memset(blocks.back().get(), 1, 1 << 10);
        }
    }
    // Measured after the blocks are freed, while the heap is expected to hold their pages still.
    const double kept = residentMiB();
    for (int frame = 0; frame <= Clock::FRAME_RATE; ++frame) app.step();
    // Half of the 32 MiB is enough, which leaves room for other changes in the process.
    EXPECT_LT(residentMiB(), kept - 16);
}
#endif

TEST(Tween, StartsFromTheValueAtTheEndOfItsDelay) {
    double value = 0;
    int completions = 0;
    const Connection tween =
        tweenTo(value, 20, {.duration = 1, .delay = 1, .onComplete = [&] { ++completions; }});
    std::vector<double> seen;
    for (int step = 0; step < 5; ++step) {
        // Set during the delay, so the tween has to start from 10 and not from the 0 it was
        // created with.
        if (step == 1) value = 10;
        Clock::advance(500);
        seen.push_back(value);
    }
    // Each step is half a second. The delay ends with the second, and the third is halfway through
    // the tween, where easing out has covered three quarters of the way from 10 to 20.
    EXPECT_THAT(seen, ElementsAre(0, 10, 17.5, 20, 20));
    EXPECT_EQ(completions, 1);
}

// A type of its own, since the injector looks a signal up by type.
struct AddSig : Signal<int> {};

struct Tally {
    // The parameter makes the injector supply a signal before it can build a Tally.
    explicit Tally(AddSig&) { ++made; }
    static inline int made = 0;
    int total = 0;
};

struct AddCmd {
    Tally& tally;
    void execute(int amount) { tally.total += amount; }
};

TEST(CommandMap, RunsCommandsOnInstancesMadeAtFirstRequest) {
    Injector injector;
    injector.mapSingleton<Tally>();
    CommandMap commands(injector);
    commands.map<AddSig, AddCmd>();
    commands.map<AddSig, AddCmd>(CommandMap::ONCE);
    // Mapping alone must not create anything.
    EXPECT_EQ(Tally::made, 0);

    injector.get<AddSig>().dispatch(1);
    injector.get<AddSig>().dispatch(10);

    // The first dispatch runs both commands, 1 + 1, and the second only the lasting one, which
    // adds 10.
    EXPECT_EQ(injector.get<Tally>().total, 12);
    EXPECT_EQ(Tally::made, 1);
    // Sprite was never mapped, so asking for it is an error.
    EXPECT_THROW(injector.get<Sprite>(), std::logic_error);
}

struct Dial : Sprite {};

struct DialMediator : Mediator {
    DialMediator(Dial& view, AddSig& add) : view(view), add(add) {}
    void onRegister() override {
        listeners_ += add.add([this](int amount) { view.x += amount; });
    }
    Dial& view;
    AddSig& add;
};

TEST(Container, AListenerThatUndoesAMoveHasTheLastWord) {
    const auto stage = std::make_shared<Stage>();
    const auto home = stage->add<Container>();
    const auto elsewhere = stage->add<Container>();
    const auto object = std::make_shared<Container>();
    bool announced = false;
    Connections listeners;
    listeners += stage->objectAdded.add([&] { announced = true; });
    listeners += stage->objectRemoved.add([&] { announced = false; });

    // The object leaves the stage again while it is still being added, so the stage must not end
    // up having announced it as present.
    Connection undo = object->on(Container::ADDED_TO_STAGE, [&] { object->removeFromParent(); });
    home->addChild(object);
    EXPECT_FALSE(announced);

    // The assignment has to drop the first listener, or the next addChild() would be undone too.
    undo = object->on(Container::REMOVED_FROM_STAGE, [&] { home->addChild(object); });
    home->addChild(object);
    // Moving takes the object out of home first. Its listener puts it back there, and the move to
    // elsewhere must then be given up.
    elsewhere->addChild(object);
    EXPECT_TRUE(announced);
    EXPECT_EQ(object->parent(), home.get());
    EXPECT_EQ(elsewhere->numChildren(), 0);
}

TEST(MediatorMap, MediatesAViewOnlyWhileItIsOnTheStage) {
    const auto stage = std::make_shared<Stage>();
    Injector injector;
    injector.mapSingleton<AddSig>();
    MediatorMap mediators(injector, *stage);
    // Added before the mapping exists, so map() has to look at what is already on the stage.
    const auto early = stage->add<Dial>();
    mediators.map<Dial, DialMediator>();
    const auto panel = std::make_shared<Sprite>();
    const auto nested = panel->add<Dial>();

    injector.get<AddSig>().dispatch(1);
    // Brings the nested dial onto the stage with its parent, so it hears the 10 but neither the 1
    // before nor the 100 after.
    stage->addChild(panel);
    injector.get<AddSig>().dispatch(10);
    panel->removeFromParent();
    injector.get<AddSig>().dispatch(100);

    EXPECT_EQ(early->x, 111);
    EXPECT_EQ(nested->x, 10);
}

}  // namespace
}  // namespace voidhop
