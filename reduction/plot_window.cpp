/*
 * Hosts the lines-of-position chart in a resizable window and ties it to the rest of the program.
 * PlotLOPs gathers the last reduction's results, the sight log, and the picture's size and text
 * metrics through plotInputFromApp. lopPlotGeometry turns them into a LopPlot, and Form2::draw
 * paints it and records in chartShown_ whether the picture now holds a chart scale that the
 * pointer read-out can use. Form_Load measures how far the picture and each control sit from the
 * window's edges, and Form_Resize keeps those distances and redraws. App::ResultsOutdated, set by
 * WithdrawResults, stops that redraw and the globe button while the results belong to an earlier
 * leg.
 */
#include "reduction/plot_window.h"

#include <cmath>

#include "app/app.h"
#include "app/main_window.h"
#include "globe/globe_window.h"
#include "reduction/report_window.h"

namespace reduction {

namespace {

using platform::ui::Color;
using platform::ui::rgb;

// The window's client area, twips.
constexpr double kWidth = 6510;
constexpr double kHeight = 6585;
// The least picture size: one pixel each way (a twip is less than a pixel).
constexpr double kLeastPictureTwips = platform::ui::kTwipsPerPixel;

// The colour of each part of the chart; LopPlot carries only geometry, so draw pairs each member
// with its colour here.
const Color kBackground = rgb(240, 240, 255);
const Color kAxes = rgb(0, 0, 0);
const Color kLop = rgb(255, 0, 0);
const Color kFixMark = rgb(10, 255, 10);
const Color kEllipse = rgb(0, 0, 255);

}  // namespace

// The places are fixed twips for the kWidth by kHeight client area that resizeTwips then sets;
// Form_Load later measures them as gaps so that resizing keeps them.
Form2::Form2(app::App& app)
    : Form(app, kForm2Caption),
      Picture1{*this, {120, 120, 6252, 5415}},
      Command3{*this, {120, 5610, 885, 285}, "GLOBE"},
      Command1{*this, {1050, 5610, 825, 285}, "Print"},
      Label1{*this, {1980, 5610, 2775, 255}, "Black tic marks are 1 and 10 n.miles"},
      Command2{*this, {4860, 5610, 1512, 315}, "Hide Form"},
      Label4{*this, {30, 6000, 2535, 195}, "Latitude and Longitude of cursor:"},
      // Each read-out wide enough for its longest text, "Latitude N89° 59.9'"
      // and "Longitude W179° 59.9'", at the standard font.
      Label2{*this, {2610, 5970, 1755, 270}},
      Label3{*this, {4395, 5970, 2085, 270}},
      Label5{*this,
             {60, 6330, 6345, 255},
             "Grab corner with mouse cursor and left click and drag to resize  ------>"},
      app_(app) {
    resizeTwips(kWidth, kHeight);

    // The two guiding texts are longer than their places at the standard
    // font; a smaller size keeps them whole.
    Label1.setFontSize(6.5);
    Label4.setFontSize(6.5);

    Picture1.onMouseMove([this](int Button, int Shift, double X, double Y) {
        Picture1_MouseMove(Button, Shift, X, Y);
    });
    Picture1.onMouseLeave([this] { Picture1_MouseLeave(); });
    Command3.onClick([this] { Command3_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
}

Form2::~Form2() = default;

// Opens down and to the right of the main window by 5% of that window's width, floored: a main
// window 9000 twips wide puts this one 450 twips right of and below its top-left corner.
// Form_Resize reads the gaps taken here, so this must have run first.
void Form2::Form_Load() {
    app::Form1& main = app_.form1();
    const double offset = std::floor(0.05 * main.widthTwips());
    moveTwips(offset + main.leftTwips(), offset + main.topTwips());

    const float width = static_cast<float>(widthTwips());
    const float height = static_cast<float>(heightTwips());
    widthGap_ = width - static_cast<float>(Picture1.width());
    heightGap_ = height - static_cast<float>(Picture1.height());
    label1Gap_ = height - static_cast<float>(Label1.top());
    label2Gap_ = height - static_cast<float>(Label2.top());
    label3Gap_ = height - static_cast<float>(Label3.top());
    label4Gap_ = height - static_cast<float>(Label4.top());
    label5Gap_ = height - static_cast<float>(Label5.top());
    command1Gap_ = height - static_cast<float>(Command1.top());
    command2Gap_ = height - static_cast<float>(Command2.top());
    command3Gap_ = height - static_cast<float>(Command3.top());
}

// The picture takes up whatever the window gained or lost, but never less than one pixel either
// way, and every control keeps its distance from the bottom edge.
void Form2::Form_Resize() {
    const double width = widthTwips();
    const double height = heightTwips();
    const double w = width - widthGap_;
    const double h = height - heightGap_;
    Picture1.setWidth(w > kLeastPictureTwips ? w : kLeastPictureTwips);
    Picture1.setHeight(h > kLeastPictureTwips ? h : kLeastPictureTwips);
    Label1.setTop(height - label1Gap_);
    Label2.setTop(height - label2Gap_);
    Label3.setTop(height - label3Gap_);
    Label4.setTop(height - label4Gap_);
    Label5.setTop(height - label5Gap_);
    Command1.setTop(height - command1Gap_);
    Command2.setTop(height - command2Gap_);
    Command3.setTop(height - command3Gap_);
    // The new sights over an earlier leg's results would be no chart at all.
    if (!app_.ResultsOutdated) {
        // The geometry depends on the picture's new size, so the chart is rebuilt rather than
        // stretched.
        PlotLOPs(app_);
    }
}

void Form2::Picture1_MouseMove(int /*Button*/, int /*Shift*/, double X, double Y) {
    if (!chartShown_) {
        return;  // no chart scale to read
    }
    // X and Y arrive in the user units set by draw, nautical miles east and north of the assumed
    // position, which pointerReadout turns back into degrees.
    const PointerReadout readout = pointerReadout(app_.AssumedLat, app_.AssumedLon, X, Y);
    Label2.setCaption(readout.Label2);
    Label3.setCaption(readout.Label3);
}

void Form2::Picture1_MouseLeave() {
    // Clearing on leave keeps a position from standing after the pointer has left the chart.
    Label2.setCaption("");
    Label3.setCaption("");
}

void Form2::Command3_Click() {
    // The globe shows the same results, so it opens only while they are current.
    if (app_.ResultsOutdated) {
        return;
    }
    app_.form16().showModeless();
}

void Form2::Command1_Click() {
    printForm();
}

void Form2::Command2_Click() {
    hide();
}

// Paints in LopPlot's member order, with the texts last so that they stand over the lines.
// setScale comes first so every later coordinate is read in the chart's user units, and
// setBackColor clears whatever the previous call drew.
void Form2::draw(const LopPlot& plot) {
    platform::ui::Picture& p = Picture1;
    p.setScale(plot.scaleLeft, plot.scaleTop, plot.scaleWidth, plot.scaleHeight);
    p.setBackColor(kBackground);  // clears the picture to the colour
    chartShown_ = plot.chart;
    // The read-out belonged to the picture just cleared.
    Label2.setCaption("");
    Label3.setCaption("");
    if (plot.chart) {
        auto segment = [&p](const PlotSegment& s, const Color& color) {
            p.line(s.from.x, s.from.y, s.to.x, s.to.y, color);
        };
        segment(plot.verticalAxis, kAxes);
        segment(plot.horizontalAxis, kAxes);
        for (const PlotSegment& s : plot.tenMileTicks) {
            segment(s, kAxes);
        }
        for (const PlotSegment& s : plot.oneMileTicks) {
            segment(s, kAxes);
        }
        for (const LopLine& lop : plot.lops) {
            segment(lop.segment, kLop);
            p.setCurrentX(lop.label.at.x);
            p.setCurrentY(lop.label.at.y);
            p.print(lop.label.line);
        }
        if (plot.fixRadius > 0) {
            p.circle(plot.fixCentre.x, plot.fixCentre.y, plot.fixRadius, kFixMark);
        }
        // Only the AP cross is drawn thick; the width goes back to 1 before its label and the
        // ellipse.
        if (!plot.apMark.empty()) {
            p.setDrawWidth(kApMarkPixels);
            for (const PlotSegment& s : plot.apMark) {
                segment(s, kAxes);
            }
            p.setDrawWidth(1);
            p.setCurrentX(plot.apLabel.at.x);
            p.setCurrentY(plot.apLabel.at.y);
            p.print(plot.apLabel.line);
        }
        // The ellipse is a polyline: its first point is plotted, then each point is joined to the
        // one before, so 37 points give 36 segments closing on the start.
        for (std::size_t k = 0; k < plot.ellipse.size(); ++k) {
            const PlotPoint& at = plot.ellipse[k];
            if (k == 0) {
                p.point(at.x, at.y, kEllipse);
            } else {
                const PlotPoint& from = plot.ellipse[k - 1];
                p.line(from.x, from.y, at.x, at.y, kEllipse);
            }
        }
    }
    for (const PlotText& text : plot.texts) {
        p.setCurrentX(text.at.x);
        p.setCurrentY(text.at.y);
        p.print(text.line);
    }
}

// The include flag is copied for every slot of the log, not only the first SightCount. The two
// lambdas hold the app and the picture by reference, so the input is usable only while both live,
// as in PlotLOPs, which uses it at once.
LopPlotInput plotInputFromApp(app::App& app) {
    Form2& form = app.form2();
    const ReductionResult& r = app.Reduction;
    LopPlotInput in;
    in.Fix = r.Fix;
    in.Status = r.Status;
    in.SightCount = app.Log.SightCount;
    for (int i = 0; i < kSightLogSize; ++i) {
        in.Included[i] = app.Log.SightData[i][kFieldIncluded];
    }
    in.LopIntercept = r.LopIntercept;
    in.LopAzimuth = r.LopAzimuth;
    in.LopRun = r.LopRun;
    in.CopHo = r.CopHo;
    in.AssumedLat = app.AssumedLat;
    in.AssumedLon = app.AssumedLon;
    in.PictureWidth = form.Picture1.width();
    in.PictureHeight = form.Picture1.height();
    in.nextRandom = [&app] { return app.random().next(); };
    const platform::ui::Picture& picture = form.Picture1;
    in.TextHeight = picture.textHeightTwips();
    in.TextWidth = [&picture](const std::string& text) { return picture.textWidthTwips(text); };
    return in;
}

void PlotLOPs(app::App& app) {
    Form2& form = app.form2();
    form.draw(lopPlotGeometry(plotInputFromApp(app)));
    form.showModeless();
}

// existingWindow is only consulted, so the plot and the globe are hidden if they were ever opened
// and neither is created; the detailed output is withdrawn as well.
void WithdrawResults(app::App& app) {
    app.ResultsOutdated = true;
    if (Form2* plot = app.existingWindow<Form2>()) {
        plot->hide();
    }
    if (globe::Form16* globeWindow = app.existingWindow<globe::Form16>()) {
        globeWindow->hide();
    }
    WithdrawDetailedOutput(app);
}

}  // namespace reduction
