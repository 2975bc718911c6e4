// The plot after a reduction through the real main window, for legs sailed
// on a known track: the sights' places are a sky made here (bodies not in
// the list keep their stored places), each altitude the one seen from the
// boat's true position at the sight, worked with independent spherical
// trigonometry (tests/calculators/sphere_geometry.h) and sextant altitudes
// that the reduction's refraction turns back into it. Then the lines of
// position cross the chart through the fix, and the plot advises a second
// pass where one linear step from the assumed position is not enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "app/settings_window.h"
#include "platform/numtext.h"
#include "platform/ui/picture.h"
#include "reduction/assumed_position_dialog.h"
#include "reduction/lop_plot.h"
#include "reduction/plot_window.h"
#include "reduction/sight_log.h"
#include "tests/calculators/sphere_geometry.h"
#include "tests/ui/fakes.h"
#include "tests/ui/ui_test_support.h"

namespace {

using platform::ui::DrawItem;
using spheretest::kTrueRad;
using spheretest::LatLon;

const std::string kRecommend(reduction::kPlotRecommendText);

// The altitude (degrees) of a body with the given GHA and declination seen
// from a position.
double altitudeFrom(LatLon at, double gha, double dec) {
    const double lat = at.Lat * kTrueRad;
    const double d = dec * kTrueRad;
    const double lha = (gha + at.Lon) * kTrueRad;
    return std::asin(std::sin(lat) * std::sin(d) + std::cos(lat) * std::cos(d) * std::cos(lha)) /
           kTrueRad;
}

// A body seen from a position at an azimuth and altitude: its ground
// position as GHA (0 to 360) and declination.
std::pair<double, double> skyAt(LatLon at, double azimuth, double altitude) {
    const LatLon gp = spheretest::destination(at, azimuth, (90 - altitude) * 60);
    return {gp.Lon <= 0 ? -gp.Lon : 360 - gp.Lon, gp.Lat};
}

// The point a steady course reaches along its rhumb line (Mercator
// latitudes), distance in n.mi.
LatLon alongRhumb(LatLon from, double course, double distanceNm) {
    const double c = course * kTrueRad;
    const double lat1 = from.Lat * kTrueRad;
    const double lat2 = lat1 + distanceNm / spheretest::kEarthNm * std::cos(c);
    const double stretched = std::log(std::tan(spheretest::kTruePi / 4 + lat2 / 2) /
                                      std::tan(spheretest::kTruePi / 4 + lat1 / 2));
    const double dLon = std::tan(c) * stretched;
    return {lat2 / kTrueRad, from.Lon + dLon / kTrueRad};
}

// The sextant altitude (bubble horizon, no index error, no parallax or
// semi-diameter) from which the reduction's refraction at 15 °C and 1010 mb
// gives the observed altitude Ho.
double sextantFor(double Ho) {
    const double f = 0.28 * 1010 / (273 + 15);
    double ha = Ho;
    for (int k = 0; k < 30; ++k) {
        const double refraction = -0.0167 / std::tan((ha + 7.31 / (ha + 4.4)) * kTrueRad);
        ha = Ho - refraction * f;
    }
    return ha;
}

struct Sight {
    double utHours = 0;  // on the leg's day
    double gha = 0;
    double dec = 0;
    double Ho = 0;  // from the boat's true position at the sight
};

// A position as whole degrees, minutes and hemisphere for the boxes.
struct Typed {
    std::string deg, min;
    bool negative = false;
};
Typed typed(double value) {
    const double a = std::fabs(value);
    const double deg = std::floor(a);
    return {std::to_string(static_cast<int>(deg)),
            platform::generalText(std::floor((a - deg) * 60 * 1000 + 0.5) / 1000), value < 0};
}

class PlotLegs : public ::testing::Test {
  protected:
    // The leg from a last fix at `fromHours` to a new fix at `toHours` UT on
    // 2025 June 21, the sights in the log, "Reduce Sights and Plot LOP's";
    // in the dialog the assumed position typed when given, else the DR as
    // filled in.
    void reduce(LatLon lastFix, double course, double speed, double scale, double fromHours,
                double toHours, const std::vector<Sight>& sights, const LatLon* assumed = nullptr) {
        app::Form7& settings = app.form7();
        settings.Text4.setText("15");
        settings.Text5.setText("1010");
        settings.Text108.setText("0");
        app::Form1& main = app.form1();
        const Typed lat = typed(lastFix.Lat);
        const Typed lon = typed(lastFix.Lon);
        const auto hour = [](double h) { return std::to_string(static_cast<int>(h)); };
        const auto minute = [](double h) {
            return platform::generalText(std::floor((h - std::floor(h)) * 60 * 1000 + 0.5) / 1000);
        };
        const std::vector<std::pair<platform::ui::TextBox*, std::string>> leg = {
            {&main.Text113, lat.deg},
            {&main.Text6, lat.min},
            {&main.Text114, lon.deg},
            {&main.Text7, lon.min},
            {&main.Text9, hour(fromHours)},
            {&main.Text111, minute(fromHours)},
            {&main.Text10, "21"},
            {&main.Text14, "6"},
            {&main.Text15, "2025"},
            {&main.Text12, hour(toHours)},
            {&main.Text11, minute(toHours)},
            {&main.Text13, "21"},
            {&main.Text16, "6"},
            {&main.Text17, "2025"},
            {&main.Text2, platform::generalText(speed)},
            {&main.Text8, platform::generalText(course)},
            {&main.Text1, platform::generalText(scale)},
        };
        for (const auto& [box, text] : leg) {
            box->setText(text);
        }
        uitest::userClick(lat.negative ? main.Option2 : main.Option1);
        uitest::userClick(lon.negative ? main.Option3 : main.Option4);

        reduction::SightLog& log = app.Log;
        log.SightCount = static_cast<int>(sights.size());
        for (std::size_t k = 0; k < sights.size(); ++k) {
            const Sight& s = sights[k];
            const double hs = sextantFor(s.Ho);
            using namespace reduction;
            // Bubble horizon (no dip), no index error, a place of its own
            // (a body not in the list keeps it).
            const std::pair<int, double> fields[] = {
                {kFieldIncluded, 1},
                {kFieldHorizon, 2},
                {kFieldUTHour, std::floor(s.utHours)},
                {kFieldUTMinute, (s.utHours - std::floor(s.utHours)) * 60},
                {kFieldUTDay, 21},
                {kFieldUTMonth, 6},
                {kFieldUTYear, 2025},
                {kFieldHsDegrees, std::floor(hs)},
                {kFieldHsMinutes, (hs - std::floor(hs)) * 60},
                {kFieldIndexErrorSide, -1},
                {kFieldGHA, s.gha},
                {kFieldDec, s.dec},
                {kFieldObjectIndex, 99},
            };
            auto& row = log.SightData[k + 1];
            row = {};
            for (const auto& [field, value] : fields) {
                row[field] = value;
            }
        }
        main.Command1.setEnabled(true);
        env.modalRunner.expectDialog<reduction::Form3>([assumed](reduction::Form3& d) {
            if (assumed != nullptr) {
                const Typed a = typed(assumed->Lat);
                const Typed b = typed(assumed->Lon);
                for (const auto& [box, text] : {std::pair{&d.Text58, a.deg},
                                                {&d.Text3, a.min},
                                                {&d.Text2, b.deg},
                                                {&d.Text1, b.min}}) {
                    uitest::userType(*box, text);
                }
                uitest::userClick(a.negative ? d.Option2 : d.Option1);
                uitest::userClick(b.negative ? d.Option3 : d.Option4);
            }
            uitest::userClick(d.Command1);  // "PRESS to Enter Data"
        });
        uitest::userClick(main.Command1);
        ASSERT_TRUE(env.messages.calls.empty()) << env.messages.calls.front().text;
        ASSERT_TRUE(main.Command3.enabled()) << "the reduction did not complete";
    }

