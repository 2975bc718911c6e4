// Worked inputs that several window tests type into the same window, one
// helper per window, typed as the navigator types them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app {
class App;
}
namespace calculators {
class Form10;
}
namespace platform::ui {
class TextBox;
}

namespace uitest {

// Rise/set window: 2024 March 20 at 40° 30' N, 70° 0' W, Delta T 69 s.
void typeRiseSetDay(app::App& app);

// Sight planner: 2024 January 15, 2 h 0 min 0 s UT at 40° 0' N, 70° 0' W,
// Delta T 69 s (the planner tests' January night).
void typePlannerNight(app::App& app);

// Lunar window: the Sun and the Moon of 2025 June 3 at 20:09:12 UTC
// (tests/lunar/data/lunar_fixture.csv, case sun_inner), Delta T 69.1 s, the
// Sun picked.
void typeLunarSunSight(app::App& app);

// Calculators window: the worked inputs of one panel, box by box.
enum class CalculatorPanel {
    DeadReckoning,
    Horizon,
    GreatCircle,
    Refraction,
    Altitude,
    Sumner,
    CircleOfPosition
};
using TypedBoxes = std::vector<std::pair<platform::ui::TextBox*, std::string>>;
TypedBoxes calculatorPanelInputs(calculators::Form10& f, CalculatorPanel panel);

}  // namespace uitest
