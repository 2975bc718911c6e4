/*
 * Turns the calculators' box texts into numbers, checks those texts, and formats results as text.
 * Every reading goes through fieldValue, so an angle and the check of its boxes read the same
 * numbers. The result formatters replace any non-finite value with kUndefinedText.
 */
#include "calculators/panel_text.h"

#include <cmath>

#include "ephemeris/ephemeris.h"
#include "platform/numtext.h"

namespace calculators {

double fieldValue(const std::string& text) {
    return platform::leadingNumber(text);
}

// Both boxes contribute their magnitude and only the option sets the sign; degrees "-5", minutes
// "30" with Negative gives -(5 + 0.5) = -5.5.
double angleValue(const AngleField& field) {
    const double value =
        std::fabs(fieldValue(field.Degrees)) + std::fabs(fieldValue(field.Minutes)) / 60;
    return field.Negative ? -value : value;
}

// Each box keeps its own sign: "-5" and "30" give -5 + 0.5 = -4.5, not -5.5.
double signedDegreesMinutes(const std::string& degrees, const std::string& minutes) {
    return fieldValue(degrees) + fieldValue(minutes) / 60;
}

// Minutes are range-checked by magnitude, matching angleValue, so a typed "-30" passes as 30.
platform::Problem angleTextProblem(std::string_view label, const AngleField& field) {
    const std::string name(label);
    return platform::firstProblem(
        {platform::numberProblem(name + " degrees", field.Degrees),
         platform::numberProblem(name + " minutes", field.Minutes),
         platform::minutesProblem(name + " minutes", std::fabs(fieldValue(field.Minutes)))});
}

platform::Problem signedAngleTextProblem(std::string_view label, const std::string& degrees,
                                         const std::string& minutes) {
    const std::string name(label);
    return platform::firstProblem(
        {platform::numberProblem(name + " degrees", degrees),
         platform::numberProblem(name + " minutes", minutes),
         platform::minutesProblem(name + " minutes", fieldValue(minutes))});
}

std::string resultText(const std::string& words, double value, int Places,
                       const std::string& after) {
    // A non-finite value drops the trailing words, so no unit follows kUndefinedText.
    if (!std::isfinite(value)) {
        return words + kUndefinedText;
    }
    return words + ephemeris::RoundedText(value, Places) + after;
}

namespace {

std::string shownDegMinText(const ephemeris::RoundedDegMin& r) {
    if (!r.Finite) {
        return kUndefinedText;
    }
    // Below one degree the minutes carry the sign.
    const double shownMin = r.Deg == 0 && r.Sign < 0 ? -r.Min : r.Min;
    return platform::generalText(r.Deg) + "° " + ephemeris::RoundedText(shownMin, 1) + "'";
}

}  // namespace

std::string degreesMinutesText(double X) {
    return shownDegMinText(ephemeris::RoundDegMin(X, 1));
}

std::string hourAngleDegreesMinutesText(double X) {
    return shownDegMinText(ephemeris::RoundHourAngle(X, 1));
}

// The magnitude is formatted from |X|, while the sign comes from rounding X itself, so a value
// that rounds to zero gets no minus sign.
std::string signedDegreesMinutesText(double X) {
    const std::string magnitude = degreesMinutesText(std::fabs(X));
    if (ephemeris::RoundDegMin(X, 1).Sign < 0 && magnitude != kUndefinedText) {
        return "-" + magnitude;
    }
    return magnitude;
}

}  // namespace calculators
