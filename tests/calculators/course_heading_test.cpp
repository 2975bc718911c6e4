// The course and heading calculator against the worked values of its
// description (each case names its source).
#include "calculators/course_heading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/numtext.h"

namespace {

using calculators::CourseInput;
using calculators::HeadingInput;

// 1.7 x 10^308: a number as a whole text; twice its part along 45 degrees is
// beyond a double.
const std::string kLong = "17" + std::string(307, '0');

std::string courseLine(const std::string& course) {
    return "True course = " + course + " deg from true N";
}
std::string headingLine(const std::string& heading) {
    return "Heading course = " + heading + " deg from true N";
}
std::string speedLine(const std::string& speed) {
    return "Speed over ground = " + speed + " knots";
}

// "360.0" as the read-back text writes it: "360"; "6.2" stays.
std::string wholeWithoutTenth(const std::string& shown) {
    const std::size_t n = shown.size();
    return n > 2 && shown.compare(n - 2, 2, ".0") == 0 ? shown.substr(0, n - 2) : shown;
}

TEST(CourseCalculator, WorkedCourses) {
    struct Case {
        CourseInput in;  // heading, speed, leeway, current direction, current speed
        std::string course, speed;
    };
    // Worked values of the course calculator.
    const Case cases[] = {
        {{"0", "0", "0", "0", "0"}, "0.0", "0.0"},
        {{"90", "6", "5", "180", "1"}, "104.3", "6.2"},
        {{"0", "6", "-10", "0", "0"}, "350.0", "6.0"},
        {{"350", "6", "20", "0", "0"}, "10.0", "6.0"},
        {{"180", "6", "0", "0", "0"}, "180.0", "6.0"},
        {{"359.99", "6", "0", "0", "0"}, "360.0", "6.0"},
        // The heading the heading calculator finds for course 10 over ground.
        {{"16.5", "6", "0", "350", "2"}, "10.0", "7.8"},
        {{"", "", "", "", ""}, "0.0", "0.0"},
        // 359.96 rounds to the tenth: 360.
        {{"359.96", "6", "0", "0", "0"}, "360.0", "6.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.Heading + " " + c.in.Speed + " " + c.in.Leeway);
        const calculators::CourseResult r = calculators::trueCourse(c.in);
        EXPECT_EQ(r.CourseLine, courseLine(c.course));
        EXPECT_EQ(r.SpeedLine, speedLine(c.speed));
        // The texts the main window reads back drop a tenth that is 0.
        EXPECT_EQ(r.CourseText.value_or("none"), wholeWithoutTenth(c.course));
        EXPECT_EQ(r.SpeedText.value_or("none"), wholeWithoutTenth(c.speed));
    }
}

TEST(CourseCalculator, OverflowingSpeedsGiveNoCourse) {
    const calculators::CourseResult r = calculators::trueCourse({"45", kLong, "0", "45", kLong});
    EXPECT_EQ(r.CourseLine, "True course = undefined for these inputs");
    EXPECT_EQ(r.SpeedLine, "Speed over ground = undefined for these inputs");
    EXPECT_FALSE(r.CourseText);
    EXPECT_FALSE(r.SpeedText);
}

TEST(HeadingCalculator, WorkedHeadings) {
    struct Case {
        HeadingInput in;  // desired course, speed, leeway, current direction, current speed
        std::string heading, speed;
    };
    // Worked values of the heading calculator.
    const Case cases[] = {
        {{"104.3", "6", "5", "180", "1"}, "90.0", "6.2"},
        // Reached through the longer arc, one full turn away.
        {{"355", "6", "10", "0", "0"}, "345.0", "6.0"},
        {{"355", "6", "-10", "0", "0"}, "5.0", "6.0"},
        {{"5", "6", "-10", "0", "0"}, "15.0", "6.0"},
        {{"5", "6", "10", "0", "0"}, "355.0", "6.0"},
        {{"360", "6", "0", "0", "0"}, "360.0", "6.0"},
        {{"0", "6", "0", "0", "0"}, "0.0", "6.0"},
        {{"10", "6", "0", "350", "2"}, "16.5", "7.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.DesiredCourse + " " + c.in.Leeway + " " + c.in.CurrentDirection);
        const calculators::HeadingResult r = calculators::headingToSteer(c.in);
        EXPECT_EQ(r.HeadingLine, headingLine(c.heading));
        EXPECT_EQ(r.SpeedLine, speedLine(c.speed));
    }
}

TEST(HeadingCalculator, DesiredCourseOutsideOneTurnIsRefused) {
    for (const std::string& desired : {std::string("360.1"), std::string("-1"),
                                       std::string("1000000000"), std::string("-720"), kLong}) {
        SCOPED_TRACE(desired);
        const calculators::HeadingResult r =
            calculators::headingToSteer({desired, "6", "0", "0", "0"});
        ASSERT_TRUE(r.Refused);
        EXPECT_EQ(*r.Refused, "Desired True Course must be 0 to 360 degrees");
        EXPECT_EQ(r.HeadingLine, "");
        EXPECT_EQ(r.SpeedLine, "");
    }
    EXPECT_FALSE(calculators::headingToSteer({"360", "6", "0", "0", "0"}).Refused);
    EXPECT_FALSE(calculators::headingToSteer({"0", "6", "0", "0", "0"}).Refused);
}

TEST(CourseAndHeading, BoxesThatAreNotNumbersOrOutOfRangeAreRefused) {
    const std::string number = " must be a number (use a point for decimals)";
    struct Case {
        std::vector<std::string> boxes;  // heading or desired course, speed, leeway,
                                         // current direction, current speed
        std::string course;              // the course calculator's refusal, "" none
        std::string heading;             // the heading calculator's refusal
    };
    const Case cases[] = {
        {{"90", "6", "5", "180", "1"}, "", ""},
        // Heading, leeway and the current's direction take any value.
        {{"-725", "6", "-400", "1000", "1"}, "", "Desired True Course must be 0 to 360 degrees"},
        {{"90", "-6", "5", "180", "1"},
         "Ship speed must not be negative",
         "Ship speed must not be negative"},
        {{"90", "6", "5", "180", "-0.1"},
         "Speed of current must not be negative",
         "Speed of current must not be negative"},
        {{"abc", "6", "5", "180", "1"}, "Heading" + number, "Desired True Course" + number},
        {{"90", "2,75", "5", "180", "1"}, "Ship speed" + number, "Ship speed" + number},
        {{"90", "6", "1.2.3", "180", "1"}, "Leeway angle" + number, "Leeway angle" + number},
        {{"90", "6", "5", "12abc", "1"},
         "Direction of current" + number,
         "Direction of current" + number},
        {{"90", "6", "5", "180", "1e3"}, "Speed of current" + number, "Speed of current" + number},
        // A box that is no number comes before a range.
        {{"400", "-6", "5", "180", "x"}, "Speed of current" + number, "Speed of current" + number},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes[0] + " " + c.boxes[1] + " " + c.boxes[2] + " " + c.boxes[3] + " " +
                     c.boxes[4]);
        const calculators::CourseResult course =
            calculators::trueCourse({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4]});
        EXPECT_EQ(course.Refused.value_or(""), c.course);
        if (course.Refused) {
            EXPECT_EQ(course.CourseLine, "");
            EXPECT_FALSE(course.CourseText);
        }
        const calculators::HeadingResult heading = calculators::headingToSteer(
            {c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4]});
        EXPECT_EQ(heading.Refused.value_or(""), c.heading);
    }
}

