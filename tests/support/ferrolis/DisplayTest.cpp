/*
 * Checks drawing, tree and class helpers, display objects built from settings, and a statistics
 * overlay. Drawings are rendered into a 100 × 100 bitmap and judged by single pixels; trees carry
 * one-letter names, so that an order of children reads as a string. Frames advance when a test
 * steps its Application, and the overlay tests also choose the milliseconds of each step, so a
 * minute passes without waiting.
 */
#include "Rows.h"
#include "platform/app/Application.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipDescription.h"
#include "support/ferrolis/display/Stats.h"
#include "support/ferrolis/utils/ClassUtils.h"
#include "support/ferrolis/utils/DisplayUtils.h"

namespace voidhop {
namespace {

using D = DisplayUtils;

std::shared_ptr<Sprite> square() {
    auto sprite = std::make_shared<Sprite>();
    D::drawRect(*sprite, D::SQUARE_100, D::RED);
    return sprite;
}

/// A container with a child named after each letter.
std::shared_ptr<Sprite> family(std::string_view letters) {
    auto parent = std::make_shared<Sprite>();
    for (const char letter : letters) parent->add<Sprite>()->name = letter;
    return parent;
}

std::string names(const D::Objects& objects) {
    std::string letters;
    for (const auto& object : objects) letters += object->name;
    return letters;
}

BitmapData picture(const Sprite& sprite) {
    BitmapData pixels(100, 100);
    pixels.draw(sprite);
    return pixels;
}

TEST(QObjects, TakeTheSettingsTheyHavePropertiesFor) {
    Sprite parent;
    parent.setPosition({100, 0});
    // The string 0.5 is converted to a number. The entries unknown and numChildren are passed over
    // without an error, and the width inside size prevails over the plain 10.
    const auto sprite = parent.add<QSprite>(QSettings{{{"x", 5},
                                                       {"alpha", "0.5"},
                                                       {"unknown", 1},
                                                       {"numChildren", 9},
                                                       {"width", 10},
                                                       {"size", {{"width", 50}, {"height", 25}}}},
                                                      square()});
    EXPECT_EQ(sprite->positionAndSize(), (Rect{5, 0, 50, 25}));
    EXPECT_EQ(sprite->globalPosition(), (Point{105, 0}));
    EXPECT_EQ(sprite->alpha, 0.5);
    sprite->destroy();
    EXPECT_EQ(sprite->numChildren(), 0);

    QTextField label({{{"text", "a   b\nc"}, {"width", 40}}});
    EXPECT_EQ(label.text(), "a b\nc");
    EXPECT_EQ(label.size(), (Size{40, 100}));
    EXPECT_EQ(label.scaleX, 1);
    EXPECT_TRUE(label.format().wordWrap);
}

TEST(QObjects, EmbedOnlyWhatTheyCanShow) {
    const auto pixels = std::make_shared<BitmapData>(2, 2);
    EXPECT_EQ(QBitmap({.embed = std::make_shared<Bitmap>(pixels)}).bitmapData, pixels);
    EXPECT_THROW(QBitmap({.embed = square()}), std::invalid_argument);
    EXPECT_THROW(QSprite({.embed = pixels}), std::invalid_argument);
}

TEST(RGBA, PacksItsChannels) {
    RGBA color;
    color.setColor32(0x04010203);
    // Alpha is the top byte, 04; color24 drops it, while the hex string keeps all eight digits,
    // leading zero included.
    EXPECT_EQ(color.color24(), 0x010203);
    EXPECT_EQ(color.hexString(), "04010203");
}

TEST(DisplayUtils, DrawsSectorsAndDiscs) {
    Sprite sector, disc;
    // The sector runs from 300 degrees through 0 to 60, so it holds the probes at 15, 45, 315 and
    // 345. The probes stay clear of both straight edges, and lie 38 out on a radius of 40 to catch
    // an arc that is cut too flat.
    D::drawPie(sector, {50, 50}, D::RED, 40, 6, 300, 60);
    D::drawPie(disc, {50, 50}, D::RED, 40);
    for (int degrees = 15; degrees < 360; degrees += 30) {
        const Point at = Matrix().rotated(toRadians(degrees)).translated(50, 50).apply({38, 0});
        const bool inSector = degrees < 60 || degrees > 300;
        EXPECT_EQ(picture(sector).pixel(at.x, at.y), inSector ? 0xFFFF0000 : 0) << degrees;
        EXPECT_EQ(picture(disc).pixel(at.x, at.y), 0xFFFF0000) << degrees;
    }
}

TEST(DisplayUtils, StrokesTheOutermostPixels) {
    Sprite frame, marks;
    // A width of 40 from 10 covers pixels 10 to 49, so the stroke must colour 49 and leave 50
    // alone. strokeBounds marks just the corners: 45 is close to one, 30 is midway.
    D::strokeRect(frame, {10, 10, 40, 40}, D::BLUE);
    D::strokeBounds(marks, {10, 10, 40, 40}, D::BLUE);
    expectRows<std::uint32_t>({
        {picture(frame).pixel(10, 30), 0xFF0000FF},
        {picture(frame).pixel(49, 30), 0xFF0000FF},
        {picture(frame).pixel(50, 30), 0},
        {picture(marks).pixel(49, 45), 0xFF0000FF},
        {picture(marks).pixel(14, 10), 0xFF0000FF},
        {picture(marks).pixel(49, 30), 0},
    });
}

TEST(DisplayUtils, TakesARadiusForACircleAndADiameterForCorners) {
    Sprite circle, rounded, line;
    D::drawCircle(circle, {50, 50}, D::RED);
    // Read as a diameter, 40 gives corners of radius 20 around (20, 20): the centre of pixel (3,
    // 3) is 23.3 away and blank, that of (7, 7) 17.7 away and filled. With a radius of 40 both
    // would be blank.
    D::drawRoundRect(rounded, D::SQUARE_100, D::RED, 40);
    D::strokeLine(line, {10, 20}, {90, 20}, D::RED);
    expectRows<std::uint32_t>({
        {picture(circle).pixel(68, 50), 0xFFFF0000},
        {picture(circle).pixel(71, 50), 0},
        {picture(rounded).pixel(3, 3), 0},
        {picture(rounded).pixel(7, 7), 0xFFFF0000},
        {picture(line).pixel(50, 20), 0xFFFF0000},
        {picture(line).pixel(50, 19), 0},
    });
}

TEST(DisplayUtils, MeasuresWithTheFullTransformUndone) {
    Sprite parent;
    const auto child = square();
    parent.addChild(child);
    child->setPosition({40, 0});
    child->setScale(2);
    parent.setScale(4);
    EXPECT_EQ(D::getFullBounds(*child), (Rect{-80, 0, 50, 50}));
    EXPECT_EQ(D::originalWidth(*child), 100);
}

TEST(DisplayUtils, WaitsForFrames) {
    Application application;
    std::string calls;
    // The wait of 3 ends within the third step, before that step's dot; the next-frame call lands
    // in the first, and neither repeats.
    D::wait([&] { calls += 'w'; }, 3);
    D::scheduleForNextFrame([&] { calls += 'n'; });
    for (int frame = 0; frame < 5; ++frame) {
        application.step();
        calls += '.';
    }
    EXPECT_EQ(calls, "n..w...");
}

TEST(DisplayUtils, RestacksAndRemovesChildren) {
    const auto parent = family("abcde");
    // The 1 stops a one place short of the front, at 4 - 1 = 3, giving bcdae. c then stands at 1,
    // and three steps back are cut off at 0. A sprite without a parent gives -1.
    EXPECT_EQ(D::bringToFront(*parent->findChild("a"), 1), 3);
    EXPECT_EQ(D::sendBackward(*parent->findChild("c"), 3), 0);
    EXPECT_EQ(D::bringForward(*parent), -1);
    EXPECT_EQ(names(parent->children()), "cbdae");

    // The first two children, c and b, stay, and then line up behind z in the same order.
    D::removeAllChildren(*parent, 2);
    const auto other = family("z");
    D::addChildren(*other, parent->children());
    EXPECT_EQ(names(other->children()), "zcb");
}

TEST(DisplayUtils, LooksUpAndDownTheTree) {
    const auto root = family("ab");
    const auto leaf = root->findChild<Sprite>("a")->add<Sprite>();
    root->name = "r";
    leaf->name = "l";
    D::setProperties(root->children(), {{"x", 4}});
    D::setProperties({leaf->parent()->shared_from_this()}, {{"visible", false}});

    EXPECT_FALSE(D::isVisible(*leaf));
    EXPECT_EQ(D::sumProps(root->children(), "x"), 8);
    EXPECT_EQ(D::relativePos(*leaf, *root), (Point{4, 0}));
    // getParents starts with the object itself unless told not to, and stops short of the given
    // ancestor.
    expectRows<std::string>({
        {names(D::getParents(*leaf)), "lar"},
        {names(D::getParents(*leaf, false, root.get())), "a"},
        {names(D::filterChildrenByProps(*root, {{"x", 4}, {"visible", true}})), "b"},
        {D::traceChildren(*root),
         "+  a = [object voidhop::Sprite]\n"
         "   +  l = [object voidhop::Sprite]\n"
         "+  b = [object voidhop::Sprite]\n"},
    });
}

TEST(DisplayUtils, StopsAndDuplicatesClips) {
    const Json source = parseJson(R"({"frames": 2, "play": true,
                                      "children": [{"name": "inner", "frames": 3, "play": true}]})");
    Clip outer(ClipDescription::parse("", source, Json::object()));
    D::stopAllTimelines(outer);
    // The clip passed in plays on; the one nested in it is stopped. A duplicate of that stopped
    // clip still starts out playing.
    EXPECT_TRUE(outer.playing());
    EXPECT_FALSE(outer.clip("inner").playing());

