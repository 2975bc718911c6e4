/*
 * Reduces one celestial sight by the intercept method. From the assumed latitude and longitude,
 * GHA and declination it computes the computed altitude Hc and the true azimuth. It corrects the
 * sextant altitude to the observed altitude Ho and reports the intercept Ho − Hc in arc minutes,
 * all as display text. singleShotProblem checks the same input field by field, and the reduction
 * expects input that passed it. Both call observedAltitude, so the Ho range check tests exactly
 * the value the reduction reports.
 */
#include "calculators/single_shot.h"

#include <cmath>

#include "ephemeris/ephemeris.h"

namespace calculators {

namespace {

using ephemeris::ArcCos;
using ephemeris::ArcSin;
using ephemeris::CosD;
using ephemeris::RoundTo;
using ephemeris::SinD;
using platform::Problem;

// Degrees per radian (180/π); the ArcSin and ArcCos results are multiplied by it to give degrees.
constexpr double kDeg = 57.29577951308238;

// A non-finite value, such as an arc function taken outside its domain, prints the undefined text
// instead of degrees and minutes.
std::string angleLine(const char* words, double X) {
    if (!std::isfinite(X)) {
        return std::string(words) + kUndefinedText;
    }
    return words + signedDegreesMinutesText(X);
}

// The sextant altitude corrected: Ha = Hs + dip + IC, PA = HP cos Ha
// (1 - sin^2 Lat / 298.257), Ho = Ha + AC + PA + SD (degrees).
struct Altitudes {
    double Ha = 0;
    double PA = 0;
    double Ho = 0;
};

// Every correction field is typed in arc minutes and divided by 60 to give degrees. For example,
// Hs 30° with IC +1' and dip 3' gives Ha = 30 − 0.05 + 0.0167 = 29.9667°.
Altitudes observedAltitude(const SingleShotInput& input) {
    const double IC = fieldValue(input.IndexCorrection) / 60;
    const double Hs = signedDegreesMinutes(input.HsDegrees, input.HsMinutes);
    const double AC = fieldValue(input.AltitudeCorrection) / 60;
    const double SD = fieldValue(input.SemiDiameter) / 60;
    const double HP = fieldValue(input.HorizontalParallax) / 60;
    // The dip is subtracted whatever sign was typed, so 3.2 and −3.2 both lower Ha by 3.2'.
    const double Dip = -(std::fabs(fieldValue(input.Dip)) / 60);
    const double Lat = angleValue(input.Lat);
    Altitudes a;
    a.Ha = Hs + Dip + IC;
    // Example: HP 57' (0.95°), Ha 30°, Lat 0 gives PA = 0.95 × cos 30° = 0.8227°, about 49.4'.
    a.PA = HP * CosD(a.Ha) * (1 - SinD(Lat) * SinD(Lat) / 298.257);
    a.Ho = a.Ha + AC + a.PA + SD;
    return a;
}

}  // namespace

SingleShotResult singleShotReduction(const SingleShotInput& input) {
    const double Lat = angleValue(input.Lat);
    const double Lon = angleValue(input.Lon);
    const double GHA = angleValue(input.Gha);
    const double Dec = angleValue(input.Dec);

    // With GHA in 0..360, one subtraction folds LHA into −180..180: GHA 350 + Lon 20 = 370 becomes
    // 10.
    double LHA = GHA + Lon;
    if (LHA > 180) {
        LHA = LHA - 360;
    }
    // sin Hc = sin Lat sin Dec + cos Lat cos Dec cos LHA.
    const double Hc = ArcSin(SinD(Lat) * SinD(Dec) + CosD(Lat) * CosD(Dec) * CosD(LHA)) * kDeg;
    // The azimuth angle Z from cos Z = (sin Dec − sin Lat sin Hc) / (cos Lat cos Hc), measured
    // from north, 0..180.
    const double Z = ArcCos((SinD(Dec) - SinD(Lat) * SinD(Hc)) / (CosD(Lat) * CosD(Hc))) * kDeg;
    // A positive sin LHA puts the body west of the meridian, so Zn = 360 − Z; Z 120 with LHA 30
    // gives Zn 240.
    const double Zn = SinD(LHA) >= 0 ? 360 - Z : Z;

    const auto [Ha, PA, Ho] = observedAltitude(input);
    // Example: Ho 30.5° and Hc 30.2° give p = 18', toward the body; a negative p is read as away.
    const double p = (Ho - Hc) * 60;

    SingleShotResult out;
    out.Hc = angleLine("Hc = ", Hc);
    out.Azimuth = resultText("Azimuth = ", Zn, 1, "° ");
    out.Ho = angleLine("Observed Altitude Ho = ", Ho);
    out.Offset = resultText("Offset Distance = ", std::fabs(p), 2,
                            std::string(" nautical miles ") + (p < 0 ? "Away" : "Towards"));

    // The hour angle from 0 to 360, east of the meridian beyond 180. The
    // side is read from the figure shown: 0° 0.0' and 180° 0.0' are west.
    if (LHA < 0) {
        // −60 becomes 300 here, the same direction shown in the 0..360 form.
        LHA = LHA + 360;
    }
    const ephemeris::RoundedDegMin shown = ephemeris::RoundHourAngle(LHA, 1);
    const char* side = shown.Deg > 180 || (shown.Deg == 180 && shown.Min > 0) ? "E" : "W";
    const std::string lhaWords = "Local Hour Angle LHA = ";
    out.Lines.push_back(std::isfinite(LHA)
                            ? lhaWords + hourAngleDegreesMinutesText(LHA) + "    " + side
                            : lhaWords + kUndefinedText);
    out.Lines.push_back(angleLine("Apparent Altitude Ha = ", Ha));
    out.Lines.push_back(angleLine("Parallax in altitude PA = ", PA));
    return out;
}

// Returns the first problem found, or an empty Problem. Text that does not parse is caught before
// any range check reads a value from it, and Ho is checked last because it combines all the
// corrections.
Problem singleShotProblem(const SingleShotInput& input) {
    if (const Problem text = platform::firstProblem({
            signedAngleTextProblem("Sextant Altitude", input.HsDegrees, input.HsMinutes),
            platform::numberProblem("Index Correction", input.IndexCorrection),
            platform::numberProblem("Altitude Correction", input.AltitudeCorrection),
            platform::numberProblem("Semi Diameter", input.SemiDiameter),
            platform::numberProblem("Horizontal Parallax", input.HorizontalParallax),
            platform::numberProblem("Dip Correction", input.Dip),
            angleTextProblem("GHA", input.Gha),
            angleTextProblem("DEC", input.Dec),
            angleTextProblem("Assumed Latitude", input.Lat),
            angleTextProblem("Assumed Longitude", input.Lon),
        })) {
        return text;
    }
    // The corrections within what a sight can have: an index error of a
    // degree, an almanac's total Moon correction (+73'), the Moon's
    // semi-diameter and horizontal parallax, the dip of a land horizon.
    const auto minutes = [](const char* label, const std::string& text, double low, double high) {
        // Reads the text as arc minutes and checks it against the given bounds.
        return platform::rangeProblem(label, fieldValue(text), low, high, " arc minutes");
    };
    Problem dip;
    // The negated <= comparison also rejects a value that is not a number.
    if (!(std::fabs(fieldValue(input.Dip)) <= kMostDip)) {
        dip = "Dip Correction must be 120 arc minutes or less, either sign";
    }
    if (const Problem range = platform::firstProblem({
            platform::rangeProblem("Sextant Altitude",
                                   signedDegreesMinutes(input.HsDegrees, input.HsMinutes), 0, 90,
                                   " degrees"),
            minutes("Index Correction", input.IndexCorrection, -kMostIndexCorrection,
                    kMostIndexCorrection),
            minutes("Altitude Correction", input.AltitudeCorrection, -kMostAltitudeCorrection,
                    kMostAltitudeCorrection),
            minutes("Semi Diameter", input.SemiDiameter, -kMostSemiDiameter, kMostSemiDiameter),
            minutes("Horizontal Parallax", input.HorizontalParallax, 0, kMostHorizontalParallax),
            dip,
            platform::rangeProblem("GHA", angleValue(input.Gha), 0, 360, " degrees"),
            platform::rangeProblem("DEC", std::fabs(angleValue(input.Dec)), 0, 90, " degrees"),
            platform::latitudeProblem("Assumed Latitude", angleValue(input.Lat)),
            platform::longitudeProblem("Assumed Longitude", angleValue(input.Lon)),
        })) {
        return range;
    }
    // The corrections can each be in range yet push Ho outside 0..90; for example, Hs 0.5° with
    // 60' of dip gives a negative Ho.
    return platform::rangeProblem("Observed altitude Ho", observedAltitude(input).Ho, 0, 90,
                                  " degrees");
}

}  // namespace calculators
