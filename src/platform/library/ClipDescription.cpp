/*
 * Turns the JSON form of a clip into a tree of ClipDescription objects, and works out placements
 * and picture boxes from the result. Parsing recurses: a clip parses its children as roles, and a
 * role with neither text nor a named clip is parsed as a clip in its own right. A clip's labels
 * must be read before its children, whose texts refer to them. Unknown words and missing required
 * members end the parse with an exception.
 */
#include "platform/library/ClipDescription.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/library/AssetLibrary.h"

namespace voidhop {
namespace {

// Looked up with at(), so a word that is not in the table throws instead of falling back to a
// default.
template <class T>
using Words = std::map<std::string, T>;

const Words<Ease> EASES{{"linear", ease::linear},
                        {"in", ease::quadIn},
                        {"out", ease::quadOut},
                        {"inOut", ease::quadInOut},
                        {"back", ease::backOut}};
const Words<BlendMode> BLEND_MODES{{"normal", BlendMode::Normal},
                                   {"add", BlendMode::Add},
                                   {"screen", BlendMode::Screen},
                                   {"multiply", BlendMode::Multiply}};
const Words<Align> ALIGNS{
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};

struct Placement {
    const char* key;
    double DisplayObject::*property;
    double unit = 1;
};

// Tracks are built in this order. "scale" stands here twice so that one number fills both axes,
// and its tracks come before those of "scaleX" and "scaleY". Rotation is written in degrees: 90
// times the unit gives about 1.571 radians.
constexpr Placement PLACEMENTS[] = {
    {"x", &DisplayObject::x},
    {"y", &DisplayObject::y},
    {"scale", &DisplayObject::scaleX},
    {"scale", &DisplayObject::scaleY},
    {"scaleX", &DisplayObject::scaleX},
    {"scaleY", &DisplayObject::scaleY},
    {"rotation", &DisplayObject::rotation, toRadians(1)},
    {"alpha", &DisplayObject::alpha},
};

std::uint32_t parseColor(const Json& source, const char* fallback) {
    // Drops the first character and reads the rest as hexadecimal, so "#ff8000" gives 0xff8000.
    return std::stoul(source.value("color", fallback).substr(1), nullptr, 16);
}

// The list holds x, y, width and height in that order; a shorter one throws.
Rect parseRect(const Json& list) {
    return {list.at(0), list.at(1), list.at(2), list.at(3)};
}

std::vector<ClipTrack> parseTracks(const Json& source) {
    std::vector<ClipTrack> tracks;
    for (const auto& [key, property, unit] : PLACEMENTS) {
        ClipTrack track{property};
        // Keys stay in the order they are written, which must be ascending by frame because
        // ClipTrack::apply searches them by halving. A key that leaves this property out adds
        // nothing to its track.
        for (const Json& at : member(source, "keys")) {
            if (!at.contains(key)) continue;
            track.keys.push_back({at.at("frame"), at[key].get<double>() * unit,
                                  EASES.at(at.value("ease", "linear"))});
        }
        // A plain value counts only when no key sets the property. As a single key it holds for
        // every frame.
        if (track.keys.empty() && source.contains(key)) {
            track.keys.push_back({1, source[key].get<double>() * unit, ease::linear});
        }
        // An empty track is dropped, since ClipTrack::apply needs at least one key.
        if (!track.keys.empty()) tracks.push_back(std::move(track));
    }
    return tracks;
}

void parseText(const Json& source, const ClipDescription& owner, ClipRole& role) {
    role.format = {.font = source.value("font", "Font2"),
                   .size = source.value("size", 14.0),
                   .color = parseColor(source, "#ffffff"),
                   .align = ALIGNS.at(source.value("align", "left")),
                   .middle = source.value("valign", "top") == "middle",
                   .wordWrap = source.value("wrap", false),
                   .leading = source.value("leading", 0.0),
                   .letterSpacing = source.value("letterSpacing", 0.0)};
    role.textBox = {source.at("width"), source.at("height")};

    const Json& text = source.at("text");
    if (text.is_string()) {
        role.text = text;
        return;
    }
    // Labels become frame numbers here, so a label that the owning clip lacks throws.
    for (const auto& [label, wording] : text.items())
        role.textByFrame[owner.labels.at(label)] = wording;
}

using PictureFinder = ClipDescription::PictureFinder;

ClipRole parseRole(const Json& source, const ClipDescription& owner, const Json& pictureBoxes,
                   const PictureFinder& findPicture) {
    ClipRole role{.name = source.value("name", ""),
                  .mask = source.value("mask", ""),
                  .visible = source.value("visible", true),
                  .blendMode = BLEND_MODES.at(source.value("blend", "normal")),
                  .tracks = parseTracks(source)};
    if (source.contains("during")) {
        role.firstFrame = source["during"].at(0);
        role.lastFrame = source["during"].at(1);
    }
    if (source.contains("text")) {
        parseText(source, owner, role);
    } else if (source.contains("clip")) {
        role.clip = AssetLibrary::clipDescription(source["clip"].get<std::string>());
    } else {
        // The same JSON object serves twice: its placement was read into the role above, and its
        // content is now read as a nameless clip.
        role.clip = ClipDescription::parse("", source, pictureBoxes, findPicture);
    }
    return role;
}

ClipPicture parsePicture(const Json& source, const Json& pictureBoxes,
                         const PictureFinder& findPicture) {
    const std::string name = source.at("picture");
    const Rect box = parseRect(pictureBoxes.at(name));
    return {.own = findPicture ? findPicture(name) : AssetLibrary::picture(name),
            .drawnBox = box,
            .stretch = {source.value("width", box.width) / box.width,
                        source.value("height", box.height) / box.height},
            .slice = source.value("slice", 0.0)};
}

}  // namespace

void ClipTrack::apply(DisplayObject& object, int frame) const {
    // Finds the first key after the frame. Before the first key its value holds, and from the last
    // key on the last value does.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin() || next == keys.end()) {
        object.*property = (next == keys.begin() ? keys.front() : keys.back()).value;
        return;
    }
    const Key& last = *std::prev(next);
    // The next key lies strictly after the frame, so the divisor is above zero even when two keys
    // share a frame. With linear keys of 0 at frame 1 and 100 at frame 11, frame 6 gives progress
    // 0.5 and value 50.
    const double progress = (frame - last.frame) / (next->frame - last.frame);
    object.*property = std::lerp(last.value, next->value, next->ease(progress));
}

