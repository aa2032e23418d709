/*
 * Polls the intro on each frame until it ends or a click cuts it short, then shows the title. A
 * further click leads on to the map, but only once the sector assets have been added.
 */
#include "game/view/mediators/IntroViewMediator.h"

#include "game/model/ConfigModel.h"
#include "game/resources/Assets.h"
#include "platform/app/Device.h"
#include "platform/display/Stage.h"

namespace voidhop {

void IntroViewMediator::onRegister() {
    Device::keepAwake();
    listeners_ += signals_.enterFrame.add([this] {
        // The flag stops the polling, so the title is not shown again on every later frame.
        if (!introFinished_ && view_.introFinished()) showTitle();
    });
    listeners_ += signals_.appResize.add(
        [this](const AppResizeVO& size) { view_.resize(size.width, size.height); });
    listeners_ += signals_.libraryAssetsLoaded.add(this, &IntroViewMediator::onAssetsLoaded);
    listeners_ += signals_.assetsLoadingProgress.add(&view_, &IntroView::showLoading);
    view_.init();
    listeners_ += view_.on(PointerEvent::CLICK, [this] { onClick(); });
    ConfigModel::ALLOWED_FULLSCREEN = view_.stage()->allowsFullScreen;
}

void IntroViewMediator::onAssetsLoaded(const AssetMap& assets) {
    Assets::add(assets);
    // Tested anew after each delivery, since the assets need not come all at once.
    viewInited_ = Assets::has("sector");
    if (Assets::has("ship.png")) signals_.levelAssetsLoaded.dispatch();
}

void IntroViewMediator::onClick() {
    // A click during the intro only skips it; it never leads on to the map as well.
    if (!introFinished_) {
        showTitle();
    } else if (viewInited_) {
        view_.visible = false;
        signals_.introEnded.dispatch();
    }
}

void IntroViewMediator::showTitle() {
    introFinished_ = true;
    view_.showTitleScreen();
}

}  // namespace voidhop
