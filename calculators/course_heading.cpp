#include "calculators/course_heading.h"

#include <algorithm>
#include <cmath>

#include "calculators/panel_text.h"
#include "ephemeris/ephemeris.h"
#include "platform/numtext.h"

namespace calculators {

namespace {

using ephemeris::FloorTo1;
using ephemeris::RoundTo;
using platform::generalText;
using platform::Problem;

constexpr double kRad = 0.017453292519943278;  // 3.14159265358979 / 180
constexpr double kDeg = 57.29577951308238;     // 180 / 3.14159265358979

// The water track (speed V along H + L) plus the current (W towards C).
struct Track {
    double N = 0;  // knots north
    double E = 0;  // knots east
};

Track groundTrack(double H, double L, double V, double C, double W) {
    return {V * std::cos(H + L) + W * std::cos(C), V * std::sin(H + L) + W * std::sin(C)};
}

// Clockwise from north, 0 to 6.28318.
double courseOf(const Track& t) {
    double course = ephemeris::Atan2(t.E, t.N);
    if (course < 0) {
        course = course + kCourseTurn;
    }
    return course;
}

// A heading brought into 0 <= H < 360. One that rounds to north reads 360
// for a desired course of 360, 0 otherwise.
double shownHeading(double H, double desired) {
    H = std::fmod(H, 360);
    if (H < 0) {
        H = H + 360;
    }
    const double shown = RoundTo(H, 1);
    if (shown == 0 || shown == 360) {
        return desired == 360 ? 360 : 0;
    }
    return H;
}

// Leeway, speed through the water and the current, as both calculators
// read them: angles in radians, speeds in knots.
struct Drift {
    double L = 0;
    double V = 0;
    double C = 0;
    double W = 0;
};

Drift driftOf(const std::string& speed, const std::string& leeway, const std::string& direction,
              const std::string& currentSpeed) {
    return {fieldValue(leeway) * kRad, fieldValue(speed), fieldValue(direction) * kRad,
            fieldValue(currentSpeed)};
}

double speedOf(const Track& t) {
    return std::sqrt(t.E * t.E + t.N * t.N);
}

// The boxes both calculators read after their own direction box: texts
// first, then the speeds.
Problem driftTextProblem(const std::string& speed, const std::string& leeway,
                         const std::string& direction, const std::string& currentSpeed) {
    return platform::firstProblem({
        platform::numberProblem("Ship speed", speed),
        platform::numberProblem("Leeway angle", leeway),
        platform::numberProblem("Direction of current", direction),
        platform::numberProblem("Speed of current", currentSpeed),
    });
}

Problem driftRangeProblem(const std::string& speed, const std::string& currentSpeed) {
    return platform::firstProblem({
        platform::nonNegativeProblem("Ship speed", fieldValue(speed)),
        platform::nonNegativeProblem("Speed of current", fieldValue(currentSpeed)),
    });
}

}  // namespace

CourseResult trueCourse(const CourseInput& input) {
    CourseResult out;
    out.Refused = platform::firstProblem({
        platform::numberProblem("Heading", input.Heading),
        driftTextProblem(input.Speed, input.Leeway, input.CurrentDirection, input.CurrentSpeed),
        driftRangeProblem(input.Speed, input.CurrentSpeed),
    });
    if (out.Refused) {
        return out;
    }
    const double H = fieldValue(input.Heading) * kRad;
    const Drift d = driftOf(input.Speed, input.Leeway, input.CurrentDirection, input.CurrentSpeed);

    const Track t = groundTrack(H, d.L, d.V, d.C, d.W);
    const double course = courseOf(t) * kDeg;
    const double speed = speedOf(t);

    out.CourseLine = resultText("True course = ", course, 1, " deg from true N");
    out.SpeedLine = resultText("Speed over ground = ", speed, 1, " knots");
    // The main window reads these back: half a tenth added, then cut.
    const double courseForLeg = FloorTo1(course + 0.05);
    const double speedForLeg = FloorTo1(speed + 0.05);
    if (allFinite({courseForLeg, speedForLeg})) {
        out.CourseText = generalText(courseForLeg);
        out.SpeedText = generalText(speedForLeg);
    }
    return out;
}

HeadingResult headingToSteer(const HeadingInput& input) {
    HeadingResult out;
    const double desired = fieldValue(input.DesiredCourse);
    out.Refused = platform::firstProblem({
        platform::numberProblem("Desired True Course", input.DesiredCourse),
        driftTextProblem(input.Speed, input.Leeway, input.CurrentDirection, input.CurrentSpeed),
        platform::directionProblem("Desired True Course", desired),
        driftRangeProblem(input.Speed, input.CurrentSpeed),
    });
    if (out.Refused) {
        return out;
    }
    const double D = desired * kRad;
    const Drift d = driftOf(input.Speed, input.Leeway, input.CurrentDirection, input.CurrentSpeed);

    // Across the course the water track must cancel the current,
    // V sin(H + L - D) = -W sin(C - D), and leave a speed along it. A boat
    // as fast as a current setting against the course only stems it: what
    // is left along the course is then 0 but for rounding.
    const double across = d.W * std::sin(d.C - D);
    const double along = std::sqrt(d.V * d.V - across * across) + d.W * std::cos(d.C - D);
    if (std::fabs(across) > d.V || !(along > 1e-9 * std::max(d.V, d.W))) {
        out.HeadingLine = kCourseUnreachableText;
        return out;
    }
    // Of the two water tracks that cancel it, the one ahead of the beam
    // makes the greater speed along the course. With no speed through the
    // water the current alone carries the boat: the heading is the course.
    const double H = d.V > 0 ? D + std::asin(-across / d.V) - d.L : D;
    const Track t = groundTrack(H, d.L, d.V, d.C, d.W);
    // A course made good that misses the desired one (a ground track beyond
    // a double) is no heading.
    const double miss = desired - courseOf(t) * kDeg;
    if (!(std::fabs(miss - 360 * std::floor((miss + 180) / 360)) <= 0.1)) {
        out.HeadingLine = kHeadingNotFoundText;
        return out;
    }
    out.HeadingLine =
        resultText("Heading course = ", shownHeading(H * kDeg, desired), 1, " deg from true N");
    out.SpeedLine = resultText("Speed over ground = ", speedOf(t), 1, " knots");
    return out;
}

}  // namespace calculators
