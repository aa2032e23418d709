#pragma once

#include "platform/display/Clip.h"

/// The three small layers above the game.
namespace voidhop {

/// The log console: the newest lines of the log, from the bottom of the stage upward.
class ErrorView : public Sprite {
public:
    void init();
    void destroy();
    void setErrorText(std::string_view text);

private:
    std::shared_ptr<TextField> errorTf_;
};

/// A layer on top of everything, for whatever a developer wants to see.
class DebugView : public Sprite {};

/// The advertising layer. No variant of the game creates it.
class TallyoView : public Sprite {
public:
    void init();

    std::shared_ptr<Clip> tallyoLayer;
};

}  // namespace voidhop
