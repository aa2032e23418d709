/*
 * Plays the logo on black and then, on request, swaps it for the title picture, a small logo and
 * the prompt. init must come first, as the other steps use the logo and the loading label it
 * creates. Both stages of the screen share resize, which places whatever exists so far.
 */
#include "game/view/components/IntroView.h"

#include "game/resources/Dict.h"
#include "platform/display/Stage.h"
#include "platform/library/AssetLibrary.h"

namespace voidhop {

namespace {

constexpr int LOGO_END_FRAME = 158;
constexpr double LOGO_SIDE = 200;
constexpr double SMALL_LOGO_MARGIN = 15;
constexpr double PROMPT_WIDTH = 900;
/// From the stage's bottom-right corner to the prompt's top-right one.
constexpr Point PROMPT_INSET{30, 70};

}  // namespace

void IntroView::init() {
    // The view takes the pointer as a whole, so a tap anywhere on it counts.
    mouseChildren = false;
    handCursor = true;
    loadingLabel_ = add<LoadingLabel>();
    showAnimatedLogo();
}

void IntroView::showAnimatedLogo() {
    logo_ = add<Clip>("IntroView_korvane_logo");
    resize(stage()->stageWidth(), stage()->stageHeight());
}

bool IntroView::introFinished() const {
    return logo_ && logo_->currentFrame() >= LOGO_END_FRAME;
}

void IntroView::showTitleScreen() {
    logo_->visible = false;
    // Stopping keeps the current frame, so introFinished goes on giving the same answer.
    logo_->stop();
    titleScreen_ = add<Bitmap>(AssetLibrary::image("IntroView_splash_universal"));
    fxLogo_ = add<Bitmap>(AssetLibrary::image("IntroView_splash_korvane"));
    tapLabel_ = add<TextField>(
        TextFormat{.font = "Font1", .size = 36, .color = 0xFFFFFF, .align = Align::Right},
        PROMPT_WIDTH, PROMPT_INSET.y);
    Dict::langTextField(*tapLabel_, Dict::STR_SPLASH_TAP);
    resize(stage()->stageWidth(), stage()->stageHeight());
}

void IntroView::resize(double width, double height) {
    graphics.clear();
    graphics.fill(Path2D::rect({0, 0, width, height}), Color{0x000000});
    logo_->setPosition({(width - LOGO_SIDE) / 2, (height - LOGO_SIDE) / 2});
    loadingLabel_->centerOn(width, height);
    if (!titleScreen_) return;

    const Rect picture = titleScreen_->localBounds();
    // Covers the stage without distortion: a 1024 by 768 picture on a 1280 by 720 stage gets the
    // larger factor, 1.25, and is cut off at the bottom.
    titleScreen_->setScale(std::max(width / picture.width, height / picture.height));
    titleScreen_->x = (width - titleScreen_->width()) / 2;
    fxLogo_->setPosition({SMALL_LOGO_MARGIN, height - SMALL_LOGO_MARGIN - fxLogo_->height()});
    tapLabel_->setPosition(Point{width - PROMPT_WIDTH, height} - PROMPT_INSET);
}

}  // namespace voidhop
