// The calculators window through its real controls: the first layout, the
// panel selectors, each panel's calculation once through its fields and
// button, closing and showing again, the land-horizon entry from the sight
// entry window and the launchers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "calculators/calculator_panels.h"
#include "calculators/calculators_window.h"
#include "calculators/course_calculator_window.h"
#include "calculators/protractor_window.h"
#include "calculators/single_shot_window.h"
#include "platform/numtext.h"
#include "reduction/sight_entry_window.h"
#include "tests/calculators/sphere_geometry.h"
#include "tests/ui/fakes.h"
#include "tests/ui/ui_test_support.h"
#include "tests/ui/window_inputs.h"

namespace {

using calculators::Form10;
using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::OptionButton;
using platform::ui::TextBox;

// Each test gets its own fixture, so a fresh fake environment and a fresh App; no window, typed
// text or log line carries over from one test to the next.
class CalculatorsWindowTest : public ::testing::Test {
  protected:
    // Every test reaches the calculators window through the App, so the window it checks is the
    // same object that existingWindow<Form10>() reports.
    Form10& form() { return app.form10(); }

    // The panels that would show on screen, in the window's creation order.
    std::vector<const Frame*> shownPanels() {
        // isVisibleTo asks whether the panel would show once the client area does, so the answer
        // depends on the panel's own hidden state and not on whether the window is on screen. The
        // list follows panels() order, and tests compare it with a one-element vector to check
        // both which panel shows and that no other does.
        std::vector<const Frame*> shown;
        for (const Frame* panel : form().panels()) {
            if (panel->widget()->isVisibleTo(form().clientArea())) {
                shown.push_back(panel);
            }
        }
        return shown;
    }

    // The panel drawn over all others: the last of them in stacking order.
    const QWidget* topPanel() {
        // Qt keeps a widget's children in stacking order, with a raised widget moved to the end,
        // so the last panel met while walking children() is the one drawn on top. Children that
        // are not panels are passed over, and nullptr comes back when no panel is a child of the
        // client area.
        const QWidget* top = nullptr;
        for (const QObject* child : form().clientArea()->children()) {
            for (const Frame* panel : form().panels()) {
                if (child == panel->widget()) {
                    top = panel->widget();
                }
            }
        }
        return top;
    }

    // What a refused calculation leaves in the log: a beep and the "Warning!".
    static std::vector<std::string> warned(const std::string& message) {
        // The fake records the beep first and the message box second. A refusal that shows the
        // message without a beep, or that beeps twice, fails the comparison.
        return {"beep", "message Warning!: " + message};
    }

    // Declared before app, so it is constructed first: members are built in declaration order, and
    // app's initializer reads env.services().
    uitest::FakeEnvironment env;
    app::App app{env.services()};
};

TEST_F(CalculatorsWindowTest, FirstShownWithTheDeadReckoningPanel) {
    Form10& f = form();
    EXPECT_EQ(f.caption(), "NAV Calculators");
    EXPECT_FALSE(f.isVisible());
    // The window exists but stays hidden until the main window's calculators menu entry is
    // clicked.
    app.form1().menuCalc.click();
    EXPECT_TRUE(f.isVisible());

    // At first only the dead-reckoning panel shows, and with it the course calculator's launcher,
    // which sits on that panel.
    EXPECT_EQ(shownPanels(), std::vector<const Frame*>{&f.Frame1});
    EXPECT_TRUE(f.Command6.widget()->isVisibleTo(f.clientArea()));

    // The panels are listed in reverse creation order. All seven share Frame1's top-left corner,
    // so the selectors switch panels by showing one and hiding the rest rather than by moving
    // them.
    const std::vector<std::pair<Frame*, std::string>> panels = {
        {&f.Frame18, "2 known landmarks and measured angle between (Circle of Position)"},
        {&f.Frame17, "Altitude Correction, Refraction"},
        {&f.Frame12, "Great Arc Distance bewteen two locations"},
        {&f.Frame10, "Dip and Distance to Horizon (to edge of sea, or edge of nearby land)"},
        {&f.Frame8, "Calculated Longitude for Sumner Line"},
        {&f.Frame4, "Calculated Altitude and Azimuth"},
        {&f.Frame1, "Plane Sailing Dead Reckoning"},
    };
    for (const auto& [panel, caption] : panels) {
        EXPECT_EQ(panel->caption(), caption);
        // All at one place.
        EXPECT_EQ(panel->left(), f.Frame1.left());
        EXPECT_EQ(panel->top(), f.Frame1.top());
    }

    // Covers the selectors, the launchers, the close button and each panel's calculate button, by
    // caption. The double space in the first caption is part of the expected text.
    const std::vector<std::pair<CommandButton*, std::string>> buttons = {
        {&f.Command4, "Plane Sailing Estimated Position  DR"},
        {&f.Command5, "Calculated Altitude"},
        {&f.Command7, "Calculated Longitude Sumner Line"},
        {&f.Command9, "Dip, horizon distance"},
        {&f.Command11, "Great arc distance"},
        {&f.Command14, "Single COP coastal"},
        {&f.Command18, "3-arm Protractor"},
        {&f.Command13, "Simplified Sight Reduction"},
        {&f.Command15, "Atmospheric Refraction"},
        {&f.Command8, "CLOSE FORM"},
        {&f.Command6, "Heading/ Course Calculator"},
        {&f.Command1, "Calculate Estimated Position"},
        {&f.Command10, "Calculate Distance to, and Dip of Horizon"},
        {&f.Command12, "Calculate the Distance"},
        {&f.Command16, "Calculate Refraction Correction"},
        {&f.Command2, "Calculate Altitude Hc"},
        {&f.Command3, "Calculate Longitude"},
        {&f.Command17, "Calculate center point away from 1st point"},
    };
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->caption(), caption);
    }
    // Both bands share one colour, given as red 128, green 128, blue 255.
    EXPECT_EQ(f.bandTop.backColor(), platform::ui::rgb(128, 128, 255));
    EXPECT_EQ(f.bandRight.backColor(), platform::ui::rgb(128, 128, 255));

    // Defaults of the fields.
    const std::vector<std::pair<TextBox*, std::string>> fields = {
        {&f.Text8, "0"},   {&f.Text2, "0"},     {&f.Text1, "0"}, {&f.Text3, "0"},  {&f.Text113, ""},
        {&f.Text6, ""},    {&f.Text114, ""},    {&f.Text7, ""},  {&f.Text24, "2"}, {&f.Text23, ""},
        {&f.Text34, "15"}, {&f.Text33, "1010"}, {&f.Text36, ""}, {&f.Text37, ""},  {&f.Text26, ""},
        {&f.Text31, ""},   {&f.Text5, ""},      {&f.Text13, ""}, {&f.Text21, ""},  {&f.Text16, ""},
        {&f.Text43, ""},   {&f.Text38, ""},     {&f.Text45, ""}, {&f.Text46, ""},
    };
    // Text24 is the eye height (2), Text34 the air temperature (15) and Text33 the barometric
    // pressure (1010), as the refusal tests below name them. Every other field starts at 0 or
    // empty.
    for (const auto& [box, text] : fields) {
        EXPECT_EQ(box->text(), text);
    }
    // The stream operator adds the option's caption to a failure, naming which default is not
    // selected.
    for (OptionButton* selected :
         {&f.Option1, &f.Option3, &f.Option14, &f.Option19, &f.Option17, &f.Option22, &f.Option6,
          &f.Option8, &f.Option9, &f.Option15, &f.Option12, &f.Option29, &f.Option28, &f.Option26,
          &f.Option23}) {
        EXPECT_TRUE(selected->value()) << selected->caption();
    }
    // Every result label starts blank, so a non-empty caption later in a test can only come from a
    // calculation.
    for (Label* result :
         {&f.Label4, &f.Label5, &f.Label8, &f.Label55, &f.Label42, &f.Label44, &f.Label47,
          &f.Label63, &f.Label65, &f.Label24, &f.Label69, &f.Label25, &f.Label40, &f.Label76}) {
        EXPECT_EQ(result->caption(), "");
    }
}

