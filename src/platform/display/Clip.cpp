/*
 * Builds a tree of display objects from a description and moves it through a timeline. The
 * constructor makes a child for each role, and nested clips build their own children in turn;
 * after that, frames only rearrange what exists. Each change of frame goes through `showFrame`,
 * which clamps the number, arranges the children and then runs that frame's script. Painting puts
 * the description's picture over the sprite's own graphics, cut into nine parts if it has a slice.
 */
#include "platform/display/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/library/AssetLibrary.h"
#include "platform/library/ClipDescription.h"
#include "platform/render/Painter.h"

namespace voidhop {
namespace {

std::shared_ptr<const ClipDescription> describe(std::string_view name) {
    auto description = AssetLibrary::clipDescription(name);
    if (!description) throw std::out_of_range("the asset library has no clip " + std::string(name));
    return description;
}

template <class T>
T& required(const Clip& clip, std::string_view childName) {
    // Null for a missing child as well as for one of another type, so both end in the same
    // exception.
    if (T* child = clip.findChild<T>(childName)) return *child;
    throw std::out_of_range("the clip " + clip.libraryName() + clip.name + " has no child " +
                            std::string(childName) + " of the kind asked for");
}

// A role with a clip gets the class registered under the clip's name, or a plain `Clip` if there
// is none; a role without one becomes a text field.
std::shared_ptr<DisplayObject> makeActor(const ClipRole& role) {
    if (role.clip) {
        const auto makeClip = AssetLibrary::clipClass(role.clip->name);
        return makeClip ? makeClip() : std::make_shared<Clip>(role.clip);
    }
    const auto field = std::make_shared<TextField>(role.format, role.textBox.x, role.textBox.y);
    field->setText(role.text);
    return field;
}

/// Where a picture is cut along one axis, so that its two ends keep their size when it is scaled.
std::array<double, 4> cuts(double start, double length, double end) {
    // Ends that would meet are held to half the length, so the middle never turns negative: length
    // 100 with ends of 10 gives 0, 10, 90, 100, but length 10 with ends of 8 gives 0, 5, 5, 10.
    end = std::min(end, length / 2);
    return {start, start + end, start + length - end, start + length};
}

}  // namespace

Clip::Clip(std::string_view libraryName) : Clip(describe(libraryName)) {}

// `playing_` reads the member, as the parameter has been moved from by then; this relies on
// `description_` being declared first.
Clip::Clip(std::shared_ptr<const ClipDescription> description)
    : description_(std::move(description)), playing_(description_->plays) {
    if (const auto& block = description_->block)
        graphics.fill(Path2D::rect(block->rect), block->color);
    buildChildren();
    arrangeChildren();
}

void Clip::buildChildren() {
    for (const ClipRole& role : description_->roles) {
        const auto actor = makeActor(role);
        actor->name = role.name;
        actor->visible = role.visible;
        actor->blendMode = role.blendMode;
        // Tracks with a single key take effect only here, as `arrangeChildren` passes over them.
        for (const ClipTrack& track : role.tracks) track.apply(*actor, 1);
        // A still clip with no roles and no name is mere artwork, so it is kept from being a
        // pointer target itself.
        if (role.clip && role.clip->roles.empty() && role.clip->frames == 1 && role.name.empty()) {
            static_cast<Clip&>(*actor).scenery_ = true;
        }
        cast_.push_back(actor);
        addChild(actor);
    }
    // A second pass, because a mask may be a role that comes later. The children were added in the
    // order of the roles, so the indexes agree; a mask name without a child throws.
    for (size_t i = 0; i < cast_.size(); ++i) {
        const std::string& maskName = description_->roles[i].mask;
        if (maskName.empty()) continue;
        children()[i]->setMask(required<DisplayObject>(*this, maskName).shared_from_this());
    }
}

void Clip::arrangeChildren() {
    for (size_t i = 0; i < cast_.size(); ++i) {
        const ClipRole& role = description_->roles[i];
        const auto actor = cast_[i].lock();
        // Code may have destroyed the child or moved it to another parent, and the timeline then
        // leaves it alone.
        if (!actor || actor->parent() != this) continue;
        actor->inTimeline_ = frame_ >= role.firstFrame && frame_ <= role.lastFrame;
        // What the timeline does not move stays where the code has put it.
        for (const ClipTrack& track : role.tracks) {
            if (track.keys.size() > 1) track.apply(*actor, frame_);
        }
        // Text changes only on arrival at a frame that has an entry, so what code has written
        // stays until then. Only roles that made a text field may have such entries, as the cast
        // is unchecked.
        if (const auto text = role.textByFrame.find(frame_); text != role.textByFrame.end()) {
            static_cast<TextField&>(*actor).setText(text->second);
        }
    }
}

const std::string& Clip::libraryName() const {
    return description_->name;
}

Clip& Clip::clip(std::string_view childName) const {
    return required<Clip>(*this, childName);
}

TextField& Clip::textField(std::string_view childName) const {
    return required<TextField>(*this, childName);
}

int Clip::totalFrames() const {
    return description_->frames;
}

bool Clip::hasLabel(std::string_view label) const {
    return description_->labels.contains(label);
}

void Clip::gotoAndStop(int frame) {
    // Comes before `showFrame`, so that a frame script which calls `play` or `stop` has the last
    // word.
    stop();
    showFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    showFrame(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    if (hasLabel(label)) gotoAndStop(description_->labels.find(label)->second);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (hasLabel(label)) gotoAndPlay(description_->labels.find(label)->second);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

void Clip::advanceFrame() {
    // Frames count from 1: of 10 frames, 9 leads to 10, and 10 to 10 % 10 + 1 = 1. A clip of one
    // frame is skipped, so its script does not run again on every tick.
    if (playing_ && totalFrames() > 1) showFrame(frame_ % totalFrames() + 1);
}

void Clip::showFrame(int frame) {
    // The clamp needs a description with at least one frame.
    frame_ = std::clamp(frame, 1, totalFrames());
    // The children are in place before the script runs, so it can work with those of the new
    // frame.
    arrangeChildren();
    const auto found = scripts_.find(frame_);
    if (found == scripts_.end()) return;
    // A copy, as the script may replace itself or destroy the clip.
    const auto script = found->second;
    // Has to stay last, since the clip may be gone when it returns.
    script();
}

Rect Clip::ownBounds() const {
    const auto& picture = description_->picture;
    return picture ? picture->box().united(Sprite::ownBounds()) : Sprite::ownBounds();
}

// The picture counts as a full box, whatever its pixels show.
bool Clip::covers(Point point) const {
    const auto& picture = description_->picture;
    return (picture && picture->box().contains(point)) || Sprite::covers(point);
}

void Clip::paint(Painter& painter, const PaintState& state) const {
    Sprite::paint(painter, state);
    const auto& picture = description_->picture;
    const auto bitmap = picture ? picture->bitmap() : nullptr;
    if (!bitmap) return;
    const Rect box = picture->box();
    if (picture->slice == 0) return painter.drawBitmap(*bitmap, bitmap->rect(), box, true, state);

    // The slice is measured in units of the drawn box and converted to the bitmap's pixels: a
    // slice of 10 in a box 100 wide is 20 pixels of a bitmap 200 wide. The same figure serves both
    // axes.
    const double sliceTexels = picture->slice * bitmap->width() / picture->drawnBox.width;
    const auto fromX = cuts(0, bitmap->width(), sliceTexels);
    const auto fromY = cuts(0, bitmap->height(), sliceTexels);
    // Dividing by the clip's own scale cancels it, so at scale 2 a slice of 10 is laid out as 5
    // and appears as 10 again. Scale 0 gives infinity, which `cuts` holds to half the box.
    const auto toX = cuts(box.x, box.width, picture->slice / std::abs(scaleX));
    const auto toY = cuts(box.y, box.height, picture->slice / std::abs(scaleY));
    // Cells run row by row, so cell 5 is the right column of the middle row. Corners keep their
    // size, edges stretch along one axis and the centre along both.
    const auto cell = [](const auto& xs, const auto& ys, int i) {
        return Rect{xs[i % 3], ys[i / 3], xs[i % 3 + 1] - xs[i % 3], ys[i / 3 + 1] - ys[i / 3]};
    };
    for (int i = 0; i < 9; ++i) {
        painter.drawBitmap(*bitmap, cell(fromX, fromY, i), cell(toX, toY, i), true, state);
    }
}

}  // namespace voidhop