    const platform::ui::Picture& chart() { return app.form2().Picture1; }

    std::vector<std::string> printed() {
        std::vector<std::string> out;
        for (const DrawItem& d : chart().displayList()) {
            if (d.kind == DrawItem::Kind::Text) {
                out.push_back(d.text);
            }
        }
        return out;
    }

    bool advised() {
        const std::vector<std::string> texts = printed();
        return std::find(texts.begin(), texts.end(), kRecommend) != texts.end();
    }

    // A position in the chart's miles from the assumed position (the fix
    // mark's departure at the middle latitude).
    std::pair<double, double> onChart(LatLon p) {
        const double midLat = (app.AssumedLat + p.Lat) / 2;
        return {(p.Lon - app.AssumedLon) * 60 * std::cos(midLat * kTrueRad),
                (p.Lat - app.AssumedLat) * 60};
    }

    // Stars at the given azimuths and altitudes seen from `boat` at 06:00,
    // the boat at rest there since 04:00.
    void reduceStandingStill(LatLon boat, const std::vector<std::pair<double, double>>& stars,
                             const LatLon& assumed) {
        std::vector<Sight> sights;
        for (const auto& [azimuth, altitude] : stars) {
            const auto [gha, dec] = skyAt(boat, azimuth, altitude);
            sights.push_back({6, gha, dec, altitudeFrom(boat, gha, dec)});
        }
        reduce(boat, 0, 0, 10, 4, 6, sights, &assumed);
    }

