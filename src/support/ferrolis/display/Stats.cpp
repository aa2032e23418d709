/*
 * Shows performance figures as texts and scrolling graphs, and turns clicks into changes of the
 * stage's frame rate. While the overlay is on a stage, `onFrame` counts frames and shows the
 * latest frame time. Once more than a second has passed since the last sample, `sample` adds a bar
 * to each graph, renews the other texts and restarts the count. The frame listener lives only as
 * long as the overlay is on the stage, since its work reads `stage()` unchecked.
 */
#include "support/ferrolis/display/Stats.h"

#include "platform/app/Device.h"
#include "platform/display/Stage.h"
#include "support/ferrolis/utils/DisplayUtils.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

constexpr double HEIGHT = 90;
constexpr int GRAPH_HEIGHT = 50;
/// The one size at which the font's pixels are the screen's; its lines are then 8 pixels apart.
constexpr double FONT_SIZE = 16;
constexpr double SAMPLE_MS = 1000;
/// The share of the height in which a click raises the frame rate.
constexpr double RAISING_SHARE = 0.35;

constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr std::uint32_t FPS_COLOR = 0xFFFF00;
constexpr std::uint32_t MS_COLOR = 0x00FF00;
constexpr std::uint32_t MEM_COLOR = 0x00FFFF;
constexpr std::uint32_t RUNTIME_COLOR = 0xF0F0F0;

void addBar(QBitmap& graph, double height, std::uint32_t color) {
    const double bar = std::clamp(toInt(height), 0, GRAPH_HEIGHT);
    BitmapData& pixels = *graph.bitmapData;
    // Older bars move right and the newest takes column 0, so a graph 80 pixels wide keeps the
    // last 80 samples.
    pixels.scroll(1, 0);
    pixels.fillRect({0, GRAPH_HEIGHT - bar, 1, bar}, OPAQUE | color);
}

}  // namespace

Stats::Stats(const QSettings& settings) : QSprite(settings) {
    DisplayUtils::drawRect(*this, {0, 0, WIDTH, HEIGHT}, {0, 0, 0, 191});
    fpsGraphBM_ = addGraph();
    msGraphBM_ = addGraph();
    memGraphBM_ = addGraph();
    fpsText_ = addText(1, FPS_COLOR);
    msText_ = addText(9, MS_COLOR);
    memText_ = addText(17, MEM_COLOR);
    runtimeText_ = addText(79, RUNTIME_COLOR);

    listeners_ += on(PointerEvent::CLICK, [this](PointerEvent& click) { onClick(click.position); });
    listeners_ += on(PointerEvent::DOUBLE_CLICK, &Device::releaseMemory);
    listeners_ += on(ADDED_TO_STAGE,
                     [this] { frameListener_ = stage()->enterFrame.add(this, &Stats::onFrame); });
    listeners_ += on(REMOVED_FROM_STAGE, [this] { frameListener_.disconnect(); });
}

// The listeners go first, because they use the texts and graphs that are released below.
void Stats::destroy() {
    visible = false;
    listeners_.clear();
    frameListener_.disconnect();
    removeChildren();
    fpsGraphBM_ = msGraphBM_ = memGraphBM_ = nullptr;
    fpsText_ = msText_ = memText_ = runtimeText_ = nullptr;
    QSprite::destroy();
}

std::shared_ptr<QBitmap> Stats::addGraph() {
    // All three graphs lie on top of each other from y 27 to 77, between the upper texts and the
    // run time. Their black ground adds nothing in "screen" mode, so the bars of each show
    // through.
    return add<QBitmap>(QSettings{{{"y", 27}, {"alpha", 0.33}, {"blendMode", "screen"}},
                                  std::make_shared<BitmapData>(WIDTH, GRAPH_HEIGHT, OPAQUE)});
}

std::shared_ptr<QTextField> Stats::addText(double top, std::uint32_t color) {
    return add<QTextField>(QSettings{{{"x", 1},
                                      {"y", top},
                                      {"width", WIDTH - 1},
                                      {"height", 10},
                                      {"font", fontUni0553},
                                      {"fontSize", FONT_SIZE},
                                      {"textColor", color}}});
}

void Stats::onFrame() {
    const double now = roundHalfUp(Clock::now());
    ++fps_;
    // A frame exactly 1000 ms after the last sample does not count yet; the next one does.
    if (now - SAMPLE_MS > msPrev_) sample(now);
    msText_->setText("MS: " + numberText(now - ms_));
    // This has to follow `sample`, which takes the frame time from the previous value.
    ms_ = now;
}

void Stats::sample(double now) {
    const double mebibytes = roundHalfUp(Device::bytesInUse() / 1'048'576.0 * 1000) / 1000;
    // 30 frames at a target rate of 60 give a bar of 50 * 30 / 60 = 25 pixels.
    addBar(*fpsGraphBM_, GRAPH_HEIGHT * fps_ / stage()->frameRate, FPS_COLOR);
    // One pixel stands for 2 ms, so the graph is full at 100 ms.
    addBar(*msGraphBM_, (now - ms_) / 2, MS_COLOR);
    // The fourth root flattens the scale: 2 MiB give about 10 - 2 = 8 pixels, and 32 MiB about 20
    // - 2 = 18.
    addBar(*memGraphBM_, std::fmin(GRAPH_HEIGHT, std::pow(mebibytes * 5000, 0.25)) - 2, MEM_COLOR);

    // The text needs the count before it is reset below.
    showFrameRate();
    memText_->setText("MEM: " + numberText(mebibytes));
    runtimeText_->setText(
        StringUtils::humanizeTime(toInt(now / 1000), "|:?=%dS", "|:?=%dM", "|:?=%dH", "|:?=%dD"));
    msPrev_ = now;
    fps_ = 0;
}

void Stats::onClick(Point onStage) {
    if (!stage()) return;  // An earlier listener of this click took the overlay away.
    // With a height of 90 the border lies at 31.5, and a click further down lowers the rate.
    const bool lower = globalToLocal(onStage).y > RAISING_SHARE * height();
    // At 0 there would be no further frame in which to click it up again.
    stage()->frameRate = std::max(stage()->frameRate + (lower ? -1 : 1), 1.0);
    showFrameRate();
}

// After a click the count is that of the sample still under way, so it can be well below the rate.
void Stats::showFrameRate() {
    fpsText_->setText("FPS: " + std::to_string(fps_) + '/' + numberText(stage()->frameRate));
}

}  // namespace voidhop
