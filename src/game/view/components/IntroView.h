#pragma once

#include "game/view/components/LoadingLabel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace voidhop {

/// The first screen: the maker's animated logo on black, then the title and its prompt.
class IntroView : public Sprite {
public:
    void init();

    /// Whether the logo has played to its end.
    bool introFinished() const;
    void showTitleScreen();
    void showLoading(double percent) { loadingLabel_->showPercent(percent); }
    void resize(double width, double height);

private:
    void showAnimatedLogo();

    std::shared_ptr<LoadingLabel> loadingLabel_;
    std::shared_ptr<Clip> logo_;
    std::shared_ptr<Bitmap> titleScreen_;
    std::shared_ptr<Bitmap> fxLogo_;
    std::shared_ptr<TextField> tapLabel_;
};

}  // namespace voidhop
