#pragma once

#include "game/resources/AssetMap.h"
#include "game/view/mediators/editor/BodyEditing.h"
#include "platform/inject/MediatorMap.h"

namespace voidhop {

/// Runs the level editor: opens the level, goes back and forth between editing it and trying it,
/// saves it, and gives the keys, the pointer and the panels' buttons their meaning.
///
/// A level that cannot be opened ends the program, by a `std::runtime_error` with the reason.
class EditorViewMediator : public Mediator {
public:
    EditorViewMediator(EditorView& view, Injector& injector)
        : view_(view), injector_(injector), bodies_(view, injector) {}

    void onRegister() override;
    void onRemove() override { view_.destroy(); }

private:
    template <class SignalClass>
    SignalClass& signal() const {
        return injector_.get<SignalClass>();
    }

    void listenToGame();
    void listenToPointer();
    void listenToKeys();
    void listenToPanels();

    void onAssetsLoaded(const AssetMap& assets);
    void onTemplatesLoaded(TemplateBodies templates);
    void openLevel();
    void onRestartedLevel(const LevelVO& level);
    void toggleTrial();

    void onPress(const PointerEvent& press);
    void onClick(const PointerEvent& click);
    void onKeyDown(int keyCode);
    void onKeyUp(int keyCode);
    bool shortcutsEnabled() const;

    void applyLevel();
    void copyCamera();
    void keepWhatIsShown();
    void save();
    void onExported(bool written);

    EditorView& view_;
    Injector& injector_;
    BodyEditing bodies_;
    Point pressedAt_;
    std::string fileError_;
    Connection saveNotice_;
};

}  // namespace voidhop