    double fixDistance() const { return app.Reduction.Fix.FixDistance; }

    // How far the fix mark lies from a position, n.mi. on the chart.
    double fixMissing(LatLon p) {
        const reduction::FixResult& f = app.Reduction.Fix;
        const auto [x, y] = onChart(p);
        return std::hypot(
            60 * f.FixDLon * std::cos((app.AssumedLat + f.FixDLat / 2) * kTrueRad) - x,
            60 * f.FixDLat - y);
    }

    uitest::FakeEnvironment env;
    app::App app{env.services()};
};

// The 65 N leg: the Sun at 10:00, 13:00 and 16:00 for a 16:00 fix, 6 kn on
// 045. The 10:00 line's foot lies some 36 n.mi. along it from the chart's
// centre, far off a 10 n.mi. chart; every line is still drawn across the
// whole chart, through the fix.
TEST_F(PlotLegs, RunningFixAt65NorthDrawsEveryLineAcrossTheChart) {
    const LatLon start{65, 0};
    std::vector<Sight> sights;
    for (const double t : {10.0, 13.0, 16.0}) {
        const LatLon boat = alongRhumb(start, 45, 6 * (t - 10));
        const double gha = 15 * t - 180 + (t < 12 ? 360 : 0);
        sights.push_back({t, gha, 23, altitudeFrom(boat, gha, 23)});
    }
    reduce(start, 45, 6, 10, 10, 16, sights);
    if (HasFatalFailure()) {
        return;
    }
    const reduction::ReductionResult& r = app.Reduction;
    EXPECT_NEAR(r.LopRun[1], 36, 1e-6);
    // The 10:00 line's foot: 36 n.mi. along 045 and the intercept along
    // its azimuth, far along the line.
    const double Z1 = r.LopAzimuth[1] * kTrueRad;
    const double footX = 36 * std::sin(45 * kTrueRad) + r.LopIntercept[1] * std::sin(Z1);
    const double footY = 36 * std::cos(45 * kTrueRad) + r.LopIntercept[1] * std::cos(Z1);
    ASSERT_GT(std::hypot(footX, footY), 30);

    // The fix on the boat's true position at 16:00 (a running fix over six
    // hours keeps its flat-chart runs: a few tenths of a mile).
    const auto truth = onChart(alongRhumb(start, 45, 36));
    const platform::ui::Picture& p = chart();
    std::vector<const DrawItem*> red;
    const DrawItem* fix = nullptr;
    for (const DrawItem& d : p.displayList()) {
        if (d.kind == DrawItem::Kind::Line && d.color == platform::ui::Color{255, 0, 0}) {
            red.push_back(&d);
        }
        if (d.kind == DrawItem::Kind::Circle && d.color == platform::ui::Color{10, 255, 10}) {
            fix = &d;
        }
    }
    ASSERT_NE(fix, nullptr);
    EXPECT_LE(std::hypot(fix->x1 - truth.first, fix->y1 - truth.second), 0.5);
    ASSERT_EQ(red.size(), 3u);
    const double S = 10;
    const double T = p.scaleTop();
    ASSERT_LT(std::fabs(fix->x1), S);
    ASSERT_LT(std::fabs(fix->y1), T);
    for (std::size_t k = 0; k < red.size(); ++k) {
        SCOPED_TRACE("LOP " + std::to_string(k + 1));
        const DrawItem& d = *red[k];
        // Both ends at or past the chart's edges ...
        for (const auto& [x, y] : {std::pair{d.x1, d.y1}, std::pair{d.x2, d.y2}}) {
            EXPECT_TRUE(std::fabs(x) >= S - 1e-9 || std::fabs(y) >= T - 1e-9) << x << ", " << y;
        }
        // ... and the segment itself through the fix (the fix's nearest
        // point of the segment, not of the line extended).
        const double dx = d.x2 - d.x1;
        const double dy = d.y2 - d.y1;
        const double t = std::clamp(
            ((fix->x1 - d.x1) * dx + (fix->y1 - d.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        EXPECT_LE(std::hypot(d.x1 + t * dx - fix->x1, d.y1 + t * dy - fix->y1), 0.3);
        EXPECT_GT(t, 0.05);
        EXPECT_LT(t, 0.95);
    }
    EXPECT_FALSE(advised());
}

// At rest at 89 30' N with the assumed position 8 n.mi. off, the one step
// bends with the converging meridians: the plot advises a second pass,
// though the fix lies well within 20 n.mi. The same at 45 N does not.
TEST_F(PlotLegs, SecondPassAdvisedNearThePoleNotAt45North) {
    const std::vector<std::pair<double, double>> stars = {{20, 30}, {140, 45}, {260, 60}};
    struct Case {
        const char* what;
        LatLon boat;
        bool advised;
    };
    for (const Case& c : {Case{"89.5 N", {89.5, 40}, true}, Case{"45 N", {45, -30}, false}}) {
        SCOPED_TRACE(c.what);
        reduceStandingStill(c.boat, stars, spheretest::destination(c.boat, 200, 8));
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_NEAR(fixDistance(), 8, 0.5);
        // Near the pole the one step misses the boat by some tenths of a
        // mile; at 45 N it finds it.
        if (c.advised) {
            EXPECT_GT(fixMissing(c.boat), 0.3);
        } else {
            EXPECT_LE(fixMissing(c.boat), 0.1);
        }
        EXPECT_EQ(advised(), c.advised);
    }
}

// A star at Ho 89 54' with the assumed position 2 n.mi. beyond its ground
// position from the boat (at rest at 63 08.3' S 14 09.5' E), two more stars
// at 30 and 55 degrees: the line of the high star leaves its small circle at
// once, and the plot advises a second pass.
TEST_F(PlotLegs, SecondPassAdvisedForAStarNearTheZenith) {
    const LatLon boat{-(63 + 8.3 / 60), 14 + 9.5 / 60};
    const LatLon assumed = spheretest::destination(boat, 70, 8);
    reduceStandingStill(boat, {{70, 89.9}, {40, 30}, {100, 55}}, assumed);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_NEAR(*std::max_element(app.Reduction.CopHo.begin() + 1, app.Reduction.CopHo.begin() + 4),
                89.9, 1e-6);
    // The fix lies miles off the boat, and a few from the assumed position.
    EXPECT_GT(fixMissing(boat), 3);
    EXPECT_LT(fixDistance(), 20);
    EXPECT_TRUE(advised());
}

}  // namespace