    const auto fresh = D::duplicateTimeline(outer.clip("inner"));
    EXPECT_EQ(fresh->totalFrames(), 3);
    EXPECT_TRUE(fresh->playing());
}

TEST(ClassUtils, BuildsRegisteredClassesByName) {
    ClassUtils::registerClass<Size, double, double>();
    const ClassInfo* size = ClassUtils::getClassByName("voidhop::Size");
    ASSERT_TRUE(size);
    // The text 4 is converted to a double. Ten arguments are accepted, and those beyond the two
    // the constructor takes are dropped; eleven throw.
    EXPECT_EQ(*ClassUtils::construct<Size>(*size, {3, "4"}), (Size{3, 4}));
    EXPECT_EQ(*ClassUtils::construct<Size>(*size, std::vector<Json>(10, 1)), (Size{1, 1}));
    EXPECT_THROW(ClassUtils::construct<Size>(*size, std::vector<Json>(11)), std::invalid_argument);
    EXPECT_FALSE(D::instantiate(size, {}));

    const QSprite example;
    // Must come before the registration below, as the same call succeeds once the class is
    // registered.
    EXPECT_FALSE(D::instantiate(example, {}));
    const ClassInfo& type = ClassUtils::registerClass<QSprite>().implements<IQ>();
    EXPECT_TRUE(std::dynamic_pointer_cast<QSprite>(D::instantiate(example, {})));
    EXPECT_TRUE(ClassUtils::implementsInterface<IQ>(type));
    EXPECT_FALSE(ClassUtils::implementsInterface<IQ>(*size));
}

struct StatsOverlay : testing::Test {
    // Used as indexes into the children of Stats, so the order must match theirs.
    enum Child { FPS_GRAPH, MS_GRAPH, MEM_GRAPH, FPS_TEXT, MS_TEXT, MEM_TEXT, RUNTIME_TEXT };