TEST_F(CalculatorsWindowTest, EachSelectorShowsItsPanelAlone) {
    Form10& f = form();
    // showModeless makes the window visible directly, without going through the menu.
    f.showModeless();
    const std::vector<std::pair<CommandButton*, Frame*>> selectors = {
        {&f.Command5, &f.Frame4},   {&f.Command7, &f.Frame8},   {&f.Command9, &f.Frame10},
        {&f.Command11, &f.Frame12}, {&f.Command14, &f.Frame18}, {&f.Command15, &f.Frame17},
        {&f.Command4, &f.Frame1},
    };
    // Set through setText before any selector is pressed, so the check after the loop shows that
    // switching panels leaves typed fields alone.
    f.Text8.setText("45");
    // Command4 comes last, so the loop ends with the dead-reckoning panel shown, which the
    // Command6 checks after it need.
    for (const auto& [button, panel] : selectors) {
        SCOPED_TRACE(button->caption());
        uitest::userClick(*button);
        EXPECT_EQ(shownPanels(), std::vector<const Frame*>{panel});
        // Besides showing its panel, a selector must leave it last in the stacking order, so it is
        // drawn above the others that share its place.
        EXPECT_EQ(topPanel(), panel->widget());
        // Pressing it again changes nothing that can be seen.
        uitest::userClick(*button);
        EXPECT_EQ(shownPanels(), std::vector<const Frame*>{panel});
    }
    // Only the dead-reckoning panel holds the course calculator's button.
    EXPECT_TRUE(f.Command6.widget()->isVisibleTo(f.clientArea()));
    uitest::userClick(f.Command5);
    EXPECT_FALSE(f.Command6.widget()->isVisibleTo(f.clientArea()));
    EXPECT_EQ(f.Text8.text(), "45");
    // No selector press may beep or open a message box.
    EXPECT_TRUE(env.log.empty());
}

TEST_F(CalculatorsWindowTest, DeadReckoningThroughTheFields) {
    Form10& f = form();
    f.showModeless();
    // Course 45, speed 10 knots, 3 h 30 min: 10 × 3.5 = 35 n.mi. run, hence the distance line
    // below.
    uitest::userType(f.Text8, "45");
    uitest::userType(f.Text2, "10");
    uitest::userType(f.Text113, "40");
    uitest::userType(f.Text6, "0");
    uitest::userType(f.Text114, "70");
    uitest::userType(f.Text7, "0");
    uitest::userType(f.Text1, "3");
    uitest::userType(f.Text3, "30");
    // Latitude gains 35 × cos 45 = 24.75', so 40° 24.75' N. The departure of 24.75 n.mi. at a
    // mid-latitude near 40.2° (cos ≈ 0.764) is about 32.4' of longitude, taken off 70° W for a
    // course with an easterly part, giving 69° 27.6' W.
    uitest::userClick(f.Command1);
    // Worked example of the dead-reckoning panel, whole minutes rounded:
    // 40° 24.75' N, 69° 27.60' W.
    EXPECT_EQ(f.Label4.caption(), "Estimated Latitude N 40° 25'");
    EXPECT_EQ(f.Label5.caption(), "Estimated Longitude W 69° 28'");
    EXPECT_EQ(f.Label8.caption(), "Distance traveled, nmiles: 35.0");

    // The options give the signs: South and East.
    uitest::userClick(f.Option2);
    uitest::userClick(f.Option4);
    // Due south (180) from 40° S moves 35' further from the equator, to 40° 35' S. With no
    // east-west component the longitude stays at 70° E.
    uitest::userType(f.Text8, "180");
    uitest::userClick(f.Command1);
    EXPECT_EQ(f.Label4.caption(), "Estimated Latitude S 40° 35'");
    EXPECT_EQ(f.Label5.caption(), "Estimated Longitude E 70° 0'");
    // Typing takes the results away until the button is pressed again.
    uitest::userType(f.Text2, "20");
    // The label is checked blank right after the edit, before any press, so the clearing comes
    // from typing itself. The press then doubles the run: 20 × 3.5 = 70 n.mi.
    EXPECT_EQ(f.Label8.caption(), "");
    uitest::userClick(f.Command1);
    EXPECT_EQ(f.Label8.caption(), "Distance traveled, nmiles: 70.0");
}

TEST_F(CalculatorsWindowTest, DeadReckoningWithNoRunShowsTheFixAsTyped) {
    Form10& f = form();
    f.showModeless();
    // 38 + 10/60 is held a hair below 38° 10', 29 + 50/60 below 29° 50'.
    uitest::userType(f.Text113, "38");
    uitest::userType(f.Text6, "10");
    uitest::userType(f.Text114, "29");
    uitest::userType(f.Text7, "50");
    // Speed and both time boxes keep their 0 defaults, so the run is 0 n.mi. and the last position
    // comes back as entered. The expected 10' and 50' need the minutes rounded, since cutting a
    // value held just below the whole minute would read 9' and 49'.
    uitest::userClick(f.Command1);
    EXPECT_EQ(f.Label4.caption(), "Estimated Latitude N 38° 10'");
    EXPECT_EQ(f.Label5.caption(), "Estimated Longitude W 29° 50'");
    EXPECT_EQ(f.Label8.caption(), "Distance traveled, nmiles: 0.0");
    // Nothing here is out of range, so a zero run raises no message either.
    EXPECT_TRUE(env.log.empty());
}

