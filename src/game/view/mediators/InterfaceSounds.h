#pragma once

#include "platform/core/Signal.h"

/// What every mediator does for the controls of a window: their sounds, and the sound switches.
namespace voidhop {

class DisplayObject;
class PauseWindow;

/// For opening, confirming and switching on.
void playTurnOnSound();
/// For closing and switching off.
void playTurnOffSound();
void playHoverSound();
void playLaunchSound();

/// Plays the hover sound whenever the pointer comes over the control.
Connection addHoverSound(DisplayObject& control);

/// Lets the menu's checkboxes switch the music and the effects; `saveSettings` follows each change.
void addSoundSwitches(PauseWindow& menu, Signal<>& saveSettings, Connections& listeners);

}  // namespace voidhop
