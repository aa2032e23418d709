/*
 * Draws small scenes with known geometry and checks chosen pixels, draw-call counts and decoded
 * files against values worked out by hand. Most tests build a tree on the stage of an Application
 * that the fixture owns, take a screenshot and compare it at a few points. The display-list tests
 * also draw the same stage into a bitmap in memory, so that one set of expected colours holds for
 * both ways of drawing. The GPU scene tests put a second tree beneath that stage and look at the
 * screen alone. Further tests cover clip libraries and bitmaps without opening a window;
 * AssetLibrary is reached through static calls, so a test that needs certain clips or fonts
 * installs them first.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "game/resources/BuiltInResources.h"
#include "harness/Folders.h"
#include "platform/app/Application.h"
#include "platform/core/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/gpu/ParticleSystem.h"
#include "platform/gpu/Scene.h"
#include "platform/library/ClipDescription.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/ScreenLayout.h"
#include "platform/storage/Files.h"

namespace voidhop {
namespace {

// Colours without alpha, as probes and fills take them. Pixels of a BitmapData carry alpha in the
// top byte, so OPAQUE is or'ed in wherever one is filled.
constexpr std::uint32_t BLACK = 0x000000, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFF, OPAQUE = 0xFF000000;

// One point to look at and the colour expected there, in pixels of the picture examined. Alpha has
// no place here, as expectPixels does not compare it.
struct Probe {
    int x, y;
    std::uint32_t rgb;
};

// Compares blue, green and red separately, each within 6 of 255, which leaves room for rounding in
// blending and gradients. Alpha is ignored, so a test that cares about it reads pixel() itself.
void expectPixels(const BitmapData& picture, std::initializer_list<Probe> probes) {
    for (const auto& [x, y, rgb] : probes) {
        const std::uint32_t seen = picture.pixel(x, y);
        for (const int shift : {0, 8, 16}) {
            EXPECT_NEAR(seen >> shift & 0xFF, rgb >> shift & 0xFF, 6)
                << "at " << x << ", " << y << ": " << std::hex << seen << ", not " << rgb;
        }
    }
}

/// The box around the pixels that are not black.
Rect inkOf(const BitmapData& picture) {
    // Stays an empty Rect when the whole picture is black. The first pixel found must replace it
    // rather than stretch it from the origin, since callers read the left edge as well.
    Rect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The mask drops alpha, so opaque black does not count as ink. Each pixel adds a box
            // of 1 by 1, which makes right() the edge after the last lit column, not its index.
            if (picture.pixel(x, y) & WHITE) ink = ink.united({1.0 * x, 1.0 * y, 1, 1});
        }
    }
    return ink;
}

/// Red on the left, green on the right.
BitmapData halves(int side) {
    // With an even side the border falls between two pixels: halves(20) is red in columns 0 to 9
    // and green in 10 to 19. The probes throughout rely on that.
    BitmapData bitmap(side, side, OPAQUE | RED);
    bitmap.fillRect({side / 2.0, 0, side / 2.0, 1.0 * side}, OPAQUE | GREEN);
    return bitmap;
}

// The rectangle is in the block's own coordinates and its position stays at the origin. The sprite
// is returned so that a test can set its blend mode or nest more inside it.
std::shared_ptr<Sprite> addBlock(Container& parent, const Rect& rect, std::uint32_t rgb) {
    const auto block = parent.add<Sprite>();
    block->graphics.fill(Path2D::rect(rect), {rgb});
    return block;
}

// Gives each test an application and window of its own, so neither the stage nor the draw-call
// count carries over from another test.
struct DisplayList : testing::Test {
    DisplayList() { app.openWindow("test"); }

    /// The same on the screen and drawn into a bitmap.
    void expectDrawn(std::initializer_list<Probe> probes) {
        expectPixels(*app.screenshot(), probes);
        // This is the size of the window before any resize, at which stage units and pixels
        // coincide. A test that has resized the window therefore checks its screenshot directly
        // instead of calling this.
        BitmapData bitmap(1024, 768, OPAQUE);
        bitmap.draw(stage);
        SCOPED_TRACE("in a bitmap");
        expectPixels(bitmap, probes);
    }

    // The application must be declared before the reference to its stage, because members are
    // initialised in the order of their declaration.
    Application app;
    Stage& stage = app.stage();
};

// Position, rotation and scale take a point (x, y) of the bitmap to (200 - 2y, 100 + 2x). So (160,
// 110) shows bitmap point (5, 20), which is red, (160, 170) shows (35, 20), which is green, and
// (210, 110) would need y = -5 and stays black.
TEST_F(DisplayList, DrawsBitmapsThroughNestedTransformsAndAlpha) {
    const auto group = stage.add<Sprite>();
    group->setPosition({200, 100});
    group->setRotationDegrees(90);
    group->setScale(2);
    const auto bitmap = group->add<Bitmap>(std::make_shared<BitmapData>(halves(40)));
    expectDrawn({{160, 110, RED}, {160, 170, GREEN}, {210, 110, BLACK}});

    group->alpha = 0.5;
    // Changes pixels that have already been on the screen, so the next draw must notice. The fill
    // replaces the red instead of blending with it: blue at alpha 0x80 under a group at one half
    // gives 0x40, with no red left over.
    bitmap->bitmapData->fillRect({0, 0, 20, 40}, 0x800000FF);
    expectDrawn({{160, 110, 0x000040}, {160, 170, 0x008000}});
}

TEST_F(DisplayList, DrawsFillsStrokesAndGradientsOfAnySize) {
    Graphics& graphics = stage.add<Sprite>()->graphics;
    graphics.fill(Path2D::circle({100, 100}, 50), {RED});
    // The middle of this curve lies at y = 100/4 + 0/2 + 100/4 = 50, where the stroke at half
    // alpha shows 0x80 green. The probe at (250, 90) lies under the arc and proves that the stroke
    // is not filled.
    graphics.stroke(Path2D().moveTo({200, 100}).curveTo({250, 0}, {300, 100}), 8, {GREEN, 0.5});
    // Halfway along the radius of 80, at x = 540, white and blue mix evenly. The corner at (590,
    // 190) is about 127 from the centre, past the radius, and keeps the end colour.
    graphics.fill(Path2D::rect({400, 0, 200, 200}),
                  RadialGradient{{500, 100}, 80, {WHITE}, {BLUE}});
    expectDrawn({{100, 100, RED},
                 {60, 60, BLACK},
                 {250, 50, 0x008000},
                 {250, 90, BLACK},
                 {500, 100, WHITE},
                 {540, 100, 0x7E7EFF},
                 {590, 190, BLUE}});

    // The line reaches far beyond the window on both sides and must still show up to its right
    // edge. Moving the sprite down by 100 then puts it at y = 500 and the circle's centre at (100,
    // 200).
    graphics.stroke(Path2D::line({-90000, 400}, {90000, 400}), 4, {WHITE});
    stage.children()[0]->y = 100;
    expectDrawn({{1020, 500, WHITE}, {100, 200, RED}});
}

TEST_F(DisplayList, NestsMasksAndScrollRectangles) {
    const auto outer = stage.add<Sprite>();
    const auto content = addBlock(*outer, {0, 0, 400, 400}, RED);
    addBlock(*content, {100, 100, 20, 20}, GREEN);
    // Moves the content's point (100, 100) to the origin and cuts it to 200 by 80, so the green
    // square now starts at the top left corner.
    content->scrollRect = Rect{100, 100, 200, 80};
    const auto mask = stage.add<Sprite>();
    mask->graphics.fill(Path2D::circle({0, 0}, 100), {WHITE});
    outer->setMask(mask);
    addBlock(stage, {500, 0, 10, 10}, BLUE);

    // (90, 70) is inside the scroll rectangle but about 114 from the mask's centre, so the mask
    // hides it. (10, 90) is inside the circle but below the 80 rows of the scroll rectangle; its
    // being black also shows that the white mask is not drawn itself. The blue block, a sibling,
    // is not masked.
    expectDrawn({{10, 10, GREEN}, {90, 10, RED}, {90, 70, BLACK}, {10, 90, BLACK}, {505, 5, BLUE}});
}

// Worked per channel on a base of 0x80. Add gives 0x80 + 0x40 = 0xC0 and stops at 0xFF for blue.
// Screen gives 1 - 0.5 * 0.75 = 0.625, or 0xA0, for red. Multiply gives 0.5 * 0.25 = 0.125, or
// 0x20.
TEST_F(DisplayList, Blends) {
    addBlock(stage, {0, 0, 300, 100}, 0x808080);
    addBlock(stage, {0, 0, 100, 100}, 0x400080)->blendMode = BlendMode::Add;
    addBlock(stage, {100, 0, 100, 100}, 0x400080)->blendMode = BlendMode::Screen;
    addBlock(stage, {200, 0, 100, 100}, 0x400080)->blendMode = BlendMode::Multiply;
    expectDrawn({{50, 50, 0xC080FF}, {150, 50, 0xA080C0}, {250, 50, 0x200040}});
}

TEST_F(DisplayList, APictureSharesACallPastWhatItDoesNotCoverAndStaysAboveWhatItDoes) {
    // Two pieces of one chrome, each beside a label of its own.
    const auto chrome = std::make_shared<BitmapData>(20, 20, OPAQUE | RED);
    // Makes a new bitmap at each call, so the two labels cannot share a draw call with each other
    // as the chrome pieces can.
    const auto label = [] { return std::make_shared<BitmapData>(20, 20, OPAQUE | GREEN); };
    const std::shared_ptr<Bitmap> pieces[] = {stage.add<Bitmap>(chrome), stage.add<Bitmap>(label()),
                                              stage.add<Bitmap>(chrome),
                                              stage.add<Bitmap>(label())};
    for (int i = 0; i < 4; ++i) pieces[i]->x = 30 * i;
    expectDrawn({{5, 5, RED}, {35, 5, GREEN}, {65, 5, RED}, {95, 5, GREEN}});
    // Both chrome pieces go out in one call although a label was added between them, and each
    // label needs its own.
    EXPECT_EQ(app.drawCalls(), 3);

    // The second chrome piece now covers x 40 to 60 and the label 30 to 50. Joining the first
    // piece's call would put it under the label, so it has to have a call of its own.
    pieces[2]->x = 40;
    expectDrawn({{35, 5, GREEN}, {45, 5, RED}, {55, 5, RED}, {65, 5, BLACK}});
    EXPECT_EQ(app.drawCalls(), 4);
}

TEST_F(DisplayList, MipmapsTurnedOnReachOnlyTheCallsThatDrawnOneByOneWouldHaveWaitedForThem) {
    // Fine stripes, drawn twice at just under half size, a label between, and then small enough
    // to want mipmaps. Drawn one call at a time, the first had gone out before they came on.
    std::shared_ptr<BitmapData> pictures[2];
    for (const bool merging : {false, true}) {
        app.setDrawCallMerging(merging);
        stage.removeChildren();
        // Built anew in each round, so that mipmaps turned on in the unmerged round cannot affect
        // the merged one.
        BitmapData stripes(64, 64, OPAQUE | RED);
        for (double x = 0; x < 64; x += 2) stripes.fillRect({x, 0, 1, 64}, OPAQUE | GREEN);
        const auto picture = std::make_shared<BitmapData>(stripes);
        const std::pair<double, double> places[] = {{0, 0.45}, {80, 0.45}, {160, 0.1}};
        for (const auto& [x, scale] : places) {
            const auto shown = stage.add<Bitmap>(picture);
            shown->x = x;
            shown->setScale(scale);
            // Placed between the first two pictures in drawing order but beside them on the
            // screen, so the second picture may join the first one's call past it.
            if (x == 0) stage.add<Bitmap>(std::make_shared<BitmapData>(halves(20)))->x = 40;
        }
        pictures[merging] = app.screenshot();
    }
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 30; ++y) {
            // Compares exactly, without the tolerance of expectPixels, since merging must not
            // change a single pixel. ASSERT ends the test at the first difference instead of
            // reporting thousands.
            ASSERT_EQ(pictures[0]->pixel(x, y), pictures[1]->pixel(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(DisplayList, APictureLooksBackForItsCallOnlySoFar) {
    // A picture, many labels beside it, and the picture again after them: within reach, the two
    // share a call; one label more, and the second takes a call of its own.
    const auto chrome = std::make_shared<BitmapData>(4, 4, OPAQUE | RED);
    for (const int labels : {QuadBatch::LOOK_BACK_BOXES, QuadBatch::LOOK_BACK_BOXES + 1}) {
        stage.removeChildren();
        stage.add<Bitmap>(chrome);
        // The pieces are 4 wide at steps of 5 and so never overlap, which leaves the distance back
        // as the one thing that can prevent sharing. Rows of 200 keep them within the 1024 pixels
        // of the window.
        for (int i = 1; i <= labels + 1; ++i) {
            const bool last = i == labels + 1;
            const auto piece = stage.add<Bitmap>(
                last ? chrome : std::make_shared<BitmapData>(4, 4, OPAQUE | GREEN));
            piece->x = 5 * (i % 200);
            piece->y = 5 * (i / 200);
        }
        // The last probe expects the second chrome piece in the first row, so this holds while
        // LOOK_BACK_BOXES is below 198.
        expectDrawn({{1, 1, RED}, {6, 1, GREEN}, {5 * (labels + 1) + 1, 1, RED}});
        // One call for each label and one for the chrome, or two once the second chrome piece is
        // out of reach.
        EXPECT_EQ(app.drawCalls(), labels + (labels > QuadBatch::LOOK_BACK_BOXES ? 2 : 1));
    }
}

TEST_F(DisplayList, ACachedBitmapIsOneDrawAndFollowsChanges) {
    const auto group = stage.add<Sprite>();
    group->cacheAsBitmap = true;
    for (int i = 0; i < 5; ++i)
        group->add<Bitmap>(std::make_shared<BitmapData>(halves(20)))->x = 20 * i;
    for (int frame = 0; frame < 3; ++frame) app.draw();
    // The five children have five different bitmaps, which without the cache could not share a
    // call. The count is that of one frame, not a sum over the three drawn.
    EXPECT_EQ(app.drawCalls(), 1);

    // A change to a child, not to the cached group itself, must renew the cache. Checking three
    // frames in a row shows that the new picture also lasts.
    group->children()[0]->y = 50;
    for (int frame = 0; frame < 3; ++frame)
        expectDrawn({{5, 5, BLACK}, {5, 55, RED}, {95, 5, GREEN}});

    // The first round gives the child a scroll rectangle, the second only narrows it; both must
    // reach the cache. The child stands at x = 40, so at width 10 it ends at 50 and the probe at
    // 55 is black.
    for (const double width : {20, 10}) {
        group->children()[2]->scrollRect = Rect{0, 0, width, 20};
        for (int frame = 0; frame < 3; ++frame) app.draw();
    }
    expectDrawn({{45, 5, RED}, {55, 5, BLACK}});
}

TEST_F(DisplayList, AlignsAndWrapsTextAndKeepsItSharpOnALargeWindow) {
    AssetLibrary::install(builtInResources());
    const auto field = stage.add<TextField>(
        TextFormat{.size = 40, .color = WHITE, .align = Align::Right, .wordWrap = true}, 200, 200);
    field->setText("HHH HHH HHH");
    // Three words at size 40 do not fit into 200, so they take two lines of 1.157 times the size
    // each, about 92.6 together.
    EXPECT_NEAR(field->textHeight(), 2 * 40 * 1.157, 0.1);
    EXPECT_NEAR(inkOf(*app.screenshot()).right(), 197, 3);

    // An enlarged texture would have a soft edge several pixels wide.
    field->setText("I");
    // Three times the default window in both directions, so the right edge of the text and its
    // tolerance grow by three as well.
    app.resizeWindow(3072, 2304);
    const auto large = app.screenshot();
    const Rect stem = inkOf(*large);
    EXPECT_NEAR(stem.right(), 3 * 197, 9);
    // The second column of the stem must already be fully white, which allows a soft edge of one
    // pixel at most.
    expectPixels(*large,
                 {{static_cast<int>(stem.x) + 1, static_cast<int>(stem.center().y), WHITE}});
}

TEST_F(DisplayList, BreaksAWordTooLongForALineBetweenTwoCharacters) {
    AssetLibrary::install(builtInResources());
    const auto field =
        stage.add<TextField>(TextFormat{.size = 20, .color = WHITE, .wordWrap = true}, 200, 200);
    // A character of two bytes in UTF-8, so a break between bytes instead of characters would
    // spoil it. Measured alone first, it gives the height of one line and the number that fit into
    // 200.
    field->setText("ž");
    const double lineHeight = field->textHeight();
    const int perLine = static_cast<int>(200 / field->measure("ž"));

    std::string word;
    for (int i = 0; i < 3 * perLine + 1; ++i) word += "ž";
    field->setText("HH " + word);
    EXPECT_LE(field->textWidth(), 200);
    // HH on a line of its own, then three full lines and one character.
    EXPECT_NEAR(field->textHeight(), 5 * lineHeight, 1e-9);
    // One pixel more than the field's width, for the smoothed edge of the last character.
    EXPECT_LE(inkOf(*app.screenshot()).right(), 201);
}

TEST_F(DisplayList, FitsTheStageIntoAnyWindow) {
    const struct {
        int width, height;
        double stageWidth;
        Rect area;
    } cases[] = {{1920, 1080, 1365, {0, 0, 1920, 1080}},
                 {512, 584, 1024, {0, 100, 512, 384}},
                 {2000, 768, 1792, {104, 0, 1792, 768}}};
    // The stage keeps a height of 768 and its width follows the window between 1024 and 1792. For
    // 1920 by 1080 that is 768 * 16 / 9, cut to 1365. At 512 by 584 the stage shrinks by half to
    // 384 rows, leaving bands of (584 - 384) / 2 = 100. At 2000 by 768 the bands are (2000 - 1792)
    // / 2 = 104 wide.
    for (const auto& [width, height, stageWidth, area] : cases) {
        EXPECT_EQ(ScreenLayout::forWindow(width, height).stageSize.x, stageWidth);
        EXPECT_EQ(ScreenLayout::forWindow(width, height).area, area);
    }

    int resizes = 0;
    const Connection counting = stage.resized.add([&] { ++resizes; });
    // Far wider than the stage on both sides, so black at x = 100 and 1900 proves that the bands
    // beside the area from 104 to 1896 are kept free of it.
    addBlock(stage, {-500, 0, 5000, 768}, RED);
    app.resizeWindow(2000, 768);
    app.step();
    EXPECT_EQ(resizes, 1);
    expectPixels(*app.screenshot(),
                 {{100, 9, BLACK}, {108, 9, RED}, {1890, 9, RED}, {1900, 9, BLACK}});
}

TEST_F(DisplayList, PlaysClipsWithLabelsKeysAndScripts) {
    static constexpr std::string_view CLIPS = R"({"clips": {"blinker": {
        "frames": 5, "labels": {"again": 2}, "play": true, "children": [
            {"name": "first", "rect": [0, 50, 10, 10], "color": "#00ff00", "during": [1, 1]},
            {"name": "mover", "rect": [0, 0, 10, 10], "color": "#ff0000",
             "keys": [{"frame": 1, "x": 0}, {"frame": 5, "x": 400}]}]}}})";
    const Resource library[] = {{"clips.json", asBytes(CLIPS)}};
    AssetLibrary::install(library);
    const auto clip = stage.add<Clip>("blinker");
    // The script sends the clip back as soon as it reaches frame 4, so a step from frame 3 ends on
    // frame 2 and frame 4 is never seen from outside.
    clip->addFrameScript(4, [&] { clip->gotoAndPlay("again"); });
    expectDrawn({{5, 55, GREEN}, {5, 5, RED}});

    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        app.step();
        frames.push_back(clip->currentFrame());
    }
    EXPECT_THAT(frames, testing::ElementsAre(2, 3, 2, 3));
    // The mover goes from 0 to 400 over four frame steps, 100 each, and stands at 200 on frame 3.
    // The child named first exists on frame 1 alone, so the clip is 10 high again, not 60.
    expectDrawn({{5, 55, BLACK}, {205, 5, RED}});
    EXPECT_EQ(clip->height(), 10);
    EXPECT_THROW(clip->textField("mover"), std::out_of_range);
}

TEST(AssetLibrary, TakesClipsFromOutsideWithTheirOwnPicturesAndWithoutDisplacingItsOwn) {
    // Yields the bytes of a PNG file of the given size. The size is what tells the two pictures
    // named p apart below. Each call writes over the same scratch file, which is read back before
    // the next.
    const auto pngOf = [](int width, int height) {
        const auto file = scratchFolder() / "picture.png";
        EXPECT_TRUE(BitmapData(width, height).savePng(file));
        const std::string bytes = readFile(file);
        return Bytes(bytes.begin(), bytes.end());
    };
    const Bytes ownPicture = pngOf(2, 2);
    static constexpr std::string_view CLIPS =
        R"({"clips": {"same": {"picture": "p"}}, "pictures": {"p": [0, 0, 2, 2]}})";
    const Resource library[] = {{"clips.json", asBytes(CLIPS)}, {"pictures/p.png", ownPicture}};
    AssetLibrary::install(library);
    const auto clips = [](std::string_view text) { return Bytes(text.begin(), text.end()); };

    AssetLibrary::addClipLibrary({{"clips.json", clips(R"({"clips": {"same": {"rect": [0, 0, 1, 1]},
                                            "new": {"picture": "p"}},
                                  "pictures": {"p": [0, 0, 6, 4]}})")},
                                  {"pictures/p.png", pngOf(6, 4)}});
    // The clip that was there first wins over the newcomer of the same name. The new clip finds
    // the 6 by 4 picture of its own library, though the installed one has a picture of that name
    // too.
    EXPECT_EQ(AssetLibrary::clipDescription("same")->picture->bitmap()->width(), 2);
    EXPECT_EQ(AssetLibrary::clipDescription("new")->picture->bitmap()->width(), 6);

    using testing::StartsWith, testing::ThrowsMessage;
    const std::pair<std::map<std::string, Bytes>, std::string> refused[] = {
        {{{"clips.json", clips(R"({"clips": []})")}}, "it describes no clips"},
        {{{"clips.json", clips(R"({"clips": {"fine": {}}})")}, {"frames.so", {}}},
         "it holds frames.so, which is neither clips nor a picture"},
        {{{"clips.json", clips(R"({"clips": {"fine": {}}})")}, {"pictures/q.png", {}}},
         "the picture pictures/q.png is damaged"},
        {{{"clips.json",
           clips(R"({"clips": {"fine": {}, "loop": {"children": [{"clip": "loop"}]}}})")}},
         "a clip cannot be read: the clip loop contains itself"},
        {{{"clips.json", clips(R"({"clips": {"fine": {}, "x": {"picture": "q"}}})")}},
         "a clip cannot be read: "},
    };
    // All but the first of these hold a sound clip named fine beside the fault, so the check after
    // the loop shows that a refusal takes in nothing at all. Messages are matched by their start,
    // as the last one goes on with a reason.
    for (const auto& [files, refusal] : refused) {
        EXPECT_THAT([&] { AssetLibrary::addClipLibrary(files); },
                    ThrowsMessage<std::runtime_error>(StartsWith(refusal)));
    }
    EXPECT_FALSE(AssetLibrary::has("fine"));
}

TEST(AssetLibrary, ARefusedLibraryLeavesNoClipBehind) {
    static constexpr std::string_view OWN = R"({"clips": {}, "pictures": {}})";
    const Resource own[] = {{"clips.json", asBytes(OWN)}};
    AssetLibrary::install(own);
    const auto library = [](std::string_view clips) {
        return std::map<std::string, Bytes>{{"clips.json", Bytes(clips.begin(), clips.end())}};
    };

    // "a" reads its child "z" on the way, before "b" fails.
    EXPECT_THROW(AssetLibrary::addClipLibrary(library(R"({"clips": {
                     "a": {"children": [{"clip": "z"}]}, "b": {"picture": "missing"},
                     "z": {"rect": [0, 0, 1, 1]}}})")),
                 std::runtime_error);
    // Since a clip already present is not displaced, a z left over from the refused library would
    // still be 1 wide here instead of 5.
    AssetLibrary::addClipLibrary(library(R"({"clips": {"z": {"rect": [0, 0, 5, 5]}}})"));
    EXPECT_EQ(AssetLibrary::clipDescription("z")->block->rect.width, 5);
    EXPECT_FALSE(AssetLibrary::has("a"));
}

TEST(BitmapData, CopiesScrollsAndLeavesItsCopiesAlone) {
    const BitmapData original = halves(4);
    BitmapData bitmap = original;
    // Moves the picture one column to the right and leaves column 0 as it was, so columns 0 to 2
    // are now red and column 3 is green.
    bitmap.scroll(1, 0);
    // The source rectangle starts one pixel outside the source, and the part cut off moves the
    // target as well: copying begins at (3, 3), not (2, 2). So (3, 2) stays green while (3, 3)
    // turns transparent.
    bitmap.copyPixels(BitmapData(9, 9), {-1, -1, 9, 9}, {2, 2});
    expectPixels(bitmap, {{0, 0, RED}, {2, 0, RED}, {3, 2, GREEN}, {3, 3, 0}});
    expectPixels(original, {{2, 0, GREEN}, {3, 3, GREEN}});
}

TEST(BitmapData, DecodesOnlyAnIntactFile) {
    ASSERT_TRUE(BitmapData(3, 2, 0x80FF0000).savePng(scratchFolder() / "a.png"));
    std::ifstream file(scratchFolder() / "a.png", std::ios::binary);
    Bytes bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(BitmapData::decode(bytes)->pixel(2, 1), 0x80FF0000);

    // A PNG ends with a chunk of 12 bytes, so leaving out 13 also cuts into the checksum of the
    // chunk before it.
    EXPECT_FALSE(BitmapData::decode(Bytes(bytes.begin(), bytes.end() - 13)));
    // Twenty bytes from the end lies before the end chunk and the 4-byte checksum ahead of it, so
    // the flipped bit is in content that this checksum covers.
    bytes[bytes.size() - 20] ^= 1;
    EXPECT_FALSE(BitmapData::decode(bytes));
}

TEST(BitmapData, KeepsNoUnpackedCopyOfADecodedPictureThatWasDrawnIntoAnother) {
    ASSERT_TRUE(halves(8).savePng(scratchFolder() / "halves.png"));
    std::ifstream file(scratchFolder() / "halves.png", std::ios::binary);
    const auto decoded = BitmapData::decode(Bytes(std::istreambuf_iterator<char>(file), {}));
    BitmapData smaller(4, 4);
    smaller.draw(*decoded, Matrix{.a = 0.5, .d = 0.5});
    expectPixels(smaller, {{0, 1, RED}, {3, 2, GREEN}});
    // Kept, the unpacked pixels would be handed out again.
    EXPECT_NE(decoded->pixels(false), decoded->pixels(false));
}

TEST(BitmapData, MakesAFileThatItDoesNotKeepAgainEachTimeItUnpacks) {
    ASSERT_TRUE(BitmapData(3, 2, 0x80FF0000).savePng(scratchFolder() / "a.png"));
    std::ifstream file(scratchFolder() / "a.png", std::ios::binary);
    const Bytes bytes(std::istreambuf_iterator<char>(file), {});
    int made = 0;
    // The comma counts the call and then returns a copy of the bytes. Decoding must not call this,
    // as the file is at hand then; the calls to pixels() and pixel() below each unpack anew and
    // bring the count to 2.
    const auto decoded = BitmapData::decode(bytes, [&] { return ++made, bytes; });
    EXPECT_EQ(made, 0);
    decoded->pixels(false);
    EXPECT_EQ(decoded->pixel(2, 1), 0x80FF0000);
    EXPECT_EQ(made, 2);

    // Once the file cannot be made again, the picture is transparent, as a damaged file's.
    const auto lost =
        BitmapData::decode(bytes, []() -> Bytes { throw std::runtime_error("gone"); });
    EXPECT_EQ(lost->pixel(2, 1), 0u);
}

// Adds a GPU scene to the application of the base fixture. As a member of the derived class the
// scene is destroyed before the application and the stage that it was built on.
struct GpuScene : DisplayList {
    GpuScene() { startScene(); }

    // Separate from the constructor so that a test can start the scene again after disposing of
    // it. The step lets the application run one frame before root() is used.
    void startScene() {
        scene.initialize();
        scene.start();
        app.step();
    }
    gpu::Sprite& root() { return *scene.root(); }
    // Checks the screen alone, unlike expectDrawn, which would also draw the stage into a bitmap.
    void expectShown(std::initializer_list<Probe> probes) {
        expectPixels(*app.screenshot(), probes);
    }

    gpu::Scene scene{stage, [] { return std::make_shared<gpu::Sprite>(); }};
};

TEST_F(GpuScene, DrawsRegionsRepeatsAndFreeQuadsBeneathTheDisplayList) {
    gpu::Texture texture(halves(20), false);
    texture.setRepeat(true);
    root().add<gpu::Image>(texture.region({10, 0, 10, 20}));
    const auto strip = root().add<gpu::Image>(texture);
    strip->y = 100;
    strip->setSize(60, 20);
    // Texture coordinates from 0 to 3 over 60 pixels repeat the picture every 20. The third copy
    // starts at x = 40, so 45 is red and 55 is green.
    strip->texCoords = {{{0, 0}, {3, 0}, {0, 1}, {3, 1}}};
    // Corners go top left, top right, bottom left, bottom right, which makes a trapezoid that
    // narrows downwards. At y = 90 its left edge is at 281, so (220, 90) is outside although the
    // box around the shape contains it.
    root().add<gpu::Quad>(1, 1, BLUE)->corners = {{{200, 0}, {400, 0}, {290, 100}, {310, 100}}};
    addBlock(stage, {295, 0, 10, 10}, WHITE);

    expectShown({{4, 5, GREEN},
                 {15, 5, BLACK},
                 {45, 110, RED},
                 {55, 110, GREEN},
                 {300, 90, BLUE},
                 {220, 90, BLACK},
                 {300, 5, WHITE}});
}

TEST_F(GpuScene, MipmapsAverageWhatIsTooFineToShow) {
    // Sides that halve unevenly, too, and one colour, which must keep its own channel.
    const std::pair<int, std::uint32_t> sides[] = {{256, WHITE}, {300, RED}};
    for (int row = 0; const auto& [side, colour] : sides) {
        BitmapData stripes(side, side * 3 / 5, OPAQUE);
        // Two lit columns in eight average to a quarter, 0x40. At a sixteenth of the size one
        // screen pixel spans two whole periods, whereas picking single texels would give full
        // colour or black.
        for (double x = 0; x < side; x += 8) stripes.fillRect({x, 0, 2, 256}, OPAQUE | colour);
        const auto image = root().add<gpu::Image>(gpu::Texture(stripes));
        image->setScale(1.0 / 16);
        image->y = 40 * row++;
    }
    expectShown({{8, 4, 0x404040}, {8, 44, 0x400000}});
}

TEST_F(GpuScene, AFlattenedGridIsOneDrawAndStaysAsItWasBaked) {
    BitmapData bitmap = halves(96);
    bitmap.fillRect({0, 24, 96, 48}, 0);
    const gpu::Texture texture(bitmap);
    const auto grid = root().add<gpu::Sprite>();
    for (int i = 0; i < 9; ++i) {
        // The division is done in integers before the multiplication: tile 5 is at column 5 % 3 =
        // 2 and row 5 / 3 = 1, so at (64, 32). Each tile is placed where it was cut out, which
        // puts the picture together again.
        const Rect tile{i % 3 * 32.0, i / 3 * 32.0, 32, 32};
        grid->add<gpu::Image>(texture.region(tile))->setPosition(tile.topLeft());
    }
    grid->flatten();
    // Hiding a child after flattening must change nothing until the next flatten(), whereas moving
    // the grid itself takes effect at once. That is why (105, 5) still shows red from the hidden
    // tile.
    grid->children()[0]->visible = false;
    grid->x = 100;
    expectShown({{105, 5, RED}, {146, 90, RED}, {150, 90, GREEN}, {150, 48, BLACK}});
    EXPECT_EQ(app.drawCalls(), 1);

    grid->flatten();
    expectShown({{105, 5, BLACK}, {140, 5, RED}});
}

TEST_F(GpuScene, SmoothsEdgesOnRequest) {
    root().add<gpu::Quad>(10.5, 10, WHITE);
    // The quad ends in the middle of this pixel, so without smoothing it may count as covered or
    // not, but nothing between. With smoothing it is half covered and half bright.
    EXPECT_THAT(app.screenshot()->pixel(10, 5) & WHITE, testing::AnyOf(BLACK, WHITE));
    scene.antiAliasing = 2;
    expectShown({{10, 5, 0x808080}});
}

TEST_F(GpuScene, ShowsFrameClipsAndBitmapText) {
    const gpu::Texture sheet(halves(20), false);
    const auto clip = root().add<gpu::FrameClip>(
        std::vector{sheet.region({0, 0, 10, 20}), sheet.region({10, 0, 10, 20})}, 15);
    int passes = 0;
    const Connection counting = clip->completed.add([&] { ++passes; });
    clip->loop = false;
    clip->play();
    // At 15 frames a second, steps of 1/30 show each picture for two of them. The second picture
    // comes at step 2 and the pass ends at step 4; without looping the clip then rests on its last
    // picture and completes just once.
    for (int frame = 1; frame <= 6; ++frame) {
        clip->advanceTime(1.0 / 30);
        EXPECT_EQ(clip->currentFrame(), frame >= 2);
        EXPECT_EQ(passes, frame >= 4);
    }

    scene.registerFont({sheet, R"(<font><info face="Two"/><common lineHeight="20"/><chars>
        <char id="114" x="0" y="0" width="10" height="20" xoffset="0" yoffset="0" xadvance="20"/>
        <char id="103" x="10" y="0" width="10" height="20" xoffset="5" yoffset="0" xadvance="20"/>)"});
    const auto label = root().add<gpu::BitmapText>(200, 100, "Two");
    label->align = Align::Right;
    label->text = "r?g";
    // The font has no question mark, which takes no room. The other two advance 20 each, so
    // right-aligned in 200 the r starts at 160 and the g at 180 plus its offset of 5. One line of
    // 20 is centred in the height of 100, from 40 to 60.
    expectShown(
        {{5, 5, GREEN}, {165, 50, RED}, {182, 50, BLACK}, {190, 50, GREEN}, {190, 35, BLACK}});
}

TEST_F(GpuScene, ParticlesFlyOnTheScenesClockAndDieOut) {
    const gpu::ParticleSettings jet{.blendMode = BlendMode::Normal,
                                    .maxParticles = 30,
                                    .emitter = {100, 100},
                                    .lifespan = {1},
                                    .startSize = {20},
                                    .endSize = {20},
                                    .speed = {300},
                                    .startColor = {1, 0, 0, 1},
                                    .endColor = {1, 0, 0, 1}};
    const auto system = root().add<gpu::ParticleSystem>(jet, gpu::Texture(BitmapData(4, 4, ~0u)));
    const auto run = [this](int frames) {
        while (frames-- > 0) app.step();
    };
    system->start();
    scene.animate(system);
    run(15);
    // Off the scene's clock the particles must stand still but still be drawn. After 15 frames the
    // first has flown about 150 from x = 100; had the next 15 counted too, red would reach past
    // 290.
    scene.stopAnimating(*system);
    run(15);
    expectShown({{230, 100, RED}, {290, 100, BLACK}, {80, 100, BLACK}});
    EXPECT_EQ(app.drawCalls(), 1);

    // Back on the clock, as the particles still alive need time to pass before they die. With no
    // new ones made, 31 frames are just more than their lifespan of one second.
    scene.animate(system);
    system->stop();
    run(31);
    EXPECT_EQ(system->numParticles(), 0);
}

TEST_F(GpuScene, DisposingFreesEveryTextureEvenOneThatIsStillHeld) {
    const gpu::Texture outlives(halves(20));
    root().add<gpu::Image>(outlives);
    expectShown({{5, 5, RED}});

    scene.dispose();
    EXPECT_EQ(gpu::Texture::liveCount(), 0);
    startScene();
    EXPECT_EQ(root().numChildren(), 0);
    // The handle survived dispose() but its texture did not, so the image draws nothing, even in a
    // scene that was started again.
    root().add<gpu::Image>(outlives);
    expectShown({{5, 5, BLACK}});
}

TEST(Application, RefusesToRunInvisiblyUnlessAsked) {
    // Without a display server to reach and without a driver named through SDL_VIDEODRIVER,
    // opening a window must fail with an exception rather than go on with nothing to see.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    EXPECT_THROW(Application().openWindow("test"), std::runtime_error);
}

}  // namespace
}  // namespace voidhop