TEST_F(CalculatorsWindowTest, HorizonLandLinesOnlyWithANearerLandHorizon) {
    Form10& f = form();
    f.showModeless();
    uitest::userClick(f.Command9);
    // Worked values of the horizon panel: eye 2 m, land 1 n.mi.
    uitest::userType(f.Text23, "1");
    // Land at 1 n.mi. lies inside the 3.0 n.mi. sea horizon, the case in which the two land lines
    // are written.
    uitest::userClick(f.Command10);
    EXPECT_EQ(f.Label55.caption(), "Distance to sea horizon, nmiles: 3.0");
    EXPECT_EQ(f.Label42.caption(), "Dip of horizon, arcminutes: 4.1");
    EXPECT_EQ(f.Label44.caption(),
              "Compensate for land horizon by subtracting 1.6' from the measured sextant altitude");
    EXPECT_EQ(f.Label47.caption(),
              "In the Sight Data Form, normal dip is accounted for internally, so you have to "
              "trick the data");

    // Pressed again, the same lines.
    uitest::userClick(f.Command10);
    EXPECT_EQ(f.Label44.caption(),
              "Compensate for land horizon by subtracting 1.6' from the measured sextant altitude");

    // The sea horizon alone: the edits took the land lines away, and no
    // land horizon writes them again.
    uitest::userType(f.Text23, "");
    // Eye height 10 m with the land box empty. The two sea-horizon distances keep about the ratio
    // √(10/2) ≈ 2.236: 3.0 × 2.236 ≈ 6.7.
    uitest::userType(f.Text24, "10");
    uitest::userClick(f.Command10);
    EXPECT_EQ(f.Label55.caption(), "Distance to sea horizon, nmiles: 6.7");
    EXPECT_EQ(f.Label42.caption(), "Dip of horizon, arcminutes: 5.6");
    EXPECT_EQ(f.Label44.caption(), "");
    EXPECT_EQ(f.Label47.caption(), "");
}

TEST_F(CalculatorsWindowTest, GreatCircleAndRefractionThroughTheFields) {
    Form10& f = form();
    f.showModeless();
    uitest::userClick(f.Command11);
    // Worked example of the great-circle panel (West is preselected).
    uitest::userType(f.Text26, "40");
    // Degrees only, with every minutes box left empty: from 40° N 70° W to 50° N 5° W. The statute
    // figure is the nautical one times about 1.1508: 2732.0 × 1.1508 ≈ 3143.9.
    uitest::userType(f.Text28, "70");
    uitest::userType(f.Text30, "50");
    uitest::userType(f.Text32, "5");
    uitest::userClick(f.Command12);
    EXPECT_EQ(f.Label63.caption(), "2732.0 nautical miles       3143.9 statute miles");

    uitest::userClick(f.Command15);
    // The refraction panel uses its preset 15 °C and 1010, with apparent altitude 10° 0'.
    uitest::userType(f.Text36, "10");
    uitest::userType(f.Text37, "0");
    uitest::userClick(f.Command16);
    // Worked value of the refraction panel, -5.3043' rounded to 0.01'.
    EXPECT_EQ(f.Label65.caption(), " Refraction correction = -5.30' arc minutes");
    // Both ends of the 0 to 90 altitude range are accepted. The correction is largest at 0° and
    // vanishes at 90°, and neither raises a message.
    uitest::userType(f.Text36, "0");
    uitest::userClick(f.Command16);
    EXPECT_EQ(f.Label65.caption(), " Refraction correction = -33.92' arc minutes");
    uitest::userType(f.Text36, "90");
    uitest::userClick(f.Command16);
    EXPECT_EQ(f.Label65.caption(), " Refraction correction = 0.00' arc minutes");
    EXPECT_TRUE(env.log.empty());
}

