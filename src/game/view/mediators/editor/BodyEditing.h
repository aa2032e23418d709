#pragma once

#include "game/view/components/EditorView.h"
#include "platform/inject/Injector.h"

namespace voidhop {

/// Turns what the designer does to bodies into edits of the level, and brings the overlay up to
/// date afterwards. Every edit is sent as soon as it is made, so the level is always what is on
/// the screen.
class BodyEditing {
public:
    BodyEditing(EditorView& view, Injector& injector) : view_(view), injector_(injector) {}

    /// Without a sprite it clears the selection.
    void select(const std::shared_ptr<BodySprite>& sprite, bool additive = false);
    /// Shows its path, if it has one.
    void onBodyBuilt(const std::shared_ptr<Body>& body);

    /// A body of the brush's template, under that stage point.
    void place(Point at);
    /// After the selection has been moved or turned.
    void commitDrag();
    void restack(int delta);
    void deleteSelection();

    void applyProperties();
    void addWaypoint();
    void reversePath();

private:
    void sendPlacement(const std::shared_ptr<BodySprite>& member = nullptr);
    /// The place in the level's list that corresponds to an index in the body's layer.
    int listPlace(const std::shared_ptr<Body>& body, int layerIndex) const;
    void deleteBody(const std::shared_ptr<Body>& body);
    void followListOrder();
    void reloadPath();
    void showProperties();
    /// The bodies of a layer, in the order of the level's list.
    Bodies bodiesOf(const Container& layer) const;

    EditorView& view_;
    Injector& injector_;
};

}  // namespace voidhop
