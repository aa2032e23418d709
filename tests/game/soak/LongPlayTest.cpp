// VOIDHOP_LAUNCHES sets how many levels are launched and left.

#include <gmock/gmock.h>
#include <malloc.h>

#include "game/model/LevelModel.h"
#include "game/soak/Soak.h"
#include "harness/Log.h"
#include "harness/PlayedGame.h"
#include "platform/audio/SoundChannel.h"
#include "platform/gpu/Texture.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace voidhop {
namespace {

using namespace testing;

#ifdef __SANITIZE_ADDRESS__
constexpr long HEAP_PRECISION_BYTES = 1024;

std::size_t heapInUse() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
/// The allocator counts the small blocks that it keeps at hand as in use.
constexpr long HEAP_PRECISION_BYTES = 64 * 1024;

std::size_t heapInUse() {
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}
#endif

struct Holdings {
    int textures = gpu::Texture::liveCount();
    int listenersAndTweens = Link::liveCount();
    int soundChannels = SoundChannel::playingCount();
    long heapBytes = static_cast<long>(heapInUse() - logText().capacity());
};

class LongPlay : public Test {
protected:
    void expectNothingLeftBehind(const GameOptions& options, long heapSlackBytes) {
        // Channels play without a device too. One that runs in real time would lag far behind the
        // test's clock, and hold on to voices that have ended.
        setenv("SDL_AUDIODRIVER", "none", true);
        // A software driver's own threads hold as many frames in flight as the load lets pile
        // up, tens of megabytes each; drawing on this thread, it holds what the game asks for.
        setenv("LP_NUM_THREADS", "0", true);
        writeArena();
        storeOpenCampaign();
        draws_ = options.window;
        PlayedGame game(options);

        // A level's first visit fills caches, so the count begins with its second.
        const int launches = dial("VOIDHOP_LAUNCHES", 10);
        std::vector<int> levels = shippedLevels();
        levels.resize(std::clamp<std::size_t>(launches / 5, 1, levels.size()));
        atRest(game);
        for (const int level : levels) visit(game, level);
        const Holdings before = atRest(game);
        for (int i = 0; i < launches; ++i) visit(game, levels[i % levels.size()]);
        const Holdings after = atRest(game);

        EXPECT_EQ(after.textures, before.textures);
        EXPECT_EQ(after.listenersAndTweens, before.listenersAndTweens);
        EXPECT_EQ(after.soundChannels, before.soundChannels);
        EXPECT_LE(after.heapBytes - before.heapBytes, heapSlackBytes);
        std::cout << after.textures << " textures, " << after.listenersAndTweens << " links, "
                  << after.soundChannels << " channels, heap " << before.heapBytes << " to "
                  << after.heapBytes << " bytes, log " << logText().size() << " bytes\n";
    }

private:
    /// Leaves with the engine firing and a finger still down.
    void visit(PlayedGame& game, int level) const {
        game.startLevel(level);
        const Bodies& bodies = game.get<LevelModel>().bodies();
        game.holdBody((*std::ranges::find(bodies, BodyKind::HOME, &Body::kind))->object_id);
        game.wait(1);
        if (draws_) game.application().draw();
        game.pressKey(key::BACK);
        game.letGo();
    }

    /// Always after the same level, and once its sounds have faded.
    Holdings atRest(PlayedGame& game) const {
        visit(game, ARENA);
        game.wait(20);
        if (draws_) game.application().draw();
        return {};
    }

    bool draws_ = false;
};

TEST_F(LongPlay, LeavesNothingBehindInTheGameItself) {
    expectNothingLeftBehind({.variant = {.platform = "ipad"}}, HEAP_PRECISION_BYTES);
}

/// The graphics driver keeps a little of its own at hand, but far less than one picture of a level.
TEST_F(LongPlay, LeavesNothingBehindWhenDrawn) {
    expectNothingLeftBehind({.variant = {.platform = "desktop"}, .window = true}, 2 << 20);
}

}  // namespace
}  // namespace voidhop