TEST_F(CalculatorsWindowTest, RefractionOutsideBennettsRangeIsRefused) {
    Form10& f = form();
    f.showModeless();
    uitest::userClick(f.Command15);
    struct Case {
        const char* T;
        const char* deg;
        const char* min;
        const char* message;
    };
    // Each row gives temperature, degrees, minutes and the expected message. With -4° -24' the
    // minutes rule is the one named, and -273 itself is refused because the bound is exclusive.
    const Case cases[] = {
        {"15", "-5", "0", "Apparent Altitude must be 0 to 90 degrees"},
        {"15", "95", "0", "Apparent Altitude must be 0 to 90 degrees"},
        {"15", "-4", "-24", "Apparent Altitude minutes must be 0 to below 60"},
        {"-273", "10", "0", "Air Temperature must be above -273 °C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A valid run first puts a result in the label, so the refusal below is seen to clear it
        // rather than find it blank.
        uitest::userType(f.Text34, "15");
        uitest::userType(f.Text36, "10");
        uitest::userType(f.Text37, "0");
        uitest::userClick(f.Command16);
        ASSERT_NE(f.Label65.caption(), "");
        uitest::userType(f.Text34, c.T);
        uitest::userType(f.Text36, c.deg);
        uitest::userType(f.Text37, c.min);
        // The fake message box is told which text to expect before the click that should show it.
        env.messages.expect(c.message);
        uitest::userClick(f.Command16);
        EXPECT_EQ(env.log, warned(c.message));
        EXPECT_EQ(f.Label65.caption(), "");
        env.log.clear();
    }
}

TEST_F(CalculatorsWindowTest, DipRefusesANegativeEyeHeightOrDistance) {
    Form10& f = form();
    f.showModeless();
    uitest::userClick(f.Command9);
    uitest::userType(f.Text23, "1");
    uitest::userClick(f.Command10);
    ASSERT_NE(f.Label44.caption(), "");
    for (const auto& [box, message] :
         {std::pair<TextBox*, const char*>{&f.Text24, "Eye height must not be negative"},
          std::pair<TextBox*, const char*>{&f.Text23, "Distance to land must not be negative"}}) {
        SCOPED_TRACE(message);
        // Both boxes are reset to valid values on each pass, so only the box under test holds -5
        // and the other box cannot raise the message instead.
        uitest::userType(f.Text24, "2");
        uitest::userType(f.Text23, "1");
        uitest::userType(*box, "-5");
        env.messages.expect(message);
        uitest::userClick(f.Command10);
        EXPECT_EQ(env.log, warned(message));
        // No line of the panel stays, the land lines among them.
        for (const Label* result : {&f.Label55, &f.Label42, &f.Label44, &f.Label47}) {
            EXPECT_EQ(result->caption(), "");
        }
        env.log.clear();
    }
    // An empty eye height still reads 0 (0.01 m).
    uitest::userType(f.Text24, "");
    uitest::userType(f.Text23, "");
    // With the land box empty, only the sea line is checked: 0.2 n.mi. for the 0.01 m eye height.
    uitest::userClick(f.Command10);
    EXPECT_EQ(f.Label55.caption(), "Distance to sea horizon, nmiles: 0.2");
    EXPECT_TRUE(env.log.empty());
}

TEST_F(CalculatorsWindowTest, SumnerSaysWhenTheAltitudeIsNeverReached) {
    Form10& f = form();
    f.showModeless();
    uitest::userClick(f.Command7);
    // An observed 57° 30' from 40° N with GHA 100 and dec 20 N is reachable, so both longitudes
    // are written and the refusal below has results to clear.
    uitest::userType(f.Text21, "40");
    uitest::userType(f.Text19, "57");
    uitest::userType(f.Text20, "30");
    uitest::userType(f.Text17, "100");
    uitest::userType(f.Text15, "20");
    uitest::userClick(f.Command3);
    ASSERT_NE(f.Label25.caption(), "");
    // From 40 N a body of dec 20 N culminates at 70°.
    uitest::userType(f.Text19, "80");
    // 80° is above the 70° maximum (90 − 40 + 20), so no longitude exists. The message is the
    // shared constant, and both lines are emptied.
    uitest::userType(f.Text20, "0");
    env.messages.expect(calculators::kSumnerUnreachableText);
    uitest::userClick(f.Command3);
    EXPECT_EQ(env.log, warned(calculators::kSumnerUnreachableText));
    EXPECT_EQ(f.Label25.caption(), "");
    EXPECT_EQ(f.Label40.caption(), "");
    env.log.clear();
    // At the culmination itself one longitude, the body's meridian.
    uitest::userType(f.Text19, "70");
    uitest::userClick(f.Command3);
    // An altitude equal to the maximum puts LHA at 0 on both sides, so both lines read the GHA
    // itself, W 100° 0.0'.
    EXPECT_EQ(f.Label25.caption(), "LON west side = W 100° 0.0'");
    EXPECT_EQ(f.Label40.caption(), "LON east side = W 100° 0.0'");
    EXPECT_TRUE(env.log.empty());
}

TEST_F(CalculatorsWindowTest, AltitudeSumnerAndCircleThroughTheFields) {
    Form10& f = form();
    f.showModeless();
    // Worked examples of the altitude and Sumner panels.
    uitest::userClick(f.Command5);
    // With lat 40° N, lon 70° W, GHA 100° and dec 20° N, LHA = 100 − 70 = 30°. Then sin Hc = sin
    // 40 sin 20 + cos 40 cos 20 cos 30 ≈ 0.2198 + 0.6234 = 0.8432, so Hc ≈ 57.5°. An LHA under 180
    // puts the body west, hence an azimuth past 180.
    uitest::userType(f.Text5, "40");
    uitest::userType(f.Text4, "0");
    uitest::userType(f.Text10, "70");
    uitest::userType(f.Text12, "100");
    uitest::userType(f.Text14, "20");
    uitest::userClick(f.Command2);
    EXPECT_EQ(f.Label24.caption(), "Hc = 57° 29.1'");
    EXPECT_EQ(f.Label69.caption(), "Azimuth = 240.9° ");

    uitest::userClick(f.Command7);
    // The Sumner panel runs it the other way: 57° 30' is within 1' of the Hc above, so the two
    // longitudes fall about 30° either side of GHA 100. Both 129° 58.7' − 100° and 100° − 70° 1.3'
    // come to 29° 58.7'.
    uitest::userType(f.Text21, "40");
    uitest::userType(f.Text19, "57");
    uitest::userType(f.Text20, "30");
    uitest::userType(f.Text17, "100");
    uitest::userType(f.Text15, "20");
    uitest::userClick(f.Command3);
    EXPECT_EQ(f.Label25.caption(), "LON west side = W 129° 58.7'");
    EXPECT_EQ(f.Label40.caption(), "LON east side = W 70° 1.3'");

    // Worked example of the circle-of-position panel, landmark #2 6' east.
    uitest::userClick(f.Command14);
    uitest::userClick(f.Option27);
    uitest::userClick(f.Option24);
    // With the latitude and other longitude boxes empty, both landmarks sit on the equator 6'
    // apart, a 6 n.mi. chord. At 60° the radius is 6 / (2 sin 60) ≈ 3.46. The centre lies on the
    // bisector, 3.00 from each end and 3.46 × cos 60 ≈ 1.73 off the chord.
    uitest::userType(f.Text38, "6");
    uitest::userType(f.Text45, "60");
    uitest::userClick(f.Command17);
    EXPECT_EQ(f.Label76.caption(), "Center of arc is 3.00 nm East ,  1.73 nm South from 1st point");
    // With the preselected West options the mirror image.
    uitest::userClick(f.Option28);
    uitest::userClick(f.Option23);
    uitest::userClick(f.Command17);
    EXPECT_EQ(f.Label76.caption(), "Center of arc is 3.00 nm West ,  1.73 nm North from 1st point");
}

TEST_F(CalculatorsWindowTest, LatitudeBeyondNinetyIsRefusedByItsField) {
    // Each panel that takes a latitude, first computed with ordinary fields,
    // then with one latitude beyond 90: a "Warning!" with a beep names the
    // field, and none of the panel's results stays.
    Form10& f = form();
    f.showModeless();
    struct Case {
        const char* name;
        CommandButton* selector;
        std::vector<std::pair<TextBox*, const char*>> ordinary;
        std::pair<TextBox*, const char*> refused;
        CommandButton* calculate;
        std::vector<Label*> results;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"dead reckoning",
         &f.Command4,
         {{&f.Text8, "45"}, {&f.Text2, "10"}, {&f.Text113, "40"}, {&f.Text1, "3"}},
         {&f.Text113, "90.5"},
         &f.Command1,
         {&f.Label4, &f.Label5, &f.Label8},
         "Last Fix Latitude must be between 0 and 90 degrees"},
        {"altitude",
         &f.Command5,
         {{&f.Text5, "40"}, {&f.Text10, "70"}, {&f.Text12, "100"}, {&f.Text14, "20"}},
         {&f.Text5, "95"},
         &f.Command2,
         {&f.Label24, &f.Label69},
         "Assumed Latitude must be between 0 and 90 degrees"},
        {"Sumner line",
         &f.Command7,
         {{&f.Text21, "40"}, {&f.Text19, "57"}, {&f.Text17, "100"}, {&f.Text15, "20"}},
         {&f.Text21, "91"},
         &f.Command3,
         {&f.Label25, &f.Label40},
         "Assumed Latitude must be between 0 and 90 degrees"},
        {"great circle",
         &f.Command11,
         {{&f.Text26, "40"}, {&f.Text28, "70"}, {&f.Text30, "50"}, {&f.Text32, "5"}},
         {&f.Text30, "90.5"},
         &f.Command12,
         {&f.Label63},
         "Latitude #2 must be between 0 and 90 degrees"},
        {"circle of position",
         &f.Command14,
         {{&f.Text38, "6"}, {&f.Text45, "60"}},
         {&f.Text43, "100"},
         &f.Command17,
         {&f.Label76},
         "Latitude #1 must be between 0 and 90 degrees"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a different panel, so the boxes one case types do not reach the next
        // case's calculation.
        uitest::userClick(*c.selector);
        for (const auto& [box, text] : c.ordinary) {
            uitest::userType(*box, text);
        }
        // The ordinary inputs must compute and stay silent. Otherwise the refusal below could not
        // be told apart from an earlier failure.
        uitest::userClick(*c.calculate);
        for (const Label* result : c.results) {
            EXPECT_NE(result->caption(), "");
        }
        ASSERT_TRUE(env.log.empty());

        // Only one box changes and every other input stays as the ordinary run left it, so the
        // message can come from this latitude alone.
        uitest::userType(*c.refused.first, c.refused.second);
        env.messages.expect(c.message);
        uitest::userClick(*c.calculate);
        EXPECT_EQ(env.log, warned(c.message));
        for (const Label* result : c.results) {
            EXPECT_EQ(result->caption(), "");
        }
        env.log.clear();
    }
}

TEST_F(CalculatorsWindowTest, EveryBoxThatIsNotANumberIsRefusedByName) {
    // Each panel computed with ordinary fields, then each of its boxes in
    // turn holding a text that is no number as a whole: a "Warning!" with a
    // beep names the box, and none of the panel's results stays.
    Form10& f = form();
    f.showModeless();
    struct Panel {
        const char* name;
        CommandButton* selector;
        uitest::TypedBoxes ordinary;
        CommandButton* calculate;
        std::vector<Label*> results;
        std::vector<std::pair<TextBox*, const char*>> boxes;  // with the label named
    };
    const std::vector<Panel> panels = {
        {"dead reckoning",
         &f.Command4,
         uitest::calculatorPanelInputs(f, uitest::CalculatorPanel::DeadReckoning),
         &f.Command1,
         {&f.Label4, &f.Label5, &f.Label8},
         {{&f.Text8, "True Course"},
          {&f.Text2, "Speed over ground"},
          {&f.Text113, "Last Fix Latitude degrees"},
          {&f.Text6, "Last Fix Latitude minutes"},
          {&f.Text114, "Last Fix Longitude degrees"},
          {&f.Text7, "Last Fix Longitude minutes"},
          {&f.Text1, "Time interval hours"},
          {&f.Text3, "Time interval minutes"}}},
        {"horizon",
         &f.Command9,
         uitest::calculatorPanelInputs(f, uitest::CalculatorPanel::Horizon),
         &f.Command10,
         {&f.Label55, &f.Label42, &f.Label44, &f.Label47},
         {{&f.Text24, "Eye height"}, {&f.Text23, "Distance to land"}}},
        {"great circle",
         &f.Command11,
         uitest::calculatorPanelInputs(f, uitest::CalculatorPanel::GreatCircle),
         &f.Command12,
         {&f.Label63},
         {{&f.Text26, "Latitude #1 degrees"},
          {&f.Text25, "Latitude #1 minutes"},
          {&f.Text28, "Longitude #1 degrees"},
          {&f.Text27, "Longitude #1 minutes"},
          {&f.Text30, "Latitude #2 degrees"},
          {&f.Text29, "Latitude #2 minutes"},
          {&f.Text32, "Longitude #2 degrees"},
          {&f.Text31, "Longitude #2 minutes"}}},
        {"refraction",
         &f.Command15,
         uitest::calculatorPanelInputs(f, uitest::CalculatorPanel::Refraction),
         &f.Command16,
         {&f.Label65},
         {{&f.Text34, "Air Temperature"},
          {&f.Text33, "Barometric pressure"},
          {&f.Text36, "Apparent Altitude degrees"},
          {&f.Text37, "Apparent Altitude minutes"}}},
        {"altitude",
         &f.Command5,
         uitest::calculatorPanelInputs(f, uitest::CalculatorPanel::Altitude),
         &f.Command2,
         {&f.Label24, &f.Label69},
         {{&f.Text5, "Assumed Latitude degrees"},
          {&f.Text4, "Assumed Latitude minutes"},
          {&f.Text10, "Assumed Longitude degrees"},
          {&f.Text9, "Assumed Longitude minutes"},
          {&f.Text12, "GHA degrees"},
          {&f.Text11, "GHA minutes"},
          {&f.Text14, "DEC degrees"},
          {&f.Text13, "DEC minutes"}}},
        {"Sumner line",
         &f.Command7,
         uitest::calculatorPanelInputs(f, uitest::CalculatorPanel::Sumner),
         &f.Command3,
         {&f.Label25, &f.Label40},
         {{&f.Text21, "Assumed Latitude degrees"},
          {&f.Text22, "Assumed Latitude minutes"},
          {&f.Text19, "Observed Altitude degrees"},
          {&f.Text20, "Observed Altitude minutes"},
          {&f.Text17, "GHA degrees"},
          {&f.Text18, "GHA minutes"},
          {&f.Text15, "DEC degrees"},
          {&f.Text16, "DEC minutes"}}},
        {"circle of position",
         &f.Command14,
         uitest::calculatorPanelInputs(f, uitest::CalculatorPanel::CircleOfPosition),
         &f.Command17,
         {&f.Label76},
         {{&f.Text43, "Latitude #1 degrees"},
          {&f.Text44, "Latitude #1 minutes"},
          {&f.Text41, "Longitude #1 degrees"},
          {&f.Text42, "Longitude #1 minutes"},
          {&f.Text39, "Latitude #2 degrees"},
          {&f.Text40, "Latitude #2 minutes"},
          {&f.Text35, "Longitude #2 degrees"},
          {&f.Text38, "Longitude #2 minutes"},
          {&f.Text45, "Measured Angle degrees"},
          {&f.Text46, "Measured Angle minutes"}}},
    };
    // Five kinds of non-number: letters, a decimal comma, two points, digits with trailing
    // letters, and exponent notation. Each must be refused as a whole, not read up to its first
    // bad character.
    const char* const badTexts[] = {"abc", "2,75", "1.2.3", "12abc", "1e3"};
    int bad = 0;
    for (const Panel& panel : panels) {
        uitest::userClick(*panel.selector);
        for (const auto& [box, label] : panel.boxes) {
            SCOPED_TRACE(label);
            // The ordinary inputs are typed again before every box, and the assertions then
            // require the panel to compute silently before the next bad text goes in.
            for (const auto& [ordinaryBox, text] : panel.ordinary) {
                uitest::userType(*ordinaryBox, text);
            }
            uitest::userClick(*panel.calculate);
            for (const Label* result : panel.results) {
                ASSERT_NE(result->caption(), "");
            }
            ASSERT_TRUE(env.log.empty());

            // The counter runs across all panels, so the 48 boxes take the five texts in turn and
            // each text lands in boxes of several panels.
            const char* text = badTexts[bad++ % 5];
            uitest::userType(*box, text);
            const std::string message =
                std::string(label) + " must be a number (use a point for decimals)";
            env.messages.expect(message);
            uitest::userClick(*panel.calculate);
            EXPECT_EQ(env.log, warned(message)) << text;
            for (const Label* result : panel.results) {
                EXPECT_EQ(result->caption(), "");
            }
            env.log.clear();
        }
    }
}

TEST_F(CalculatorsWindowTest, RangesAreRefusedByName) {
    // One value out of its range in each panel; the bounds themselves pass.
    Form10& f = form();
    f.showModeless();
    struct Case {
        CommandButton* selector;
        std::vector<std::pair<TextBox*, const char*>> typed;
        CommandButton* calculate;
        std::vector<Label*> results;
        const char* message;  // nullptr: computed
    };
    // Cases run in order on shared boxes, so each row names only the boxes it changes. With
    // minutes 75 and longitude 200 together, the minutes are named. The next row sets the minutes
    // to 0, so the kept 200 is refused. DEC 90 with 1 minute is 90° 1', past the bound.
    const std::vector<Case> cases = {
        {&f.Command4,
         {{&f.Text8, "360"}, {&f.Text2, "0"}, {&f.Text113, "90"}, {&f.Text114, "180"}},
         &f.Command1,
         {&f.Label4},
         nullptr},
        {&f.Command4,
         {{&f.Text8, "361"}},
         &f.Command1,
         {&f.Label4},
         "True Course must be 0 to 360 degrees"},
        {&f.Command4,
         {{&f.Text8, "45"}, {&f.Text2, "-1"}},
         &f.Command1,
         {&f.Label4},
         "Speed over ground must not be negative"},
        {&f.Command4,
         {{&f.Text2, "10"}, {&f.Text114, "200"}, {&f.Text7, "75"}},
         &f.Command1,
         {&f.Label4},
         "Last Fix Longitude minutes must be 0 to below 60"},
        {&f.Command4,
         {{&f.Text7, "0"}},
         &f.Command1,
         {&f.Label4},
         "Last Fix Longitude must be between 0 and 180 degrees"},
        {&f.Command5,
         {{&f.Text5, "40"}, {&f.Text10, "70"}, {&f.Text12, "360.5"}, {&f.Text14, "20"}},
         &f.Command2,
         {&f.Label24, &f.Label69},
         "GHA must be 0 to 360 degrees"},
        {&f.Command5,
         {{&f.Text12, "100"}, {&f.Text14, "90"}, {&f.Text13, "1"}},
         &f.Command2,
         {&f.Label24, &f.Label69},
         "DEC must be 0 to 90 degrees"},
        {&f.Command7,
         {{&f.Text21, "40"}, {&f.Text19, "91"}, {&f.Text17, "100"}, {&f.Text15, "20"}},
         &f.Command3,
         {&f.Label25, &f.Label40},
         "Observed Altitude must be 0 to 90 degrees"},
        {&f.Command14,
         {{&f.Text38, "6"}, {&f.Text45, "0"}, {&f.Text46, ""}},
         &f.Command17,
         {&f.Label76},
         "Measured Angle must be above 0 and below 180 degrees"},
        {&f.Command14,
         {{&f.Text45, "180"}},
         &f.Command17,
         {&f.Label76},
         "Measured Angle must be above 0 and below 180 degrees"},
        {&f.Command14,
         {{&f.Text45, "200"}},
         &f.Command17,
         {&f.Label76},
         "Measured Angle must be above 0 and below 180 degrees"},
        // A typed sign is ignored: -10 is 10 degrees.
        {&f.Command14, {{&f.Text45, "-10"}}, &f.Command17, {&f.Label76}, nullptr},
        {&f.Command14,
         {{&f.Text45, "60"}, {&f.Text38, "0"}},
         &f.Command17,
         {&f.Label76},
         calculators::kLandmarksAtOnePositionText},
    };
    // The measured-angle bounds are exclusive: 0 and 180 are refused as well as 200. The last row
    // sets longitude #2 minutes back to 0 and expects the one-position message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "computed");
        uitest::userClick(*c.selector);
        for (const auto& [box, text] : c.typed) {
            uitest::userType(*box, text);
        }
        // Results are preset to a marker: a computed case must overwrite it and a refused case
        // must clear it, so a panel that left its labels alone fails either way.
        for (Label* result : c.results) {
            result->setCaption("from before");
        }
        if (!c.message) {
            uitest::userClick(*c.calculate);
            EXPECT_TRUE(env.log.empty());
            for (const Label* result : c.results) {
                EXPECT_NE(result->caption(), "from before");
                EXPECT_NE(result->caption(), "");
            }
            continue;
        }
        env.messages.expect(c.message);
        uitest::userClick(*c.calculate);
        EXPECT_EQ(env.log, warned(c.message));
        for (const Label* result : c.results) {
            EXPECT_EQ(result->caption(), "");
        }
        env.log.clear();
    }
}

