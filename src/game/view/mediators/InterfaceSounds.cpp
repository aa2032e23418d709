/*
 * Names the sound of each interface action in one place and wires the music and effects checkboxes
 * to their switches.
 */
#include "game/view/mediators/InterfaceSounds.h"

#include "game/resources/Assets.h"
#include "game/view/subcomponents/windows/PauseWindow.h"
#include "platform/display/InputEvents.h"

namespace voidhop {

void playTurnOnSound() {
    Assets::playSound("snd_map_menu_on_mouse_press_TURN_ON");
}

void playTurnOffSound() {
    Assets::playSound("snd_map_menu_on_mouse_press_TURN_OFF");
}

void playHoverSound() {
    Assets::playSound("snd_map_menu_on_mouse_over");
}

void playLaunchSound() {
    Assets::playSound("snd_blast_off");
}

Connection addHoverSound(DisplayObject& control) {
    return control.on(PointerEvent::OVER, playHoverSound);
}

void addSoundSwitches(PauseWindow& menu, Signal<>& saveSettings, Connections& listeners) {
    const auto addSwitch = [&](Clip& checkbox, void (*enable)(bool)) {
        // The menu, the signal and the checkbox are held by reference, so they must outlive the
        // connection; `enable` is copied, as it ends with this call.
        listeners += checkbox.on(PointerEvent::CLICK, [&menu, &saveSettings, &checkbox, enable] {
            // The frame still shows the state before the click, so OFF means that this click
            // switches on. It is redrawn only after `enable` has run.
            const bool on = checkbox.currentFrame() == Buttons::OFF;
            enable(on);
            on ? playTurnOnSound() : playTurnOffSound();
            menu.updateCheckboxes();
            saveSettings.dispatch();
        });
    };
    addSwitch(menu.checkboxMusic(), Assets::enableMusic);
    addSwitch(menu.checkboxSfx(), Assets::enableSFX);
}

}  // namespace voidhop
