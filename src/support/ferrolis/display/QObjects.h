#pragma once

#include <variant>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "support/ferrolis/display/DisplayFields.h"
#include "support/ferrolis/interfaces/IQ.h"

/// Display objects that are built from named values, and put into their parent, in one expression:
/// `parent.add<QSprite>(QSettings{{{"x", 20}, {"alpha", 0.5}}})`.
namespace voidhop {

struct QSettings {
    /// For the properties of `fieldsOf`; other names are skipped.
    Json values;
    /// What the object shows.
    std::variant<std::monostate, std::shared_ptr<DisplayObject>, std::shared_ptr<BitmapData>> embed;
};

/// `IQ` for any class of display object.
template <class Base>
class QObject : public Base, public IQ {
public:
    EventDispatcher& events() override { return *this; }

    void setPosition(Point position) override { Base::setPosition(position); }
    void setSize(Size size) override { resize(*this, size); }
    void setPositionAndSize(const Rect& rect) override {
        setPosition(rect.topLeft());
        setSize({rect.width, rect.height});
    }

    Point position() const override { return Base::position(); }
    Point globalPosition() const override {
        return this->parent() ? this->parent()->localToGlobal(position()) : position();
    }
    Size size() const override { return {this->width(), this->height()}; }
    Rect positionAndSize() const override {
        return {this->x, this->y, this->width(), this->height()};
    }
};

class QSprite : public QObject<Sprite> {
public:
    /// `embed` becomes the first child; `std::invalid_argument` unless it is a container.
    explicit QSprite(const QSettings& settings = {});

    void destroy() override;

    const std::shared_ptr<Container>& embeddedSpr() const { return embeddedSpr_; }

private:
    std::shared_ptr<Container> embeddedSpr_;
};

class QTextField : public QObject<TextField> {
public:
    /// "wordWrap" is on unless the settings say otherwise. So are "condenseWhite" and "multiline",
    /// by which the "text" given here loses its extra blanks and keeps its line breaks.
    explicit QTextField(const QSettings& settings = {});

    /// It holds nothing that would need letting go.
    void destroy() override {}
};

class QBitmap : public QObject<Bitmap> {
public:
    /// `embed` is pixels, or a bitmap whose pixels are shared; else `std::invalid_argument`.
    explicit QBitmap(const QSettings& settings = {});

    void destroy() override { bitmapData.reset(); }
};

}  // namespace voidhop