TEST_F(CalculatorsWindowTest, AltitudeFiguresReadRoundedNotCut) {
    // A sight reduced like the book's: from 31 N with dec 73° 3.8' N at LHA
    // 70° 19.0', Hc is 35° 13.571' and Zn 340.380 (cosine formula below); cut,
    // they read 35° 13.5' and 340.3.
    const double rad = std::acos(-1.0L) / 180;
    // This is the reference computation, independent of the window: the cosine formula for hc and
    // its azimuth z, with degrees turned to radians by the arccos of -1 over 180.
    const double lat = 31 * rad;
    const double dec = (73 + 3.8 / 60) * rad;
    // LHA = GHA 120° 19' − 50° W = 70° 19'.
    const double lha = (70 + 19.0 / 60) * rad;
    const double hc =
        std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha));
    const double z =
        std::acos((std::sin(dec) - std::sin(lat) * std::sin(hc)) / (std::cos(lat) * std::cos(hc)));
    const double hcMinutes = (hc / rad - 35) * 60;
    // LHA under 180 puts the body west of the meridian, so Zn is 360 − Z: Z ≈ 19.62°, Zn ≈ 340.38.
    const double zn = 360 - z / rad;
    // These asserts pin the reference values, so a failure below lies in the window's figures, not
    // in this arithmetic.
    ASSERT_NEAR(hcMinutes, 13.571, 0.0005);
    ASSERT_NEAR(zn, 340.380, 0.0005);

    Form10& f = form();
    f.showModeless();
    uitest::userClick(f.Command5);
    uitest::userType(f.Text5, "31");
    uitest::userType(f.Text10, "50");  // West
    uitest::userType(f.Text12, "120");
    uitest::userType(f.Text11, "19");
    uitest::userType(f.Text14, "73");
    uitest::userType(f.Text13, "3.8");
    uitest::userClick(f.Command2);
    // Rounded to 0.1: 13.571' gives 13.6' and 340.380 gives 340.4.
    EXPECT_EQ(f.Label24.caption(), "Hc = 35° 13.6'");
    EXPECT_EQ(f.Label69.caption(), "Azimuth = 340.4° ");
}

