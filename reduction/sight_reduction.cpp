// Sight reduction: dead reckoning by plane sailing, altitude corrections,
// intercepts from the assumed position and the least-squares running fix.
#include "reduction/sight_reduction.h"

#include <cmath>
#include <optional>
#include <string>

#include "ephemeris/ephemeris.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "reduction/detailed_output.h"

namespace reduction {

namespace {

// Degrees to radians, for the standard trigonometric functions.
constexpr double k = ephemeris::kRadPerDeg;

using platform::generalText;
using platform::leadingNumber;

ReductionWarning warning(std::string_view text) {
    return ReductionWarning{std::string(text), std::string(kReductionWarningTitle)};
}

std::string sightText(int i, const char* what) {
    return "Sight " + std::to_string(i) + ": " + what;
}

using platform::allFinite;

// "1 deg 30.0 min  S": degrees and minutes unsigned, rounded to 0.1' with the
// carry; the letter carries the side.
std::string drText(double angle, const char* side) {
    const ephemeris::RoundedDegMin shown = ephemeris::RoundDegMin(angle, 1);
    return generalText(shown.Deg) + " deg " + ephemeris::RoundedText(shown.Min, 1) + " min  " +
           side;
}

// The whole degrees and minutes of a pre-filled angle: the minutes rounded up
// from .6 (Int(M + 0.4), cut toward minus infinity), 60 carried into the
// degrees.
void prefillDegMin(double D, double M, std::string& degrees, std::string& minutes) {
    // The sign of D is dropped, because the side is set by the options. Examples: M = 29.6 gives
    // floor(30.0) = 30, M = 29.5 gives 29, and M = 59.7 gives 60, which becomes 0 minutes and one
    // more degree.
    double wholeDegrees = std::fabs(D);
    double wholeMinutes = std::fabs(std::floor(M + 0.4));
    if (wholeMinutes >= 60) {
        wholeDegrees += 1;
        wholeMinutes -= 60;
    }
    degrees = generalText(wholeDegrees);
    minutes = generalText(wholeMinutes);
}

// The first value of sight i that is not a finite number, as a warning.
std::optional<ReductionWarning> sightWarning(int i, const SightWorking& s, double refraction) {
    // The checks follow the order of the computation, so the first value that fails names the
    // earliest step; everything computed from it later would fail too.
    if (!std::isfinite(s.UT)) {
        return warning(sightText(i,
                                 "the time of the sight cannot be used; check the watch time and "
                                 "the chronometer correction."));
    }
    if (!allFinite({s.Hs, s.Ha})) {
        return warning(sightText(i,
                                 "the apparent altitude cannot be corrected; check the sextant "
                                 "altitude, the index error, the horizon and the eye height."));
    }
    if (!std::isfinite(s.PA)) {
        return warning(sightText(i,
                                 "the parallax cannot be computed; check the horizontal "
                                 "parallax."));
    }
    if (!std::isfinite(refraction)) {
        return warning(sightText(i,
                                 "the refraction cannot be computed; check the air temperature, "
                                 "the pressure and the apparent altitude."));
    }
    if (!std::isfinite(s.SDc)) {
        return warning(sightText(i,
                                 "the semi-diameter correction cannot be computed; check the "
                                 "semi-diameter and the horizontal parallax."));
    }
    if (!std::isfinite(s.Ho)) {
        return warning(sightText(i,
                                 "the observed altitude cannot be computed; check the sextant "
                                 "altitude and its corrections."));
    }
    if (!allFinite({s.GHA, s.Dec, s.LHA, s.Hc, s.Zn, s.Intercept})) {
        return warning(sightText(i,
                                 "the altitude and azimuth from the assumed position cannot be "
                                 "computed; check the GHA, the declination and the assumed "
                                 "position."));
    }
    if (!std::isfinite(s.Run)) {
        return warning(sightText(i,
                                 "the run to the fix time cannot be computed; check the date of "
                                 "the sight, the fix times and the speed."));
    }
    return std::nullopt;
}

}  // namespace

// The negated test refuses a NaN as well as a longitude at or beyond kLongestWrappedLongitude.
// Examples: 190 gives -170, -200 gives 160, 540 gives 180, and 180 and -180 stay as they are.
std::optional<double> wrappedLongitude(double Lon) {
    if (!(std::fabs(Lon) < kLongestWrappedLongitude)) {
        return std::nullopt;
    }
    // Within one turn of the range the single step is exact.
    if (Lon > 180 && Lon <= 540) {
        return Lon - 360;
    }
    if (Lon < -180 && Lon >= -540) {
        return Lon + 360;
    }
    // Only values more than one turn out go to ephemeris::wrapLongitude.
    if (Lon > 540 || Lon < -540) {
        return ephemeris::wrapLongitude(Lon);
    }
    return Lon;
}

// Returns the first problem found, or nothing. The checks run in this order: missing fix times and
// last-fix degrees, every box as a number, the reduction-only boxes, the ranges, and last the
// calendar dates and clock times. LegUse::Reduction adds the eye height, plotting scale, Delta T,
// chronometer correction, air temperature and pressure, which other uses skip.
std::optional<ReductionWarning> checkLeg(const LegSettings& leg, const GeneralSettings& general,
                                         LegUse use) {
    using platform::Empty;
    using platform::numberProblem;
    // The first checks look for empty texts only: a blank passes and reads 0.
    if (leg.LastFixHour.empty() || leg.NewFixHour.empty()) {
        return warning(kNoFixTimeMessage);
    }
    if (leg.LastFixLatDegrees.empty() || leg.LastFixLonDegrees.empty()) {
        return warning(kNoLastFixMessage);
    }
    const bool reduction = use == LegUse::Reduction;
    // Turns a platform problem into a reduction warning under the common title.
    const auto found = [](const platform::Problem& problem) -> std::optional<ReductionWarning> {
        if (problem) {
            return warning(*problem);
        }
        return std::nullopt;
    };

    // Every box as the navigator typed it: a number as a whole text.
    if (const platform::Problem problem = platform::firstProblem({
            numberProblem("Course", leg.Course),
            numberProblem("Speed", leg.Speed),
            numberProblem("Last fix latitude degrees", leg.LastFixLatDegrees),
            numberProblem("Last fix latitude minutes", leg.LastFixLatMinutes),
            numberProblem("Last fix longitude degrees", leg.LastFixLonDegrees),
            numberProblem("Last fix longitude minutes", leg.LastFixLonMinutes),
            numberProblem("Last fix hour", leg.LastFixHour),
            numberProblem("Last fix minutes", leg.LastFixMinutes),
            numberProblem("Last fix day", leg.LastFixDay),
            numberProblem("Last fix month", leg.LastFixMonth),
            numberProblem("Last fix year", leg.LastFixYear),
            numberProblem("New fix hour", leg.NewFixHour),
            numberProblem("New fix minutes", leg.NewFixMinutes),
            numberProblem("New fix day", leg.NewFixDay),
            numberProblem("New fix month", leg.NewFixMonth),
            numberProblem("New fix year", leg.NewFixYear),
        })) {
        return found(problem);
    }
    if (reduction) {
        if (const platform::Problem problem = platform::firstProblem({
                numberProblem("Eye height", leg.EyeHeight, Empty::Refused),
                numberProblem("Plotting scale", leg.PlottingScale, Empty::Refused),
                numberProblem("Delta T", general.DeltaT, Empty::Refused),
                numberProblem("Chronometer correction", general.ChronometerCorrection),
                numberProblem("Air temperature", general.AirTemperature, Empty::Refused),
                numberProblem("Pressure", general.Pressure, Empty::Refused),
            })) {
            return found(problem);
        }
    }

    // The ranges. The last fix position is read without signs; only the
    // options count.
    const double latMinutes = std::fabs(leadingNumber(leg.LastFixLatMinutes));
    const double lonMinutes = std::fabs(leadingNumber(leg.LastFixLonMinutes));
    // The longitude is checked as degrees plus minutes, both unsigned: 179 degrees 75 minutes is
    // read as 180.25.
    if (const platform::Problem problem = platform::firstProblem({
            platform::directionProblem("Course", leadingNumber(leg.Course)),
            platform::nonNegativeProblem("Speed", leadingNumber(leg.Speed)),
            platform::minutesProblem("Last fix latitude minutes", latMinutes),
            platform::minutesProblem("Last fix longitude minutes", lonMinutes),
            platform::longitudeProblem(
                "Last fix longitude",
                std::fabs(leadingNumber(leg.LastFixLonDegrees)) + lonMinutes / 60),
        })) {
        return found(problem);
    }
    if (reduction) {
        if (const platform::Problem problem = platform::firstProblem({
                platform::nonNegativeProblem("Eye height", leadingNumber(leg.EyeHeight)),
                platform::nonNegativeProblem("Plotting scale", leadingNumber(leg.PlottingScale)),
                platform::deltaTProblem(leadingNumber(general.DeltaT)),
                platform::aboveProblem("Air temperature", leadingNumber(general.AirTemperature),
                                       -273, " °C"),
                platform::aboveProblem("Pressure", leadingNumber(general.Pressure), 0,
                                       " millibars"),
            })) {
            return found(problem);
        }
    }

    const double lastLat = std::fabs(leadingNumber(leg.LastFixLatDegrees)) + latMinutes / 60;
    // Month and year as whole texts (numbers by now, see above).
    const auto whole = [](const std::string& text) {
        // A year or month that cannot be read as a whole number becomes NaN before it reaches
        // dateProblem.
        return platform::parseWholeText(text).value_or(std::nan(""));
    };
    return found(platform::firstProblem({
        platform::latitudeProblem("Last fix latitude", lastLat),
        platform::dateProblem(whole(leg.LastFixYear), whole(leg.LastFixMonth),
                              leadingNumber(leg.LastFixDay),
                              {"Last fix year", "Last fix month", "Last fix day"}),
        platform::hourMinuteProblem(leadingNumber(leg.LastFixHour),
                                    leadingNumber(leg.LastFixMinutes),
                                    {"Last fix hour", "Last fix minutes"}),
        platform::dateProblem(whole(leg.NewFixYear), whole(leg.NewFixMonth),
                              leadingNumber(leg.NewFixDay),
                              {"New fix year", "New fix month", "New fix day"}),
        platform::hourMinuteProblem(leadingNumber(leg.NewFixHour), leadingNumber(leg.NewFixMinutes),
                                    {"New fix hour", "New fix minutes"}),
    }));
}

// Reads the leg's boxes as numbers. An eye height in feet becomes metres, so 10 ft gives 3.048 m.
// Each fix time becomes a Julian day from its date and its hour plus minutes/60, so 14:30 is 14.5;
// the T that JulianDay also returns is not kept.
LegValues legValues(const LegSettings& leg, bool Option2South, bool Option3West) {
    LegValues v;
    v.h = leadingNumber(leg.EyeHeight);
    if (leg.EyeHeightFeet) {
        v.h = v.h / 3.2808;
    }
    v.Crs = leadingNumber(leg.Course);
    v.V = leadingNumber(leg.Speed);

    // AngleEntry: the sign of a typed number is ignored, only the options count.
    v.LastLat = std::fabs(leadingNumber(leg.LastFixLatDegrees)) +
                std::fabs(leadingNumber(leg.LastFixLatMinutes)) / 60;
    // The side comes from the option: 41° 30' with Option2South becomes -41.5.
    if (Option2South) {
        v.LastLat = -v.LastLat;
    }
    v.LastLon = std::fabs(leadingNumber(leg.LastFixLonDegrees)) +
                std::fabs(leadingNumber(leg.LastFixLonMinutes)) / 60;
    if (Option3West) {
        v.LastLon = -v.LastLon;
    }

    // Month and year as whole texts (no value: not a number, as checkLeg says).
    const auto whole = [](const std::string& text) {
        return platform::parseWholeText(text).value_or(std::nan(""));
    };
    double T = 0;
    ephemeris::JulianDay(
        whole(leg.LastFixYear), whole(leg.LastFixMonth), leadingNumber(leg.LastFixDay),
        leadingNumber(leg.LastFixHour) + leadingNumber(leg.LastFixMinutes) / 60, v.JDLast, T);
    ephemeris::JulianDay(
        whole(leg.NewFixYear), whole(leg.NewFixMonth), leadingNumber(leg.NewFixDay),
        leadingNumber(leg.NewFixHour) + leadingNumber(leg.NewFixMinutes) / 60, v.JDNew, T);
    v.PlotScale = leadingNumber(leg.PlottingScale);
    return v;
}

// d is the speed times the hours between the two fixes, since the Julian days differ in days.
// Example: 6 knots over 0.5 day gives 72 n.mi.; on course 90 the latitude does not change and the
// longitude changes by 72 / (60 cos 60°) = 2.4 degrees at latitude 60. A new fix time before the
// last one runs the leg backward, and the longitude is left unwrapped here.
void deadReckoning(const LegValues& v, double& DrLat, double& DrLon) {
    // Plane sailing with the middle latitude.
    const double d = v.V * (v.JDNew - v.JDLast) * 24;
    const double dLat = d * std::cos(v.Crs * k) / 60;
    // Departure divided by 60 cos(middle latitude) gives degrees of longitude; at a middle
    // latitude of 90 the cosine is 0 and the result is not finite.
    const double dLon = d * std::sin(v.Crs * k) / (60 * std::cos((v.LastLat + dLat / 2) * k));
    DrLat = v.LastLat + dLat;
    DrLon = v.LastLon + dLon;
}

// Returns false when the longitude cannot be wrapped, or when the latitude is not finite or lies
// past a pole; DrLon is then 0.
bool deadReckonedPosition(const LegValues& v, double& DrLat, double& DrLon) {
    double lon = 0;
    deadReckoning(v, DrLat, lon);
    const std::optional<double> wrapped = wrappedLongitude(lon);
    DrLon = wrapped.value_or(0);
    return wrapped && std::isfinite(DrLat) && std::fabs(DrLat) <= 90;
}

// Checks the leg, reads it and dead-reckons, stopping with a warning at the first step that fails,
// so a warned start holds only what was reached. From the dead-reckoned position it fills the
// assumed-position boxes: the side options, the DR labels, and whole degrees and minutes.
ReductionStart prepareReduction(const LegSettings& leg, bool Option2South, bool Option3West,
                                const GeneralSettings& general) {
    ReductionStart start;
    start.Warning = checkLeg(leg, general, LegUse::Reduction);
    if (start.Warning) {
        return start;
    }
    start.Leg = legValues(leg, Option2South, Option3West);
    if (!deadReckonedPosition(start.Leg, start.DrLat, start.DrLon)) {
        start.Warning = warning(kBadDeadReckoningMessage);
        return start;
    }

    double D1 = 0;
    double M1 = 0;
    double D2 = 0;
    double M2 = 0;
    ephemeris::SplitDegMin(start.DrLat, D1, M1);
    ephemeris::SplitDegMin(start.DrLon, D2, M2);
    M1 = ephemeris::FloorTo1(M1 + 0.04);
    M2 = ephemeris::FloorTo1(M2 + 0.04);
    const bool north = start.DrLat >= 0;
    const bool east = start.DrLon >= 0;

    AssumedPositionPrefill& p = start.Prefill;
    // Option1 and Option4 mark north and east, and Option2 and Option3 mark south and west;
    // assumedPositionOf reads the same pair.
    p.Option1 = north;
    p.Option2 = !north;
    p.Option4 = east;
    p.Option3 = !east;
    p.Label5 = drText(start.DrLat, north ? "N" : "S");
    p.Label6 = drText(start.DrLon, east ? "E" : "W");
    prefillDegMin(D1, M1, p.Text58, p.Text3);
    prefillDegMin(D2, M2, p.Text2, p.Text1);
    return start;
}

void assumedPositionOf(const AssumedPositionFields& fields, double& AssumedLat,
                       double& AssumedLon) {
    // Degrees and minutes are read with their typed signs, and Option2 or Option3 then makes the
    // whole value south or west: 41 and 30 with Option2 give -41.5.
    AssumedLat = leadingNumber(fields.Text58) + leadingNumber(fields.Text3) / 60;
    if (fields.Option2) {
        AssumedLat = -AssumedLat;
    }
    AssumedLon = leadingNumber(fields.Text2) + leadingNumber(fields.Text1) / 60;
    if (fields.Option3) {
        AssumedLon = -AssumedLon;
    }
}

ReductionInput reductionInput(const ReductionStart& start, const GeneralSettings& general,
                              double AssumedLat, double AssumedLon) {
    ReductionInput input;
    input.Leg = start.Leg;
    input.DrLat = start.DrLat;
    input.DrLon = start.DrLon;
    // T, P and K are the air temperature (°C), the pressure (millibars) and the chronometer
    // correction (seconds, added to each sight's UT).
    input.T = leadingNumber(general.AirTemperature);
    input.P = leadingNumber(general.Pressure);
    input.K = leadingNumber(general.ChronometerCorrection);
    input.AssumedLat = AssumedLat;
    // A longitude beyond 180 degrees is taken round the Earth; one that cannot
    // be wrapped stays as typed for reduceSights to refuse.
    input.AssumedLon = wrappedLongitude(AssumedLon).value_or(AssumedLon);
    return input;
}

// For each sight, corrects the altitude, works out the altitude and azimuth from the assumed
// position, and finds the run to the fix time; it then fits the fix by least squares over the
// included sights. The first non-finite value ends the reduction with a warning and leaves the
// result only partly filled. The detailed output is made only when every check has passed.
ReductionOutcome reduceSights(const ReductionInput& input, const SightLog& log) {
    ReductionOutcome outcome;
    ReductionResult& r = outcome.Result;
    const LegValues& leg = input.Leg;
    const double AssumedLat = input.AssumedLat;
    const double AssumedLon = input.AssumedLon;

    // The fix divides by cos AssumedLat: no longitude of a fix at a pole.
    if (!(std::fabs(AssumedLat) < 90)) {
        outcome.Warning = warning(kAssumedAtPoleMessage);
        return outcome;
    }
    // As with the latitude, the negated test also refuses NaN.
    if (!(std::fabs(AssumedLon) <= 180)) {
        outcome.Warning = warning(kAssumedLongitudeMessage);
        return outcome;
    }

    r.SightCount = reducibleSightCount(log.SightCount);
    // Dip in degrees for h in metres: h = 9 gives -0.0879°, about -5.3'.
    const double dip = -0.0293 * std::sqrt(leg.h);
    // Refraction factor for pressure and temperature: 1010 millibars at 10 °C gives 282.8 / 283,
    // about 0.999.
    const double f = 0.28 * input.P / (273 + input.T);
    const double sinAL = std::sin(AssumedLat * k);
    const double cosAL = std::cos(AssumedLat * k);
    const double sinDrLat = std::sin(input.DrLat * k);

    for (int i = 1; i <= r.SightCount; ++i) {
        const auto& row = log.SightData[i];
        SightWorking& s = r.Sights[i];
        // The chronometer correction is in seconds: 14 h 30 m 20 s with K = -5 gives 14 + 0.5 +
        // 15/3600 hours.
        s.UT =
            row[kFieldUTHour] + row[kFieldUTMinute] / 60 + (row[kFieldUTSecond] + input.K) / 3600;
        s.Hs = row[kFieldHsDegrees] + row[kFieldHsMinutes] / 60;
        const double SD = row[kFieldSD] / 60;
        const double HP = row[kFieldHP] / 60;
        const double limb = row[kFieldLimb];
        s.GHA = row[kFieldGHA];
        s.Dec = row[kFieldDec];
        r.CopGha[i] = s.GHA;
        r.CopDec[i] = s.Dec;

        // Altitude corrections.
        const double IC = row[kFieldIndexError] * row[kFieldIndexErrorSide] / 60;
        // Horizon 1 applies the dip, 2 applies none, and any other code halves Hs + IC.
        const double horizon = row[kFieldHorizon];
        if (horizon == 1) {
            s.Ha = s.Hs + dip + IC;
        } else if (horizon == 2) {
            s.Ha = s.Hs + IC;
        } else {
            s.Ha = (s.Hs + IC) * 0.5;
        }
        // Parallax in altitude is HP cos Ha, scaled by a factor from the flattening 1/298.257 at
        // the dead-reckoned latitude.
        s.PA = HP * std::cos(s.Ha * k) * (1 - sinDrLat * sinDrLat / 298.257);
        // Refraction in degrees: at Ha = 30, 7.31 / 34.4 = 0.2125, tan 30.2125° = 0.582 and R =
        // -0.0287°, about -1.7'; R is then scaled by f.
        const double R = -0.0167 / std::tan((s.Ha + 7.31 / (s.Ha + 4.4)) * k);
        if (row[kFieldObjectIndex] == 1) {
            // The Moon: semi-diameter from the horizontal parallax. Its
            // augmentation is not added: the parallax taken at the limb's
            // apparent altitude already holds it.
            s.SDc = limb * 0.2724 * HP;
        } else {
            s.SDc = SD * limb;
        }
        s.Ho = s.Ha + R * f + s.PA + s.SDc;
        r.CopHo[i] = s.Ho;

        // Altitude and azimuth from the assumed position.
        s.LHA = s.GHA + AssumedLon;
        // Only one turn is taken off, and only above 180: GHA 350 with longitude 20 gives 370 and
        // then 10. The sine and cosine below are the same a turn either way.
        if (s.LHA > 180) {
            s.LHA = s.LHA - 360;
        }
        const double sinDec = std::sin(s.Dec * k);
        // The altitude comes from the spherical formula. Z is the angle from north at the assumed
        // position, and the sign of sin LHA turns it into a true azimuth.
        s.Hc =
            ephemeris::kDegPerRad *
            ephemeris::ArcSin(sinDec * sinAL + cosAL * std::cos(s.Dec * k) * std::cos(s.LHA * k));
        const double Z =
            ephemeris::kDegPerRad *
            ephemeris::ArcCos((sinDec - sinAL * std::sin(s.Hc * k)) / (cosAL * std::cos(s.Hc * k)));
        // sin LHA < 0 puts the body east of the meridian, so Zn is Z itself; otherwise Zn is 360 -
        // Z. LHA = -30 gives Z, and LHA = 30 gives 360 - Z.
        s.Zn = std::sin(s.LHA * k) < 0 ? Z : 360 - Z;
        r.LopAzimuth[i] = s.Zn;
        // Minutes of altitude are nautical miles. The intercept is positive when the observed
        // altitude is above the computed one, that is, toward the body.
        s.Intercept = (s.Ho - s.Hc) * 60;
        r.LopIntercept[i] = s.Intercept;

        double JD = 0;
        double T = 0;
        ephemeris::JulianDay(row[kFieldUTYear], row[kFieldUTMonth], row[kFieldUTDay], s.UT, JD, T);
        // Miles run from the sight to the new fix time; a sight taken before the fix gives a
        // positive run.
        s.Run = (leg.JDNew - JD) * leg.V * 24;
        r.LopRun[i] = s.Run;

        // Checked after each sight, so the warning names the first bad one and the later sights
        // stay unreduced.
        if (auto w = sightWarning(i, s, R * f)) {
            outcome.Warning = std::move(w);
            return outcome;
        }
    }

    // Least squares over the included sights.
    FixResult& fix = r.Fix;
    // The sums form the normal equations of the least-squares fit. Each line asks c dLat + sn
    // dEast = p, with dEast the east offset in degrees of arc, so [A B; B C] times (dLat, dEast)
    // equals (D, E). Cramer's rule solves this with determinant G.
    int n = 0;
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;
    double E = 0;
    double F = 0;
    for (int i = 1; i <= r.SightCount; ++i) {
        // A sight whose flag is not 1 is left out of the fix, but it is still reduced and checked
        // above.
        if (log.SightData[i][kFieldIncluded] != 1) {
            continue;
        }
        ++n;
        const double Zn = r.LopAzimuth[i];
        // p, in degrees, is the intercept plus the run's component along the azimuth, which
        // advances the line to the fix time: a 12 n.mi. run on a course equal to Zn adds 0.2.
        const double p = r.LopIntercept[i] / 60 + (r.LopRun[i] / 60) * std::cos((Zn - leg.Crs) * k);
        const double c = std::cos(Zn * k);
        const double sn = std::sin(Zn * k);
        A += c * c;
        B += c * sn;
        C += sn * sn;
        D += p * c;
        E += p * sn;
        F += p * p;
    }
    r.G = A * C - B * B;
    // G of parallel lines is a rounding residue of A * C rather than exactly 0:
    // up to 1e-9 of A * C (azimuths within about 0.002 degrees) is parallel.
    bool fixOnEarth = true;
    if (n < 2) {
        r.Status = FixStatus::FewSights;
    } else if (r.G <= kParallelResidue * (A * C)) {
        r.Status = FixStatus::ParallelLines;
    } else {
        r.Status = FixStatus::Fix;
        fix.FixDLat = (C * D - B * E) / r.G;
        // Dividing by cos AssumedLat turns degrees of arc east into degrees of longitude, which is
        // why a pole was refused above.
        fix.FixDLon = (A * E - B * D) / (r.G * cosAL);
        const std::optional<double> fixLon = wrappedLongitude(AssumedLon + fix.FixDLon);
        fix.FixLon = fixLon.value_or(0);
        fix.FixLat = AssumedLat + fix.FixDLat;
        // A fix whose longitude cannot be wrapped, or which lands past a pole, is refused after
        // the finite checks.
        fixOnEarth = fixLon.has_value() && std::fabs(fix.FixLat) <= 90;
        // Distance in n.mi. from the assumed position: 60 times the arc made by the two offsets.
        fix.FixDistance =
            60 * std::sqrt(fix.FixDLon * fix.FixDLon * (cosAL * cosAL) + fix.FixDLat * fix.FixDLat);
    }
    fix.PlotScale = leg.PlotScale;
    fix.IncludedCount = n;
    fix.Course = leg.Crs;
    fix.SumCos2 = A;
    fix.SumSinCos = B;
    fix.SumSin2 = C;
    fix.SumPCos = D;
    fix.SumPSin = E;
    fix.SumP2 = F;
    // Slot 0 is unused; slots 1 to 14 hold these values in this order, and every one must be
    // finite.
    r.PlotParams = {0,
                    fix.PlotScale,
                    fix.IncludedCount,
                    fix.Course,
                    fix.FixDLat,
                    fix.FixDLon,
                    fix.FixLat,
                    fix.FixLon,
                    fix.FixDistance,
                    A,
                    B,
                    C,
                    D,
                    E,
                    F};
    for (int j = 1; j <= 14; ++j) {
        if (!std::isfinite(r.PlotParams[j])) {
            outcome.Warning = warning(kBadFixMessage);
            return outcome;
        }
    }
    // A non-finite G or a fix off the Earth is refused with the same message.
    if (!std::isfinite(r.G) || !fixOnEarth) {
        outcome.Warning = warning(kBadFixMessage);
        return outcome;
    }

    r.DetailedOutputLines = detailedOutput(r, log);
    return outcome;
}

namespace {

// The eigenvalues of [[A, B], [B, C]], larger first; the smaller from the
// determinant, which keeps its digits when the two are far apart.
void normalEigenvalues(double A, double B, double C, double& larger, double& smaller) {
    // Examples: A = 2, B = 0, C = 0 gives 2 and 0; A = C = 1, B = 0 gives 1 and 1. Computing the
    // smaller as (A + C)/2 minus the hypot would lose its digits to cancellation when it is tiny.
    larger = (A + C) / 2 + std::hypot((A - C) / 2, B);
    smaller = larger > 0 ? (A * C - B * B) / larger : 0;
}

}  // namespace

// Two lines crossing at angle φ give eigenvalues 1 + cos φ and 1 - cos φ, whose ratio is
// tan²(φ/2), so 2 atan of the ratio's square root returns φ. Any set of lines therefore maps to
// the crossing angle of an equally strong pair. Equal eigenvalues, as for two lines at 90°, give
// 90, and no positive larger eigenvalue gives 0.
double equivalentCrossingAngle(double A, double B, double C) {
    double larger = 0;
    double smaller = 0;
    normalEigenvalues(A, B, C, larger, smaller);
    if (!(larger > 0) || !std::isfinite(larger)) {
        return 0;
    }
    const double ratio = smaller > 0 ? smaller / larger : 0;
    return 2 * std::atan(std::sqrt(ratio)) * ephemeris::kDegPerRad;
}

// Weak when the eigenvalue ratio is below tan²(kWeakFixCrossing/2), which is the same as
// equivalentCrossingAngle being below kWeakFixCrossing, without the arctangent. Only a real fix
// can be weak.
bool isWeakFix(const FixResult& fix, FixStatus status) {
    if (status != FixStatus::Fix) {
        return false;
    }
    double larger = 0;
    double smaller = 0;
    normalEigenvalues(fix.SumCos2, fix.SumSinCos, fix.SumSin2, larger, smaller);
    const double half = std::tan(kWeakFixCrossing / 2 * k);
    return smaller < half * half * larger;
}

std::string weakFixText(const FixResult& fix, FixStatus status) {
    if (!isWeakFix(fix, status)) {
        return {};
    }
    const double N = equivalentCrossingAngle(fix.SumCos2, fix.SumSinCos, fix.SumSin2);
    return "Weak fix: as weak as two lines of position crossing at " +
           ephemeris::RoundedTextBelow(N, 1, kWeakFixCrossing) + "°";
}

// Empty for a real fix, which has no no-fix line.
std::string noFixText(FixStatus status) {
    switch (status) {
        case FixStatus::FewSights:
            return std::string(kNoFixFewSightsText);
        case FixStatus::ParallelLines:
            return std::string(kNoFixParallelText);
        case FixStatus::Fix:
            break;
    }
    return {};
}

}  // namespace reduction
