#pragma once

#include "support/ferrolis/display/QObjects.h"

namespace voidhop {

/// A small overlay with the frame rate (yellow), the frame time (green) and the memory in use
/// (cyan), as texts and as graphs with a bar for each second, and the time since start-up.
///
/// A click near its top raises the stage's frame rate, one further down lowers it, and a double
/// click hands free memory back.
class Stats : public QSprite {
public:
    static constexpr double WIDTH = 80;
    /// The pixel font of the asset library.
    static constexpr std::string_view fontUni0553 = "uni0553";

    explicit Stats(const QSettings& settings = {});

    void destroy() override;

private:
    std::shared_ptr<QBitmap> addGraph();
    std::shared_ptr<QTextField> addText(double top, std::uint32_t color);
    void onFrame();
    void sample(double now);
    void onClick(Point onStage);
    void showFrameRate();

    std::shared_ptr<QBitmap> fpsGraphBM_, msGraphBM_, memGraphBM_;
    std::shared_ptr<QTextField> fpsText_, msText_, memText_, runtimeText_;
    /// Frames since the last bars were added.
    int fps_ = 0;
    /// The clock at the previous frame, and when the last bars were added.
    double ms_ = 0;
    double msPrev_ = 0;
    Connections listeners_;
    Connection frameListener_;
};

}  // namespace voidhop
