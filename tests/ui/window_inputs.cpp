/*
 * Types fixed, known inputs into several windows of an app::App, the way a user would, using the
 * ui_test_support helpers. typeRiseSetDay, typePlannerNight and typeLunarSunSight each type a set
 * of boxes, then click option buttons, and for the lunar window a list row. calculatorPanelInputs
 * types nothing itself. It returns the box/text pairs of one Form10 panel in the TypedBoxes shape
 * that userTypeAll accepts.
 */
#include "tests/ui/window_inputs.h"

#include "almanac/rise_set_window.h"
#include "app/app.h"
#include "calculators/calculators_window.h"
#include "lunar/lunar_window.h"
#include "planner/planner_window.h"
#include "tests/ui/ui_test_support.h"

namespace uitest {

void typeRiseSetDay(app::App& app) {
    almanac::Form13& f = app.form13();
    // userTypeAll replaces each box's text in the order listed, before the two option clicks.
    userTypeAll({{&f.Text1, "2024"},
                 {&f.Text2, "3"},
                 {&f.Text3, "20"},
                 {&f.Text113, "40"},
                 {&f.Text8, "30"},
                 {&f.Text114, "70"},
                 {&f.Text7, "0"},
                 {&f.Text11, "69"}});
    userClick(f.Option1);  // North
    userClick(f.Option3);  // West
}

void typePlannerNight(app::App& app) {
    planner::Form11& f = app.form11();
    // The eleven boxes are typed in list order, and then the two option buttons are clicked.
    userTypeAll({{&f.Text1, "2024"},
                 {&f.Text2, "1"},
                 {&f.Text3, "15"},
                 {&f.Text4, "2"},
                 {&f.Text5, "0"},
                 {&f.Text11, "0"},
                 {&f.Text113, "40"},
                 {&f.Text6, "0"},
                 {&f.Text114, "70"},
                 {&f.Text7, "0"},
                 {&f.Text8, "69"}});
    userClick(f.Option1);  // N
    userClick(f.Option3);  // W
}

void typeLunarSunSight(app::App& app) {
    lunar::Form8& f = app.form8();
    // Typing, option clicks and the list click are interleaved in this order. Each step completes
    // before the next, because the helpers send events synchronously.
    userTypeAll({{&f.Text113, "15"}, {&f.Text6, "36.8"}});
    userClick(f.Option1);  // North
    userTypeAll({{&f.Text114, "54"}, {&f.Text7, "11.5"}});
    userClick(f.Option3);  // West
    userTypeAll({{&f.Text2, "97"},
                 {&f.Text3, "36.3"},
                 {&f.Text4, "18"},
                 {&f.Text5, "1016"},
                 {&f.Text15, "2025"},
                 {&f.Text14, "6"},
                 {&f.Text13, "3"},
                 {&f.Text12, "20"},
                 {&f.Text17, "9"},
                 {&f.Text8, "12"},
                 {&f.Text11, "69.1"}});
    // Row 0 of List1 is clicked last, after every box is filled.
    userClickRow(f.List1, 0);  // the Sun
}

TypedBoxes calculatorPanelInputs(calculators::Form10& f, CalculatorPanel panel) {
    // Each case returns its pairs in typing order. Only the boxes of the chosen panel are listed.
    switch (panel) {
        case CalculatorPanel::DeadReckoning:
            return {{&f.Text8, "45"},   {&f.Text2, "10"}, {&f.Text113, "40"}, {&f.Text6, "0"},
                    {&f.Text114, "70"}, {&f.Text7, "0"},  {&f.Text1, "3"},    {&f.Text3, "30"}};
        case CalculatorPanel::Horizon:
            return {{&f.Text24, "2"}, {&f.Text23, "1"}};
        case CalculatorPanel::GreatCircle:
            return {{&f.Text26, "40"}, {&f.Text25, "0"}, {&f.Text28, "70"}, {&f.Text27, "0"},
                    {&f.Text30, "50"}, {&f.Text29, "0"}, {&f.Text32, "5"},  {&f.Text31, "0"}};
        case CalculatorPanel::Refraction:
            return {{&f.Text34, "15"}, {&f.Text33, "1010"}, {&f.Text36, "10"}, {&f.Text37, "0"}};
        case CalculatorPanel::Altitude:
            return {{&f.Text5, "40"},   {&f.Text4, "0"},  {&f.Text10, "70"}, {&f.Text9, "0"},
                    {&f.Text12, "100"}, {&f.Text11, "0"}, {&f.Text14, "20"}, {&f.Text13, "0"}};
        case CalculatorPanel::Sumner:
            return {{&f.Text21, "40"},  {&f.Text22, "0"}, {&f.Text19, "57"}, {&f.Text20, "30"},
                    {&f.Text17, "100"}, {&f.Text18, "0"}, {&f.Text15, "20"}, {&f.Text16, "0"}};
        case CalculatorPanel::CircleOfPosition:
            return {{&f.Text43, "0"},  {&f.Text44, "0"}, {&f.Text41, "0"}, {&f.Text42, "0"},
                    {&f.Text39, "0"},  {&f.Text40, "0"}, {&f.Text35, "0"}, {&f.Text38, "6"},
                    {&f.Text45, "60"}, {&f.Text46, "0"}};
    }
    // Reached only for a value outside the named enumerators, and gives an empty list, so nothing
    // is typed.
    return {};
}

}  // namespace uitest