TEST_F(CalculatorsWindowTest, DeadReckoningPastAPoleIsNoPosition) {
    Form10& f = form();
    f.showModeless();
    // From 89 deg N due north at 10 knots: 1 h reaches 89 deg 10' N.
    uitest::userType(f.Text8, "0");
    uitest::userType(f.Text2, "10");
    uitest::userType(f.Text113, "89");
    uitest::userType(f.Text1, "1");
    // 10 kn for 1 h due north is 10' of latitude.
    uitest::userClick(f.Command1);
    EXPECT_EQ(f.Label4.caption(), "Estimated Latitude N 89° 10'");
    // 7 h would be 90 deg 10' N; southward from 89 S likewise.
    uitest::userType(f.Text1, "7");
    uitest::userClick(f.Command1);
    EXPECT_EQ(f.Label4.caption(),
              "Past a pole: check True Course, Speed over ground and Time interval");
    EXPECT_EQ(f.Label5.caption(), "");
    EXPECT_EQ(f.Label8.caption(), "");
    // Option2 is South. With 7 h still typed, 70' southward from 89° S also passes the pole.
    uitest::userClick(f.Option2);
    uitest::userType(f.Text8, "180");
    uitest::userClick(f.Command1);
    EXPECT_EQ(f.Label4.caption(),
              "Past a pole: check True Course, Speed over ground and Time interval");
    // Exactly to the pole: 6 h.
    uitest::userType(f.Text1, "6");
    // 60' from 89° S lands exactly on 90°, which is accepted as a position.
    uitest::userClick(f.Command1);
    EXPECT_EQ(f.Label4.caption(), "Estimated Latitude S 90° 0'");
    // No message box: the panel says it.
    EXPECT_TRUE(env.log.empty());
}

