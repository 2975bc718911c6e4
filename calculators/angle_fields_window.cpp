/*
 * Lays out the calculator controls that repeat across windows on a host, placing each part at a
 * fixed offset from the given corner. AngleBoxes sets its boxes and marks left to right.
 * SignOptions puts its two buttons inside the frame, positioned relative to the frame rather than
 * the host.
 */
#include "calculators/angle_fields_window.h"

namespace calculators {

namespace {

using platform::ui::pixelRect;

constexpr double kBoxHeight = 21;

}  // namespace

// Each mark sits two pixels after its box, and each box two after the mark before it: 44 + 2 = 46,
// 46 + 10 + 2 = 58, 58 + 60 + 2 = 120.
AngleBoxes::AngleBoxes(platform::ui::Host host, double left, double top)
    : degrees{host, pixelRect(left, top, 44, kBoxHeight)},
      degreeMark{host, pixelRect(left + 46, top, 10, 18), "°"},
      minutes{host, pixelRect(left + 58, top, 60, kBoxHeight)},
      minuteMark{host, pixelRect(left + 120, top, 10, 18), "'"} {}

AngleField AngleBoxes::field(bool negative) const {
    return {degrees.text(), minutes.text(), negative};
}

void AngleBoxes::onTextChange(const std::function<void()>& handler) {
    platform::ui::onTextChange({&degrees, &minutes}, handler);
}

// Members are built in declaration order, so group exists before positive and negative are given
// it.
SignOptions::SignOptions(platform::ui::Host host, double left, double top,
                         const std::string& caption, const std::string& positiveCaption,
                         const std::string& negativeCaption, bool negativeSelected)
    : frame{host, pixelRect(left, top, 150, 44), caption},
      positive{frame, pixelRect(8, 16, 68, 22), positiveCaption, group},
      negative{frame, pixelRect(78, 16, 68, 22), negativeCaption, group} {
    (negativeSelected ? negative : positive).setValue(true);
}

}  // namespace calculators
