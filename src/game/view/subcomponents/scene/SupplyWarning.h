#pragma once

namespace voidhop {

/// Blinks a gauge, with a beep at each turn to red, while fuel or oxygen is low.
class SupplyWarning {
public:
    static constexpr double MIN_FUEL_BLINK = 5;     // percent
    static constexpr double MIN_OXYGEN_BLINK = 10;  // seconds
    static constexpr double BLINK_PERIOD = 0.5;     // seconds in each colour

    explicit SupplyWarning(double threshold) : threshold_(threshold) {}

    /// There is no warning until an amount has been given.
    void setAmount(double amount) { low_ = amount < threshold_; }
    void update(double seconds);
    bool red() const { return red_; }

private:
    double threshold_;
    double blinkTimer_ = 0;
    bool low_ = false;
    bool red_ = false;
};

}  // namespace voidhop