TEST_F(CalculatorsWindowTest, ClosingHidesAndKeepsEverything) {
    Form10& f = form();
    app.form1().menuCalc.click();
    uitest::userClick(f.Command11);
    uitest::userType(f.Text26, "40");
    uitest::userClick(f.Command12);
    const std::string result = f.Label63.caption();

    // Unary plus turns each captureless lambda into a plain function pointer, so both entries
    // share one type and fit one initializer list.
    for (auto close : {+[](Form10& w) { uitest::userClick(w.Command8); },
                       +[](Form10& w) { uitest::userCloseWindow(&w); }}) {
        // The close button and closing the window's frame must both only hide it. The App keeps
        // the same object, and the menu brings back the great-circle panel, the typed 40 and the
        // result as they were left.
        close(f);
        EXPECT_FALSE(f.isVisible());
        ASSERT_EQ(app.existingWindow<Form10>(), &f);
        app.form1().menuCalc.click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(shownPanels(), std::vector<const Frame*>{&f.Frame12});
        EXPECT_EQ(f.Text26.text(), "40");
        EXPECT_EQ(f.Label63.caption(), result);
    }
}

TEST_F(CalculatorsWindowTest, LandHorizonEntryLeavesTheDipPanelAlone) {
    reduction::Form5& entry = app.form5();
    entry.showModeless();
    EXPECT_TRUE(entry.Command3.enabled());
    EXPECT_EQ(entry.Command3.caption(), "Land horizon calculator");

    // Creates and shows the window on its first use.
    uitest::userClick(entry.Command3);
    ASSERT_NE(app.existingWindow<Form10>(), nullptr);
    Form10& f = form();
    EXPECT_TRUE(f.isVisible());
    // The entry window's button selects the dip panel, not the dead-reckoning panel shown by
    // default.
    EXPECT_EQ(shownPanels(), std::vector<const Frame*>{&f.Frame10});

    // From the great-circle and from the circle-of-position panel alike.
    for (CommandButton* selector : {&f.Command11, &f.Command14}) {
        uitest::userClick(*selector);
        // The window is closed before each press, so the button must both show it again and switch
        // away from the panel selected last.
        uitest::userClick(f.Command8);
        uitest::userClick(entry.Command3);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(shownPanels(), std::vector<const Frame*>{&f.Frame10});
        // Besides being the only panel shown, the dip panel must be raised above the others that
        // share its place.
        EXPECT_EQ(topPanel(), f.Frame10.widget());
    }
    EXPECT_TRUE(env.log.empty());
}

TEST_F(CalculatorsWindowTest, LaunchersShowTheirWindowsUnchanged) {
    Form10& f = form();
    f.showModeless();
    // Each launcher creates its window on first use, checked through existingWindow before the
    // window is touched.
    uitest::userClick(f.Command6);
    ASSERT_NE(app.existingWindow<calculators::Form9>(), nullptr);
    EXPECT_TRUE(app.form9().isVisible());
    uitest::userClick(f.Command13);
    ASSERT_NE(app.existingWindow<calculators::Form55>(), nullptr);
    EXPECT_TRUE(app.form55().isVisible());
    EXPECT_TRUE(f.Command18.enabled());
    uitest::userClick(f.Command18);
    ASSERT_NE(app.existingWindow<calculators::Form15>(), nullptr);
    EXPECT_TRUE(app.form15().isVisible());

    // Pressed again while open: the same windows with their fields.
    app.form9().Text1.setText("90");
    app.form55().Text5.setText("36");
    // Text typed into the open windows must survive the second presses, so the same windows are
    // shown again rather than rebuilt or reset.
    uitest::userClick(f.Command6);
    uitest::userClick(f.Command13);
    EXPECT_EQ(app.form9().Text1.text(), "90");
    EXPECT_EQ(app.form55().Text5.text(), "36");
    // The launchers leave the calculators window's own panel as it was: the dead-reckoning panel
    // is still the only one shown.
    EXPECT_EQ(shownPanels(), std::vector<const Frame*>{&f.Frame1});
    EXPECT_TRUE(env.log.empty());
}

// Every visible control of a window inside its client area, every button's
// caption within its width and every label's text within its height once
// wrapped; the window no larger than 800 x 600.
void expectNothingClipped(platform::ui::Form& window) {
    // Positions are checked against the client area, so the frame and title bar take no part.
    QWidget* client = window.clientArea();
    EXPECT_LE(window.width(), 800);
    EXPECT_LE(window.height(), 600);
    // findChildren searches recursively, so controls inside panels and group boxes are checked
    // too. Controls hidden with an unselected panel are skipped.
    for (QWidget* w : client->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(client)) {
            continue;
        }
        // mapTo gives the control's top-left corner in client coordinates. With its size, that is
        // the rectangle that must lie wholly inside.
        const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
        EXPECT_TRUE(client->rect().contains(r)) << w->metaObject()->className();
        if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
            const int needed = button->sizeHint().width();
            // Buttons outside a group box get 8 px of slack below their size hint. Buttons inside
            // one must fit their full hint.
            const int spare = qobject_cast<const QGroupBox*>(button->parentWidget()) ? 0 : 8;
            EXPECT_LE(needed - spare, button->width()) << button->text().toStdString();
        } else if (const auto* label = qobject_cast<QLabel*>(w)) {
            // Only word-wrapped, non-empty labels are measured. heightForWidth gives the height
            // the wrapped text needs at the label's own width, and it may exceed the label by 2
            // px.
            if (!label->text().isEmpty() && label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height() + 2)
                    << label->text().toStdString();
            }
        }
    }
}