std::shared_ptr<BitmapData> ClipPicture::bitmap() const {
    return outsideName.empty() ? own : AssetLibrary::outsideImage(outsideName);
}

Rect ClipPicture::box() const {
    if (outsideName.empty()) return Matrix().scaled(stretch.x, stretch.y).bounds(drawnBox);
    const auto image = bitmap();
    const Rect size = image ? image->rect() : Rect{};
    // An outside image is centred on the origin and ignores the stretch: one of 40 by 20 gives the
    // box -20, -10, 40, 20.
    return {-size.width / 2, -size.height / 2, size.width, size.height};
}

std::shared_ptr<const ClipDescription> ClipDescription::parse(std::string name, const Json& source,
                                                              const Json& pictureBoxes,
                                                              const PictureFinder& findPicture) {
    const auto clip = std::make_shared<ClipDescription>();
    clip->name = std::move(name);
    clip->frames = source.value("frames", 1);
    clip->plays = source.value("play", false);
    for (const auto& [label, frame] : member(source, "labels").items()) clip->labels[label] = frame;

    if (source.contains("picture")) {
        clip->picture = parsePicture(source, pictureBoxes, findPicture);
    }
    // Replaces the library picture when a clip names both.
    if (source.contains("image")) clip->picture = ClipPicture{.outsideName = source["image"]};
    if (source.contains("rect")) {
        clip->block = Block{parseRect(source["rect"]), {parseColor(source, "#000000")}};
    }
    for (const Json& child : member(source, "children")) {
        clip->roles.push_back(parseRole(child, *clip, pictureBoxes, findPicture));
    }
    return clip;
}

}  // namespace voidhop
