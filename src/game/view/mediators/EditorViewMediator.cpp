/*
 * Connects the level editor's view with the rest of the game, turning signals, presses, keys and
 * buttons into calls on the view and the body editing, or into command signals. A level opens in a
 * chain: the assets are stored and announced, the templates fill the palette, and a moment later
 * the level is loaded and restarted at rest. RestartedLevelSig then tells the view whether time
 * runs, and that state decides which input counts. Trials and saves first take over what the
 * panels show, so that unapplied rows are not lost.
 */
#include "game/view/mediators/EditorViewMediator.h"

#include <cstdio>

#include "game/Settings.h"
#include "game/resources/Assets.h"
#include "game/signals/AppCommandSignals.h"
#include "game/signals/AppEventSignals.h"
#include "game/signals/EditorCommandSignals.h"
#include "game/signals/EditorEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/view/components/SpaceView.h"
#include "platform/core/Json.h"

namespace voidhop {
namespace {

using Self = EditorViewMediator;

/// A press that travels further was a pan, and places nothing.
constexpr double CLICK_SLOP = 4;
constexpr double SAVE_NOTICE_MS = 3000;
// Also used negated, which still fits an int. Adding even 1 to it would overflow, so such a step
// has to be limited before it is added to an index.
constexpr int ALL_THE_WAY = std::numeric_limits<int>::max();

}  // namespace

void EditorViewMediator::onRegister() {
    // The view is built first, as the listeners reach into its scene, handles and buttons.
    view_.init();
    listenToGame();
    listenToPointer();
    listenToKeys();
    listenToPanels();
}

// Opening the level, and trying it.

void EditorViewMediator::listenToGame() {
    listeners_ += signal<LibraryAssetsLoadedSig>().add(this, &Self::onAssetsLoaded);
    listeners_ += signal<TemplatesLoadedSig>().add(this, &Self::onTemplatesLoaded);
    listeners_ += signal<LevelFileErrorSig>().add([this](const auto& line) { fileError_ = line; });
    listeners_ += signal<LevelExportedSig>().add(this, &Self::onExported);
    listeners_ += signal<RestartedLevelSig>().add(this, &Self::onRestartedLevel);
    listeners_ += signal<BodyBuiltSig>().add([this](const std::shared_ptr<Body>& body) {
        // Bodies built while time runs belong to a trial and are not handed to the editing.
        if (!view_.timeRunning()) bodies_.onBodyBuilt(body);
    });
    listeners_ += signal<EditBodyInfoSig>().add(&view_, &EditorView::showBodyInfo);
    listeners_ += signal<LevelDraggedSig>().add(&view_, &EditorView::updateScrollOffset);
    listeners_ += signal<AppResizeSig>().add(
        [this](const AppResizeVO& size) { view_.resize(size.width, size.height); });
}

void EditorViewMediator::onAssetsLoaded(const AssetMap& assets) {
    // Stored before the signal goes out, so that its listeners can already look the assets up.
    Assets::add(assets);
    signal<LevelAssetsLoadedSig>().dispatch();
}

void EditorViewMediator::onTemplatesLoaded(TemplateBodies templates) {
    // Every level has its ship, and must not get a second.
    std::erase_if(templates,
                  [](const auto& entry) { return entry.second->kind == BodyKind::SHIP; });
    view_.palette->createTemplates(templates);
    for (const auto& thumbnail : view_.palette->listSprites()) {
        // The handler refers to the thumbnail without owning it, so the thumbnail has to outlive
        // its use here.
        listeners_ += thumbnail->on(PointerEvent::PRESS, [this, &picked = *thumbnail] {
            view_.palette->setBrushByListSelection(picked);
        });
    }
    // The defaults of the levels' settings arrive just after the templates.
    listeners_ += Clock::after(0, [this] { openLevel(); });
}

void EditorViewMediator::openLevel() {
    signal<LoadLevelSig>().dispatch(view_.levelId);
    // Relies on the load being done when dispatch returns: a failure has left its message by now,
    // and the throw keeps a level that could not be read from being started.
    if (!fileError_.empty()) throw std::runtime_error(fileError_);
    signal<RestartLevelSig>().dispatch(false);
}

void EditorViewMediator::onRestartedLevel(const LevelVO& level) {
    // A restart replaces the bodies, so paths drawn for the former ones have to go.
    view_.paths->pathClear();
    view_.setTimeRunning(level.updatesEnabled);
    view_.showLevelInfo(level);
}

/// A trial runs on bodies of its own, built from what is kept here; so is the level afterwards.
void EditorViewMediator::toggleTrial() {
    // Read once, as the restart changes it. Nothing is saved when a trial ends, so the restart
    // returns to the level as it was kept when the trial began.
    const bool starts = !view_.timeRunning();
    if (starts) {
        keepWhatIsShown();
        view_.toggleTool(view_.toolType());
        signal<SaveLevelSig>().dispatch();
    }
    signal<RestartLevelSig>().dispatch(starts);
}

// The pointer.

void EditorViewMediator::listenToPointer() {
    Stage& stage = *view_.stage();
    const auto press = [this](const PointerEvent& event) { onPress(event); };
    // On its way up to the stage, where the handles wait to drag what it has selected.
    listeners_ += view_.scene->on(PointerEvent::PRESS, press);
    listeners_ += view_.paths->on(PointerEvent::PRESS, press);
    // Only empty space has the stage itself as its target. Without the test, a press on a body or
    // path would be handled a second time here, and one on a panel would drop the selection.
    listeners_ += stage.on(PointerEvent::PRESS, [this, &stage](const PointerEvent& event) {
        if (event.target == &stage) onPress(event);
    });
    listeners_ += stage.on(PointerEvent::CLICK, [this, &stage](const PointerEvent& event) {
        if (event.target == &stage) onClick(event);
    });
    listeners_ += stage.on(PointerEvent::MOVE, [this](const PointerEvent& event) {
        view_.updateToolBrushPosition(event.position);
    });
    listeners_ += view_.handles->transforming.add(&view_, &EditorView::updateMouse);
    listeners_ += view_.handles->transformed.add(&bodies_, &BodyEditing::commitDrag);
}

void EditorViewMediator::onPress(const PointerEvent& press) {
    // Noted before any test, as onClick measures from it with the brush, a tool for which the next
    // line returns.
    pressedAt_ = press.position;
    if (view_.timeRunning() || view_.toolType() != EditorView::TOOL_EDIT) return;

    std::shared_ptr<BodySprite> sprite;
    // The target may be a part inside a sprite, so this climbs to the nearest body sprite. If the
    // top is reached without one, the press counts as a miss.
    for (DisplayObject* part = press.target; part && !sprite; part = part->parent()) {
        sprite = std::dynamic_pointer_cast<BodySprite>(part->shared_from_this());
    }
    if (sprite) return bodies_.select(sprite, press.shiftKey);
    // With Shift held, a pan keeps the body selected alone; a group goes with any miss.
    if (!press.shiftKey || view_.selection.hasMultiSelection()) bodies_.select(nullptr);
}

void EditorViewMediator::onClick(const PointerEvent& click) {
    if (view_.timeRunning() || view_.toolType() != EditorView::TOOL_BRUSH) return;
    // The distance is measured straight from press to release: a move of (3, 2), about 3.6, still
    // places a body, while one of (4, 0) does not.
    if ((click.position - pressedAt_).length() < CLICK_SLOP) bodies_.place(click.position);
}

// The keys.

void EditorViewMediator::listenToKeys() {
    listeners_ += signal<KeyDownSig>().add(this, &Self::onKeyDown);
    listeners_ += signal<KeyUpSig>().add(this, &Self::onKeyUp);
    // The log console listens for its key as well.
    listeners_ += view_.on(KeyEvent::UP, [this](KeyEvent& event) {
        // A letter typed into a property row would otherwise travel on to the console.
        if (view_.hasPropertyBarFocus()) event.stopPropagation();
    });
}

// Holds the keys back while they would be typed into a row, would disturb a drag or would edit a
// running trial.
bool EditorViewMediator::shortcutsEnabled() const {
    return !view_.timeRunning() && !view_.hasPropertyBarFocus() && !view_.handles->dragging();
}

/// The keys that step, and may be held to repeat.
void EditorViewMediator::onKeyDown(int keyCode) {
    if (!shortcutsEnabled()) return;
    switch (keyCode) {
        case key::LEFT: return view_.palette->brush().showPrevBrush();
        case key::RIGHT: return view_.palette->brush().showNextBrush();
        case key::PAGE_UP: return bodies_.restack(1);
        case key::PAGE_DOWN: return bodies_.restack(-1);
    }
}

// Acting on release makes a held key count once; with repeats, Space would flip between trial and
// editing.
void EditorViewMediator::onKeyUp(int keyCode) {
    // Ends a trial ahead of the test below, which fails as long as time runs. Starting one does
    // pass that test, so a space typed into a row starts nothing.
    if (keyCode == key::SPACE && view_.timeRunning()) return toggleTrial();
    if (!shortcutsEnabled()) return;
    switch (keyCode) {
        case key::SPACE: return toggleTrial();
        case 'B': return view_.toggleTool();
        case 'F': return view_.toggleTool(EditorView::TOOL_FRAME);
        case 'V': return view_.palette->switchBrushGroup(TemplatePalette::BODIES);
        case 'J': return view_.palette->switchBrushGroup(TemplatePalette::JUNK);
        case 'R': return bodies_.reversePath();
        case key::DELETE: return bodies_.deleteSelection();
        case key::HOME: return bodies_.restack(ALL_THE_WAY);
        case key::END: return bodies_.restack(-ALL_THE_WAY);
    }
}

// The panels.

void EditorViewMediator::listenToPanels() {
    listeners_ += view_.getPropertyApplyButton().pushed.add([this] {
        // One button serves both uses of the rows: with the frame tool they describe the frame,
        // otherwise the selection.
        if (view_.toolType() == EditorView::TOOL_FRAME) return view_.updateFrameFromProperties();
        bodies_.applyProperties();
    });
    listeners_ +=
        view_.getPropertyAddWaypointButton().pushed.add(&bodies_, &BodyEditing::addWaypoint);
    listeners_ += view_.getLevelApplyButton().pushed.add(this, &Self::applyLevel);
    listeners_ += view_.getLevelSaveButton().pushed.add(this, &Self::save);
    listeners_ += view_.getLevelCopyCamButton().pushed.add(this, &Self::copyCamera);
}

void EditorViewMediator::applyLevel() {
    const LevelVO level = view_.getUpdatedLevel();
    signal<EditLevelSig>().dispatch(level);
    // Shows the values as they were read, which may differ from what was typed.
    view_.showLevelInfo(level);
}

// Only fills in the rows; the level takes the values once they are applied.
void EditorViewMediator::copyCamera() {
    const Camera& camera = view_.scene->camera;
    const Point center = camera.toLevel(camera.screenSize / 2);
    view_.setLevelParam("cameraX", roundHalfUp(center.x));
    view_.setLevelParam("cameraY", roundHalfUp(center.y));
    // Keeps three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
    view_.setLevelParam("cameraZoom", roundHalfUp(camera.zoom() * 1000) / 1000);
}

/// What is tried or saved is what the screen shows: the rows that were not yet applied, and the
/// stacking order, from which a group has lifted its members.
void EditorViewMediator::keepWhatIsShown() {
    applyLevel();
    // Has to come before the group is dropped, as the rows belong to the present selection.
    bodies_.applyProperties();
    if (view_.selection.hasMultiSelection()) bodies_.select(nullptr);
}

void EditorViewMediator::save() {
    keepWhatIsShown();
    signal<SaveExportLevelSig>().dispatch();
}

void EditorViewMediator::onExported(bool written) {
    if (!written) std::fprintf(stderr, "%s: %s\n", Settings::APPNAME.data(), fileError_.c_str());
    view_.levelBar->setTitle(written ? "Level - saved" : "Level - NOT SAVED");
    // A success is shown for three seconds, a failure until the next export. The assignment also
    // replaces the timer of an earlier save, which could otherwise wipe out a newer notice.
    saveNotice_ = written
                      ? Clock::after(SAVE_NOTICE_MS, [this] { view_.levelBar->setTitle("Level"); })
                      : Connection();
}

}  // namespace voidhop