TEST(HeadingCalculator, CoursesNoHeadingCanMakeGood) {
    // Desired D, speed V, leeway, current towards C at W knots. Unreachable
    // when the current across the course, W sin(C - D), is more than V, or
    // when what is left along it, sqrt(V^2 - across^2) + W cos(C - D), is not
    // above 0.
    struct Case {
        const char* what;
        HeadingInput in;
    };
    const Case cases[] = {
        // across 3 sin(90) = 3 > 2.
        {"current across stronger than the ship", {"0", "2", "0", "90", "3"}},
        {"the same from the other side", {"180", "2", "5", "90", "3"}},
        // across 0, along 2 - 3 = -1.
        {"current head-on, stronger", {"90", "2", "0", "270", "3"}},
        // across 1.5 <= 2, along 1.32 - 2.60 < 0.
        {"against the current at an angle", {"150", "2", "0", "0", "3"}},
        // along exactly 0.
        {"current head-on, as fast", {"90", "2", "0", "270", "2"}},
        // As fast as a current setting against the course at an angle, the
        // boat only stems it: along sqrt(1 - sin^2 100) + cos 100 is 0 but
        // for rounding.
        {"current against at an angle, as fast", {"0", "1", "0", "100", "1"}},
        // Nothing moves: nothing is made good.
        {"no speed and no current", {"0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const calculators::HeadingResult r = calculators::headingToSteer(c.in);
        EXPECT_FALSE(r.Refused);
        EXPECT_EQ(r.HeadingLine, calculators::kCourseUnreachableText);
        EXPECT_EQ(r.SpeedLine, "");
    }
}

// The heading that makes good desired course D at speed V through the water
// with leeway L and a current towards C at W knots, worked in the test from
// the triangle of velocities: the speed over ground G along D is the one
// for which G u(D) - W u(C) is a water speed of V, the larger root of
// G^2 - 2 G W cos(C - D) + W^2 - V^2 = 0; the water track is the direction
// of that vector and the heading the water track less the leeway. None
// when the roots are not real or G is not above 0.
struct WorkedHeading {
    bool reachable = false;
    double heading = 0;  // degrees, 0 to 360
    double speed = 0;    // knots over ground
    double slower = 0;   // the other root: above 0 when two headings make D good
};

WorkedHeading workedHeading(double D, double V, double L, double C, double W) {
    const double r = std::acos(-1.0) / 180;
    const double b = W * std::cos((C - D) * r);
    const double root = b * b - (W * W - V * V);
    WorkedHeading w;
    if (root < 0 || !(b + std::sqrt(root) > 0)) {
        return w;
    }
    w.reachable = true;
    w.speed = b + std::sqrt(root);
    w.slower = b - std::sqrt(root);
    if (V == 0) {
        w.heading = D;
        return w;
    }
    const double east = w.speed * std::sin(D * r) - W * std::sin(C * r);
    const double north = w.speed * std::cos(D * r) - W * std::cos(C * r);
    w.heading = std::fmod(std::atan2(east, north) / r - L + 720, 360);
    return w;
}

// Degrees between two directions, measured round the circle.
double roundTheCircle(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360);
    return std::min(d, 360 - d);
}

// The number after the fixed words of a result line.
double shownNumber(const std::string& line, const std::string& words) {
    if (line.compare(0, words.size(), words) != 0) {
        return std::nan("");
    }
    return std::stod(line.substr(words.size()));
}

// The heading shown is within 0.05 degree of the worked one, round the
// circle, and a heading that rounds to north reads 360.0 only for a desired
// course of 360; the speed within 0.05 knot.
void expectWorkedHeading(const HeadingInput& in) {
    const WorkedHeading w =
        workedHeading(std::stod(in.DesiredCourse), std::stod(in.Speed), std::stod(in.Leeway),
                      std::stod(in.CurrentDirection), std::stod(in.CurrentSpeed));
    ASSERT_TRUE(w.reachable);
    const calculators::HeadingResult r = calculators::headingToSteer(in);
    const double heading = shownNumber(r.HeadingLine, "Heading course = ");
    EXPECT_LE(roundTheCircle(heading, w.heading), 0.05 + 1e-9) << r.HeadingLine;
    EXPECT_GE(heading, 0) << r.HeadingLine;
    if (heading == 360) {
        EXPECT_EQ(in.DesiredCourse, "360");
    }
    if (roundTheCircle(w.heading, 0) < 0.05) {
        EXPECT_EQ(heading, in.DesiredCourse == "360" ? 360 : 0) << r.HeadingLine;
    }
    EXPECT_NEAR(shownNumber(r.SpeedLine, "Speed over ground = "), w.speed, 0.05 + 1e-9)
        << r.SpeedLine;
}

TEST(HeadingCalculator, HeadingsAgainstTheTriangleOfVelocities) {
    struct Case {
        const char* what;
        HeadingInput in;  // desired course, speed, leeway, current direction, current speed
        const char* heading = nullptr;  // the line's figures where worked by hand
        const char* speed = nullptr;
    };
    const Case cases[] = {
        // Current astern along the course: the leeway alone is steered off.
        {"north, leeway -10, current astern", {"0", "6", "-10", "0", "3"}, "10.0", "9.0"},
        // sin(H) = -4.5 sin(330) / 6 = 0.375.
        {"north, current across from the east", {"0", "6", "0", "330", "4.5"}, "22.0", "9.5"},
        // sin(H - 10 - 359) = -3 sin(-329) / 6: H = 354.08.
        {"359, leeway -10, current across", {"359", "6", "-10", "30", "3"}, "354.1", "8.4"},
        {"north, leeway 10, current ahead", {"0", "6", "10", "180", "4.5"}, "350.0", "1.5"},
        {"360, leeway -10, current ahead", {"360", "6", "-10", "180", "3"}, "10.0", "3.0"},
        {"359.5, leeway 10, current from the west", {"359.5", "6", "10", "90", "4.5"}},
        {"0.5, leeway -10, current from the east", {"0.5", "6", "-10", "270", "4.5"}},
        {"5, current towards 300", {"5", "6", "0", "300", "4.5"}},
        {"355, leeway 10, current towards 60", {"355", "6", "10", "60", "4.5"}},
        // A heading that rounds to north: 360 for a desired 360, else 0.
        {"360, current astern", {"360", "6", "0", "0", "3"}, "360.0", "9.0"},
        {"359.97, no current", {"359.97", "6", "0", "0", "0"}, "0.0", "6.0"},
        // Current stronger than the boat, towards 0 at 3 with 2 through
        // the water, desired 30: sin(H - 30) = 0.75, H = 78.6 along at
        // 3 cos 30 + sqrt(4 - 2.25) = 3.92; heading 161.4 makes good 30 too,
        // at 1.28 knots.
        {"current stronger, two headings", {"30", "2", "0", "0", "3"}, "78.6", "3.9"},
        {"current stronger, two headings, near north", {"350", "2", "0", "0", "3"}},
        // Current across at half the boat's speed: sin(H - 90) = 0.5, over
        // ground 6 cos 30 = 5.2.
        {"current across at 3", {"90", "6", "0", "0", "3"}, "120.0", "5.2"},
        // No speed through the water, the current along the course: the
        // course, at the current's speed, whatever the leeway.
        {"no speed, current along", {"45", "0", "5", "45", "3"}, "45.0", "3.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectWorkedHeading(c.in);
        const calculators::HeadingResult r = calculators::headingToSteer(c.in);
        if (c.heading) {
            EXPECT_EQ(r.HeadingLine, headingLine(c.heading));
            EXPECT_EQ(r.SpeedLine, speedLine(c.speed));
        }
    }
    // The two-heading rows: the slower heading makes the course good too,
    // and the faster one is shown.
    for (const double desired : {30.0, 350.0}) {
        EXPECT_GT(workedHeading(desired, 2, 0, 0, 3).slower, 0) << desired;
    }
}

TEST(HeadingCalculator, EveryCourseAtSixKnotsAgainstTheTriangleOfVelocities) {
    // Every half degree of desired course, leeway -10, 0 and 10, currents
    // of 1, 2, 3 and 4.5 knots towards every 30 degrees: all weaker than
    // the boat, so every course is made good.
    for (int half = 0; half <= 720; ++half) {
        const std::string desired = platform::generalText(half / 2.0);
        for (const char* leeway : {"-10", "0", "10"}) {
            for (const char* current : {"1", "2", "3", "4.5"}) {
                for (int towards = 0; towards < 360; towards += 30) {
                    const HeadingInput in{desired, "6", leeway, std::to_string(towards), current};
                    SCOPED_TRACE(desired + " " + leeway + " " + current + " " +
                                 std::to_string(towards));
                    expectWorkedHeading(in);
                    if (::testing::Test::HasFailure()) {
                        return;
                    }
                }
            }
        }
    }
}

TEST(HeadingCalculator, HeadingThatMissesTheCourseIsNoHeading) {
    // Speed and current of 1.7 x 10^308 along 109: heading 109 would make
    // it good, but the ground track at it is beyond a double and gives no
    // course made good.
    const calculators::HeadingResult r =
        calculators::headingToSteer({"109", kLong, "0", "109", kLong});
    EXPECT_FALSE(r.Refused);
    EXPECT_EQ(r.HeadingLine, calculators::kHeadingNotFoundText);
    EXPECT_EQ(r.SpeedLine, "");
}

}  // namespace
