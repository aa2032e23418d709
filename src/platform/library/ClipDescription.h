#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/app/Tween.h"
#include "platform/core/JsonFwd.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Color.h"
#include "platform/display/TextField.h"

/// Clips as the artist wrote them; assets/README.md gives the form.
namespace voidhop {

struct ClipDescription;

/// One placement value of a child over its clip's frames.
struct ClipTrack {
    struct Key {
        double frame;
        double value;
        Ease ease;
    };

    double DisplayObject::*property;
    std::vector<Key> keys;

    void apply(DisplayObject& object, int frame) const;
};

/// A child of a clip: another clip, or else a text field.
struct ClipRole {
    std::string name;
    std::string mask;
    bool visible = true;
    BlendMode blendMode = BlendMode::Normal;
    int firstFrame = 1;
    int lastFrame = std::numeric_limits<int>::max();
    std::vector<ClipTrack> tracks;

    std::shared_ptr<const ClipDescription> clip;

    TextFormat format;
    Point textBox;
    std::string text;
    std::map<int, std::string> textByFrame;
};

struct ClipPicture {
    /// A picture of the library; without one, the name of an image from outside it.
    std::shared_ptr<BitmapData> own;
    std::string outsideName;
    /// The picture's box as it was drawn, and how much the clip stretches it.
    Rect drawnBox;
    Point stretch{1, 1};
    double slice = 0;

    std::shared_ptr<BitmapData> bitmap() const;
    Rect box() const;
};

struct ClipDescription {
    struct Block {
        Rect rect;
        Color color;
    };

    using PictureFinder = std::function<std::shared_ptr<BitmapData>(const std::string&)>;

    /// `pictureBoxes` is the library's table of picture name to box, and `findPicture` gives its
    /// pictures; without it they are those of the program's own library.
    static std::shared_ptr<const ClipDescription> parse(std::string name, const Json& source,
                                                        const Json& pictureBoxes,
                                                        const PictureFinder& findPicture = {});

    std::string name;
    int frames = 1;
    bool plays = false;
    std::map<std::string, int, std::less<>> labels;
    std::optional<ClipPicture> picture;
    std::optional<Block> block;
    std::vector<ClipRole> roles;
};

}  // namespace voidhop