TEST_F(CalculatorsWindowTest, EveryTextFitsWithinEightHundredBySixHundred) {
    Form10& f = form();
    // The window is shown first. The captions below are then set by hand to the longest text each
    // panel writes, so the layout check covers the widest results rather than whatever a
    // calculation happens to give.
    f.showModeless();
    // The longest results each panel writes.
    f.Label4.setCaption("Estimated Latitude S 89° 59'");
    f.Label44.setCaption(
        "Compensate for land horizon by subtracting 88.8' from the measured sextant altitude");
    f.Label63.setCaption("10800.0 nautical miles       12428.4 statute miles");
    f.Label65.setCaption(" Refraction correction = undefined for these inputs");
    f.Label25.setCaption("LON west side = W 179° 59.9'");
    f.Label40.setCaption("LON east side = W 179° 59.9'");
    f.Label76.setCaption("Center of arc is 9999.99 nm West ,  9999.99 nm South from 1st point");
    // Each panel is selected in turn because the check skips controls hidden with the others.
    for (CommandButton* selector : {&f.Command4, &f.Command5, &f.Command7, &f.Command9,
                                    &f.Command11, &f.Command14, &f.Command15}) {
        SCOPED_TRACE(selector->caption());
        uitest::userClick(*selector);
        expectNothingClipped(f);
    }
    calculators::Form9& course = app.form9();
    course.showModeless();
    expectNothingClipped(course);
    calculators::Form55& single = app.form55();
    single.showModeless();
    // Form55 is checked with its own longest offset line in place.
    single.Label5.setCaption("Offset Distance = 5400 nautical miles Towards");
    expectNothingClipped(single);
}

// A boat at 45° N 10° W with two landmarks 4 n.mi. off on 150 and 210: the
// boat faces south, so the one on 150 is on its left. Entered as the labels
// say, left first, the circle of the panel runs through the boat.
TEST_F(CalculatorsWindowTest, CircleOfPositionWithTheLandmarksAsTheLabelsSay) {
    using spheretest::LatLon;
    Form10& f = form();
    f.showModeless();
    uitest::userClick(f.Command14);
    EXPECT_EQ(f.Label83.caption(), "Landmark #1: on the left as seen from the boat");
    EXPECT_EQ(f.Label84.caption(), "Landmark #2: on the right as seen from the boat");

    // West longitudes are negative, so 10° W is -10.
    const LatLon boat{45, -10};
    // Degrees and minutes to 0.01', as typed; the position they give.
    const auto typed = [](double angle) {
        // Whole degrees and minutes to two decimals, both taken from the magnitude. The sign is
        // left to the preselected options.
        const double a = std::fabs(angle);
        const double deg = std::floor(a);
        char minutes[16];
        std::snprintf(minutes, sizeof minutes, "%.2f", (a - deg) * 60);
        return std::make_pair(platform::generalText(deg), std::string(minutes));
    };
    const auto typedValue = [&typed](double angle) {
        const auto [deg, min] = typed(angle);
        // Rebuilding the value from the two typed strings, with the sign restored, gives what the
        // window reads, so the geometry below uses the rounded positions rather than the exact
        // ones.
        return std::copysign(std::stod(deg) + std::stod(min) / 60, angle);
    };
    const auto landmarkAt = [&](double bearing) {
        // A point 4 n.mi. from the boat on the given bearing, then rounded as typed.
        const LatLon p = spheretest::destination(boat, bearing, 4);
        return LatLon{typedValue(p.Lat), typedValue(p.Lon)};
    };
    const LatLon left = landmarkAt(150);
    const LatLon right = landmarkAt(210);
    const auto type = [&typed](TextBox& degrees, TextBox& minutes, double angle) {
        const auto [deg, min] = typed(angle);
        uitest::userType(degrees, deg);
        uitest::userType(minutes, min);
    };
    // North and West are preselected.
    type(f.Text43, f.Text44, left.Lat);
    type(f.Text41, f.Text42, left.Lon);
    type(f.Text39, f.Text40, right.Lat);
    type(f.Text35, f.Text38, right.Lon);
    // The angle the boat measures between them, about 60 degrees.
    const double angle = typedValue(spheretest::seenAngleDeg(boat, left, right));
    type(f.Text45, f.Text46, angle);
    // The bearings differ by 60°, so the measured angle is close to that. The 0.2° tolerance
    // covers the sphere and the typed rounding.
    ASSERT_NEAR(angle, 60, 0.2);
    uitest::userClick(f.Command17);
    EXPECT_TRUE(env.log.empty());

    double east = 0;
    double north = 0;
    char eastWord[8] = {};
    char northWord[8] = {};
    // %7s stops at seven characters, leaving room for the terminator in the eight-byte buffers,
    // and all four fields must be read.
    ASSERT_EQ(std::sscanf(f.Label76.caption().c_str(),
                          "Center of arc is %lf nm %7s ,  %lf nm %7s from 1st point", &east,
                          eastWord, &north, northWord),
              4)
        << f.Label76.caption();
    EXPECT_EQ(std::string(eastWord), "West");
    EXPECT_EQ(std::string(northWord), "North");
    // The landmarks lie symmetrically either side of due south, 2 × 4 sin 30 = 4 n.mi. apart, so
    // the centre is half that, 2.00 n.mi., west of the left landmark.
    EXPECT_NEAR(east, 2.00, 0.005);
    // The centre from landmark #1, its departure taken at the mean latitude.
    const double k = spheretest::kTrueRad;
    // One minute of latitude is one nautical mile. The departure is turned into longitude by
    // dividing by 60 cos of the mean latitude, and subtracting it moves the centre west, as the
    // label says.
    const double centreLat = left.Lat + north / 60;
    const LatLon centre{centreLat,
                        left.Lon - east / (60 * std::cos((left.Lat + centreLat) / 2 * k))};
    // The inscribed angle: radius = chord / (2 sin angle), 2.31 n.mi.
    const double radius = spheretest::haversineNm(left, right) / (2 * std::sin(angle * k));
    ASSERT_NEAR(radius, 2.31, 0.01);
    // On the circle within the 0.01 n.mi. the centre is shown to.
    EXPECT_NEAR(spheretest::haversineNm(boat, centre), radius, 0.01);
}

}  // namespace
