// Delta T and the time zone read as whole texts in the tool windows: an
// empty or non-numeric Delta T refused wherever a computation reads it (the
// almanac, the planner, the rise/set and the lunar windows), the "Now"
// buttons' zones checked before the clock is read, and the planner's
// "Remember these settings as my default" refusing a zone that is no zone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "almanac/almanac_window.h"
#include "almanac/rise_set_window.h"
#include "app/app.h"
#include "app/main_window.h"
#include "app/settings_window.h"
#include "lunar/lunar_window.h"
#include "planner/planner_settings.h"
#include "planner/planner_window.h"
#include "platform/ui/picture.h"
#include "tests/ui/fakes.h"
#include "tests/ui/temp_folder.h"
#include "tests/ui/ui_test_support.h"
#include "tests/ui/window_inputs.h"

namespace {

namespace fs = std::filesystem;
using platform::ui::TextBox;

// The shared tail of the "not a number" refusal, appended to a field name such as "Delta T" or
// "Time zone" to build the full expected message.
const std::string kNotANumber = " must be a number (use a point for decimals)";
const std::string kWhereToSetTheZone =
    ": set it in the sight planner and press \"Remember these settings as my default\"";

// Joins the printed lines of each picture in the order given, so a window that prints into two
// pictures is read as one answer; a picture with nothing printed adds no lines.
std::vector<std::string> printed(const std::vector<const platform::ui::Picture*>& pictures) {
    std::vector<std::string> lines;
    for (const platform::ui::Picture* picture : pictures) {
        const std::vector<std::string> more = uitest::printedLines(*picture);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

// The members are built in declaration order: the temporary folder, then the fake environment,
// then the app, which takes the environment's services. The constructor body can therefore use the
// folder's path before any window opens.
class WholeTextTest : public ::testing::Test {
  protected:
    WholeTextTest() {
        // The settings path must be pointed into the temporary folder before form1 runs, because
        // the start-up reads it there. A fresh folder holds no file, which is why the read-problem
        // message is expected.
        app.SettingsFile = temp.path() / planner::kPlannerSettingsFileName;
        // No settings file yet: the start-up says so.
        env.messages.expect(planner::kSettingsReadProblem);
        app.form1();
    }

    uitest::TempFolder temp{"celnav-whole-text"};
    uitest::FakeEnvironment env;
    app::App app{env.services()};
};

// ------------------------------------------------------------------ Delta T

struct DeltaTWindow {
    // The window's name, used only to label failed assertions.
    std::string name;
    // Types a possible instant (and position) with a Delta T.
    std::function<void(app::App&)> ordinary;
    // Returns the window's Delta T box, so a test case can overwrite whatever the ordinary input
    // put there.
    std::function<TextBox&(app::App&)> deltaT;
    std::function<void(app::App&)> compute;
    // What the window shows as its answer.
    std::function<std::vector<std::string>(app::App&)> answer;
    // The lunar window names a refused box in its output, the others warn.
    bool refusesInOutput = false;
};

// Lists the four windows whose computations read Delta T, each with its own way of typing inputs,
// computing and collecting the shown answer.
std::vector<DeltaTWindow> deltaTWindows() {
    return {
        {"almanac",
         [](app::App& a) {
             almanac::Form12& f = a.form12();
             uitest::userTypeAll({{&f.Text1, "2024"},
                                  {&f.Text2, "6"},
                                  {&f.Text3, "15"},
                                  {&f.Text4, "14"},
                                  {&f.Text5, "23"},
                                  {&f.Text6, "17"},
                                  {&f.Text11, "69.2"}});
         },
         [](app::App& a) -> TextBox& { return a.form12().Text11; },
         [](app::App& a) { uitest::userClickRow(a.form12().List1, 1); },  // the Moon
         [](app::App& a) {
             // The almanac's answer is everything printed in both of its pictures, in that order.
             return printed({&a.form12().Picture1, &a.form12().Picture2});
         }},
        {"planner", uitest::typePlannerNight,
         [](app::App& a) -> TextBox& { return a.form11().Text8; },
         [](app::App& a) { uitest::userClick(a.form11().Command3); },
         [](app::App& a) {
             planner::Form11& f = a.form11();
             std::vector<std::string> shown;
             // The planner's answer is its non-empty summary labels followed by every row of its
             // list. A refused computation must leave all of these empty.
             for (const platform::ui::Label* line : {&f.Label23, &f.Label24}) {
                 if (!line->caption().empty()) {
                     shown.push_back(line->caption());
                 }
             }
             for (int row = 0; row < f.List1.count(); ++row) {
                 shown.push_back(f.List1.item(row));
             }
             return shown;
         }},
        {"rise and set", uitest::typeRiseSetDay,
         [](app::App& a) -> TextBox& { return a.form13().Text11; },
         [](app::App& a) { uitest::userClick(a.form13().Command1); },
         [](app::App& a) {
             almanac::Form13& f = a.form13();
             std::vector<std::string> shown;
             for (const platform::ui::Label* line :
                  {&f.Label23, &f.Label15, &f.Label24, &f.Label4}) {
                 if (!line->caption().empty()) {
                     shown.push_back(line->caption());
                 }
             }
             return shown;
         }},
        {"lunar", uitest::typeLunarSunSight,
         [](app::App& a) -> TextBox& { return a.form8().Text11; },
         [](app::App& a) { uitest::userClick(a.form8().Command2); },
         [](app::App& a) { return printed({&a.form8().Picture1}); }, true},
    };
}

// Every window is tried with every case, so one loop checks the same rule across all four
// computations.
TEST_F(WholeTextTest, AnEmptyOrNonNumericDeltaTIsRefusedWhereverItIsRead) {
    struct Case {
        std::string typed;
        std::string message;  // empty: the window computes
    };
    const std::vector<Case> cases = {
        {"", "Delta T must not be empty"},
        {"   ", "Delta T must not be empty"},
        {"abc", "Delta T" + kNotANumber},
        {"69,2", "Delta T" + kNotANumber},
        {"69.2 s", "Delta T" + kNotANumber},
        {"6 9", "Delta T" + kNotANumber},
        {" 69.2 ", ""},
        {"0", ""},
    };
    for (const DeltaTWindow& w : deltaTWindows()) {
        // This sanity pass proves that ordinary inputs give a non-empty answer. Otherwise the
        // empty answer expected after a refusal would prove nothing.
        w.ordinary(app);
        w.compute(app);
        ASSERT_FALSE(w.answer(app).empty()) << w.name << ": an ordinary instant has an answer";
        for (const Case& c : cases) {
            const std::string what = w.name + ", Delta T \"" + c.typed + "\"";
            // Each case starts from ordinary inputs and a successful compute, so an answer is on
            // screen before the refused compute. The test thus requires a refusal to clear it, not
            // merely to leave it empty.
            w.ordinary(app);
            w.compute(app);
            // This replaces the Delta T typed by the ordinary input (69.2 in the almanac). " 69.2
            // " with spaces around it is accepted, "0" is accepted as a number, and "69,2" with a
            // decimal comma is refused.
            uitest::userType(w.deltaT(app), c.typed);
            // The message count is taken before computing, so a warning shows up as exactly one
            // more call. The window's answer is not counted.
            const std::size_t messages = env.messages.calls.size();
            if (!c.message.empty() && !w.refusesInOutput) {
                env.messages.expect(c.message);
            }
            w.compute(app);
            if (c.message.empty()) {
                EXPECT_EQ(env.messages.calls.size(), messages) << what;
                EXPECT_FALSE(w.answer(app).empty()) << what;
                // An accepted Delta T must not produce the lunar-style refusal line, which begins
                // with " Delta T".
                EXPECT_NE(w.answer(app).front().rfind(" Delta T", 0), 0u) << what;
            } else if (w.refusesInOutput) {
                EXPECT_EQ(env.messages.calls.size(), messages) << what;
                // The lunar window shows no dialog. Its whole output is the message with one
                // leading space, for example " Delta T must not be empty".
                EXPECT_EQ(w.answer(app), std::vector<std::string>{" " + c.message}) << what;
            } else {
                ASSERT_EQ(env.messages.calls.size(), messages + 1) << what;
                EXPECT_EQ(env.messages.calls.back().title, "Warning!") << what;
                EXPECT_EQ(w.answer(app), std::vector<std::string>{}) << what;
            }
        }
    }
}

// ---------------------------------------------------------------- time zone

struct NowWindow {
    std::string name;
    // Sets the zone that the window's "Now" reads.
    std::function<void(app::App&, const std::string&)> zone;
    std::function<void(app::App&)> now;
    // The date and time boxes "Now" fills, in the order year, month, day,
    // hour, minute, second (the rise/set window has the date alone).
    std::function<std::vector<TextBox*>(app::App&)> boxes;
    // The settings' zone, which cannot be typed into, or the window's own
    // (the planner's and the lunar window's).
    bool settingsZone = true;
};

std::vector<NowWindow> nowWindows() {
    // The settings' zone is set directly with setText rather than typed, because that box cannot
    // be typed into.
    const auto settingsZone = [](app::App& a, const std::string& zone) {
        a.form7().Text2.setText(zone);
    };
    return {
        {"almanac", settingsZone, [](app::App& a) { uitest::userClick(a.form12().Command4); },
         [](app::App& a) {
             almanac::Form12& f = a.form12();
             return std::vector<TextBox*>{&f.Text1, &f.Text2, &f.Text3,
                                          &f.Text4, &f.Text5, &f.Text6};
         }},
        {"rise and set", settingsZone, [](app::App& a) { uitest::userClick(a.form13().Command4); },
         [](app::App& a) {
             almanac::Form13& f = a.form13();
             return std::vector<TextBox*>{&f.Text1, &f.Text2, &f.Text3};
         }},
        {"lunar",
         [](app::App& a, const std::string& zone) {
             // The settings zone is set to 5 so that reading it instead of the window's own box
             // would show. For the empty zone, the expected 21:30:10 would come out as 02:30:10
             // the next day.
             a.form7().Text2.setText("5");  // the window's own zone is read
             uitest::userType(a.form8().Text10, zone);
         },
         [](app::App& a) { uitest::userClick(a.form8().Command4); },
         [](app::App& a) {
             lunar::Form8& f = a.form8();
             return std::vector<TextBox*>{&f.Text15, &f.Text14, &f.Text13,
                                          &f.Text12, &f.Text17, &f.Text8};
         },
         false},
        {"planner",
         [](app::App& a, const std::string& zone) { uitest::userType(a.form11().Text10, zone); },
         [](app::App& a) { uitest::userClick(a.form11().Command4); },
         [](app::App& a) {
             planner::Form11& f = a.form11();
             return std::vector<TextBox*>{&f.Text1, &f.Text2, &f.Text3,
                                          &f.Text4, &f.Text5, &f.Text11};
         },
         false},
    };
}

// How a zone text is meant to fare: accepted, refused as not a number, or refused as outside -14
// to 14 hours.
enum class Zone { Reads, NotANumber, OutOfRange };

// Builds the expected refusal text. A zone from the settings names the settings and says where to
// change them; a window's own zone uses the plain field message. Any kind other than NotANumber
// gives the range message, so Reads must not be passed in.
std::string zoneRefusal(Zone z, bool settingsZone) {
    if (settingsZone) {
        return z == Zone::NotANumber
                   ? "The time zone of the settings is not a number" + kWhereToSetTheZone
                   : "The time zone of the settings must be -14 to 14 hours" + kWhereToSetTheZone;
    }
    return z == Zone::NotANumber ? "Time zone" + kNotANumber : "Time zone must be -14 to 14 hours";
}

TEST_F(WholeTextTest, NowReadsTheZoneAsAWholeText) {
    struct Case {
        std::string zone;
        Zone kind;
        // The UT of 21:30:10 local on 2024 January 31 in that zone.
        std::vector<std::string> ut;
    };
    const std::vector<Case> cases = {
        {"5.5", Zone::Reads, {"2024", "2", "1", "3", "0", "10"}},
        {" -3 ", Zone::Reads, {"2024", "1", "31", "18", "30", "10"}},
        {"+14", Zone::Reads, {"2024", "2", "1", "11", "30", "10"}},
        {"", Zone::Reads, {"2024", "1", "31", "21", "30", "10"}},  // an empty zone is UT
        {"5,5", Zone::NotANumber, {}},
        {"abc", Zone::NotANumber, {}},
        {"5 h", Zone::NotANumber, {}},
        {"1e1", Zone::NotANumber, {}},
        {"-15", Zone::OutOfRange, {}},
        {"14.5", Zone::OutOfRange, {}},
    };
    // The fake clock is fixed at local 21:30:10 on 2024 January 31. UT is local time plus the
    // zone: 5.5 gives 03:00:10 on February 1, and -3 gives 18:30:10 the same day.
    env.clock.time = {2024, 1, 31, 21, 30, 10, 0};
    // Values unlike any expected UT, so boxes still holding them after a refusal show that "Now"
    // wrote nothing.
    const std::vector<std::string> typed = {"2000", "7", "4", "12", "1", "2"};
    for (const NowWindow& w : nowWindows()) {
        for (const Case& c : cases) {
            const std::string what = w.name + ", zone \"" + c.zone + "\"";
            // The rise/set window returns only three boxes, so only the first three typed values
            // and the first three UT fields are used for it.
            const std::vector<TextBox*> boxes = w.boxes(app);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                boxes[i]->setText(typed[i]);
            }
            w.zone(app, c.zone);
            if (c.kind != Zone::Reads) {
                env.messages.expect(zoneRefusal(c.kind, w.settingsZone));
            }
            const std::size_t messages = env.messages.calls.size();
            w.now(app);
            std::vector<std::string> shown;
            for (const TextBox* box : boxes) {
                shown.push_back(box->text());
            }
            if (c.kind == Zone::Reads) {
                EXPECT_EQ(env.messages.calls.size(), messages) << what;
                // Only the leading part of the UT that fits the window's boxes is compared. For
                // rise/set with zone "5.5" that is 2024, 2, 1.
                EXPECT_EQ(shown, std::vector<std::string>(
                                     c.ut.begin(), c.ut.begin() + static_cast<long>(boxes.size())))
                    << what;
            } else {
                ASSERT_EQ(env.messages.calls.size(), messages + 1) << what;
                EXPECT_EQ(env.messages.calls.back().title, "Warning!") << what;
                EXPECT_EQ(shown,
                          std::vector<std::string>(typed.begin(),
                                                   typed.begin() + static_cast<long>(boxes.size())))
                    << what << ": nothing written";
            }
        }
    }
}

TEST_F(WholeTextTest, RememberRefusesAZoneThatIsNoZoneAndWritesNothing) {
    planner::Form11& f = app.form11();
    app::Form7& settings = app.form7();
    struct Case {
        std::string zone;
        Zone kind;
    };
    // The first refusals come before any successful save, so they must leave no file at all. "abc"
    // is tried again after "-14" to check that a refusal keeps the bytes last written. Like "1e1"
    // earlier, "1e300" is refused as not a number.
    const std::vector<Case> cases = {
        {"5,5", Zone::NotANumber},   {"abc", Zone::NotANumber}, {"15", Zone::OutOfRange},
        {"-14.5", Zone::OutOfRange}, {"5.5", Zone::Reads},      {"-14", Zone::Reads},
        {"abc", Zone::NotANumber},   {"14", Zone::Reads},       {"1e300", Zone::NotANumber},
    };
    std::string written;  // the file as last written; none at first
    // The settings' zone before any save. A successful Remember hands the typed text to the
    // settings window, and a refusal must leave the previous value there.
    std::string handedOn = settings.Text2.text();
    for (const Case& c : cases) {
        const std::string what = "zone \"" + c.zone + "\"";
        uitest::userType(f.Text10, c.zone);
        if (c.kind != Zone::Reads) {
            env.messages.expect(zoneRefusal(c.kind, false));
        }
        uitest::userClick(f.Command7);
        if (c.kind == Zone::Reads) {
            ASSERT_TRUE(fs::exists(app.SettingsFile)) << what;
            written = uitest::readBytes(app.SettingsFile);
            handedOn = c.zone;
            // Line 6 of the file is the zone as typed.
            std::size_t at = 0;
            for (int line = 1; line < 6; ++line) {
                // Each step skips one CRLF line end, so after five steps "at" is the start of the
                // sixth line.
                at = written.find("\r\n", at) + 2;
            }
            // The comparison is exact, so a saved zone reformatted as a number, such as "14.0" for
            // "14", would fail.
            EXPECT_EQ(written.substr(at, written.find("\r\n", at) - at), c.zone) << what;
        } else {
            EXPECT_EQ(env.messages.calls.back().title, "Warning!") << what;
            if (written.empty()) {
                EXPECT_FALSE(fs::exists(app.SettingsFile)) << what;
            } else {
                EXPECT_EQ(uitest::readBytes(app.SettingsFile), written) << what;
            }
        }
        EXPECT_EQ(settings.Text2.text(), handedOn) << what;
    }

    // The remembered zone serves the other windows' "Now": 21:30:10 local at
    // 14 h west is 11:30:10 UT the next day.
    env.clock.time = {2024, 1, 31, 21, 30, 10, 0};
    // The last accepted case was "14", so the settings now hold that zone, and the almanac's "Now"
    // uses the settings' zone.
    almanac::Form12& almanac = app.form12();
    uitest::userClick(almanac.Command4);
    // Text3 is the day and Text4 the hour, following the year, month, day, hour order of the
    // almanac's boxes.
    EXPECT_EQ(almanac.Text3.text(), "1");
    EXPECT_EQ(almanac.Text4.text(), "11");
}

}  // namespace