    void run(int frames, double msEach) {
        while (frames-- > 0) application.step(msEach);
    }

    std::string text(Child child) const {
        return dynamic_cast<TextField&>(*stats->children()[child]).text();
    }

    int bar(Child child, int column) const {
        const BitmapData& graph = *dynamic_cast<Bitmap&>(*stats->children()[child]).bitmapData;
        int height = 0;
        // The background is opaque black, so a bar's height is the number of other pixels in its
        // column.
        for (int y = 0; y < graph.height(); ++y) height += graph.pixel(column, y) != 0xFF000000;
        return height;
    }

    Application application;
    std::shared_ptr<Stats> stats = application.stage().add<Stats>();
};

TEST_F(StatsOverlay, AddsBarsOnceASecondWhileOnTheStage) {
    // 14 × 70 = 980 ms is short of a second, so the FPS text is still empty; the next 33 ms bring
    // it to 1013 with 15 frames.
    run(14, 70);
    EXPECT_EQ(text(MS_TEXT) + text(FPS_TEXT), "MS: 70");
    run(1, 33);
    EXPECT_EQ(text(FPS_TEXT) + ' ' + text(RUNTIME_TEXT), "FPS: 15/30 1S");
    EXPECT_THAT(text(MEM_TEXT), testing::MatchesRegex("MEM: [0-9]+(\\.[0-9]{1,3})?"));
    run(1, 74'000);
    EXPECT_EQ(text(RUNTIME_TEXT), "1M, 15S");
    // The newest bar is at column 0 and the older one has moved right. 15 of 30 frames fill half
    // of the 50 pixels, 33 ms give 16, and 74,000 ms are held at the full height.
    expectRows<int>({
        {bar(FPS_GRAPH, 1), 25},
        {bar(MS_GRAPH, 1), 16},
        {bar(MS_GRAPH, 0), 50},
        {bar(MS_GRAPH, 2), 0},
    });

    stats->removeFromParent();
    run(1, 5);
    EXPECT_EQ(text(MS_TEXT), "MS: 74000");
}

TEST_F(StatsOverlay, ClicksChangeTheFrameRate) {
    const auto click = [this](Point at) {
        run(1, 2000);  // Long enough for it not to be a double click.
        application.input().press(at);
        application.input().release(at);
        return text(FPS_TEXT);
    };
    EXPECT_EQ(click({40, 60}), "FPS: 0/29");
    EXPECT_EQ(click({40, 10}), "FPS: 0/30");
    // At 1 a further click must not bring the rate down to 0.
    application.stage().frameRate = 1;
    EXPECT_EQ(click({40, 60}), "FPS: 0/1");
}

TEST_F(StatsOverlay, ADoubleClickCountsOnceAndDestroyingEndsAllListening) {
    // No step passes between the clicks, so they form a double click, and the rate falls from 30
    // just once.
    for (int click = 0; click < 2; ++click) {
        application.input().press({40, 60});
        application.input().release({40, 60});
    }
    EXPECT_EQ(application.stage().frameRate, 29);

    stats->destroy();
    // The overlay works while it is on the stage, so it is put back there to show that a destroyed
    // one stays idle.
    application.stage().removeChildren();
    application.stage().addChild(stats);
    EXPECT_EQ(application.stage().enterFrame.listenerCount(), 0);
    EXPECT_EQ(stats->numChildren(), 0);
}

}  // namespace
}  // namespace voidhop
