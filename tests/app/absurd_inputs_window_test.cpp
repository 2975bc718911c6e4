// Absurd numbers typed into every field of the main and the tool windows,
// then the computing buttons pressed (the main window's preload and
// reduction too), list entries picked and the pictures clicked:
// whatever the windows show then (fields, labels, lists, pictures, messages)
// holds no "inf", "Infinity" or "nan", and no longitude beyond 180 degrees.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "almanac/almanac_window.h"
#include "almanac/rise_set_window.h"
#include "app/app.h"
#include "app/main_window.h"
#include "app/settings_window.h"
#include "calculators/calculators_window.h"
#include "calculators/course_calculator_window.h"
#include "calculators/protractor_window.h"
#include "calculators/single_shot_window.h"
#include "globe/globe_window.h"
#include "lunar/lunar_window.h"
#include "planner/planner_window.h"
#include "platform/numtext.h"
#include "platform/ui/picture.h"
#include "reduction/assumed_position_dialog.h"
#include "reduction/plot_window.h"
#include "reduction/report_window.h"
#include "reduction/sight_entry_window.h"
#include "tests/ui/temp_folder.h"
#include "tests/ui/ui_test_support.h"
#include "tests/ui/window_inputs.h"

namespace {

using platform::ui::DrawItem;
using platform::ui::Picture;

// Services that take whatever the windows ask: messages are kept for the
// check, file dialogs are cancelled, prints and modal dialogs do nothing.
struct Seen {
    // Each entry is stored as "title: text", in the order the windows showed them. The fixtures
    // clear this list before each press, so a check only sees what that press caused.
    std::vector<std::string> messages;
};

// Every message is recorded and answered Ok, so a window that asks a question carries on along its
// Ok branch. beep does nothing.
class KeepMessages final : public platform::ui::Messages {
  public:
    // Keeps only a reference. The fixtures declare seen_ before app_, so seen_ is built first and
    // destroyed last, and it outlives the services held by the App.
    explicit KeepMessages(Seen& seen) : seen_(seen) {}
    platform::ui::MessageAnswer show(const std::string& text, const std::string& title,
                                     platform::ui::MessageButtons) override {
        seen_.messages.push_back(title + ": " + text);
        return platform::ui::MessageAnswer::Ok;
    }
    void beep() override {}

  private:
    Seen& seen_;
};

// Both dialogs return an empty path.
class CancelFileDialogs final : public platform::ui::FileDialogs {
  public:
    std::string openFile(const platform::ui::FileDialogRequest&) override { return {}; }
    std::string saveFile(const platform::ui::FileDialogRequest&) override { return {}; }
};

// Both print calls report success and produce no output.
class NoPrinter final : public platform::ui::Printer {
  public:
    bool printImage(const QImage&, const std::string&) override { return true; }
    bool printText(const std::vector<std::string>&, const QFont&, const std::string&) override {
        return true;
    }
};

// The same local instant on every call, so "Now" buttons and any defaults taken from the clock
// give identical results on every run.
class FixedClock final : public platform::ui::Clock {
  public:
    platform::ui::LocalDateTime now() override { return {2024, 6, 21, 12, 0, 0, 0}; }
};

// Every draw returns the same value and reseeding is ignored, so anything random in the windows
// repeats from run to run.
class HalfRandom final : public platform::ui::Random {
  public:
    double next() override { return 0.5; }
    void reseed(double) override {}
};

// Returns false without showing the dialog it is given.
class CancelModal final : public platform::ui::ModalRunner {
  public:
    bool run(platform::ui::Dialog&) override { return false; }
};

// Fills all six service slots. Only the message service keeps state, and it writes into `seen`, so
// `seen` must live at least as long as the App that receives these services.
platform::ui::Services permissive(Seen& seen) {
    platform::ui::Services s;
    s.messages = std::make_unique<KeepMessages>(seen);
    s.fileDialogs = std::make_unique<CancelFileDialogs>();
    s.printer = std::make_unique<NoPrinter>();
    s.clock = std::make_unique<FixedClock>();
    s.random = std::make_unique<HalfRandom>();
    s.modalRunner = std::make_unique<CancelModal>();
    return s;
}

// The word must not touch a letter on either side, and case-insensitive matching makes the class
// exclude capitals too. "1.#INF", "-nan" and "NaN" match. "information" and "Infinite" do not,
// because a letter follows "inf" and neither word is "infinity".
const QRegularExpression kNotANumber(QStringLiteral("(^|[^a-z])(inf|infinity|nan)([^a-z]|$)"),
                                     QRegularExpression::CaseInsensitiveOption);
// A longitude as the windows show it: "W 70° 1.3'", "E  55 °  33.9  '".
const QRegularExpression kLongitude(QStringLiteral("(^|[^A-Za-z])[EW] +(-?[0-9]+) *°"));

// A longitude shown beyond 180 degrees.
bool unwrappedLongitude(const std::string& text) {
    // globalMatch yields each E or W degrees group in the text, and captured(2) is the signed
    // degree count. For example, "W 190° 2'" gives 190, which returns true, while "E 180° 0'"
    // gives 180, which passes. A letter directly before the E or W, as in "SE 200°", prevents a
    // match.
    QRegularExpressionMatchIterator matches = kLongitude.globalMatch(QString::fromStdString(text));
    while (matches.hasNext()) {
        if (std::abs(matches.next().captured(2).toLongLong()) > 180) {
            return true;
        }
    }
    return false;
}

// Every text the window shows, with where it stands.
std::vector<std::string> shownTexts(const QWidget& window, const std::vector<Picture*>& pictures) {
    // findChildren searches all descendants, not only direct children. Each text is prefixed with
    // its kind so a failure shows where it came from. Picture text lives in display lists rather
    // than widgets, so pictures are passed in separately.
    std::vector<std::string> texts;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        texts.push_back("box: " + box->text().toStdString());
    }
    for (const QTextEdit* box : window.findChildren<QTextEdit*>()) {
        texts.push_back("box: " + box->toPlainText().toStdString());
    }
    for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
        texts.push_back("box: " + box->toPlainText().toStdString());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts.push_back("label: " + label->text().toStdString());
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        // Every row of every list is read, including rows that are not visible.
        for (int row = 0; row < list->count(); ++row) {
            texts.push_back("list: " + list->item(row)->text().toStdString());
        }
    }
    for (const Picture* picture : pictures) {
        // Only text draw items are taken; lines and shapes carry no text to check.
        for (const DrawItem& item : picture->displayList()) {
            if (item.kind == DrawItem::Kind::Text) {
                texts.push_back("picture: " + item.text);
            }
        }
    }
    return texts;
}

// One window of the sweep: its pictures, its computing buttons and lists.
struct Tool {
    // Used in failure messages and looked up by CalculatorAbsurdInputs::tool, so it must match the
    // names listed there exactly.
    std::string name;
    // The window whose editable fields get the absurd numbers and whose texts are checked.
    std::function<platform::ui::Form&(app::App&)> window;
    // The pictures whose drawn text is checked. For the main window this is form2's picture, not
    // one of form1's.
    std::function<std::vector<Picture*>(app::App&)> pictures;
    // Presses the buttons, picks the list entries and clicks the pictures.
    std::function<void(app::App&)> press;
    // Other windows the buttons fill (none when empty).
    std::function<std::vector<QWidget*>(app::App&)> filled = {};
};

// The Sun, the Moon, the planets and every seventh star.
void clickRows(platform::ui::ListBox& list) {
    // The row steps by 1 while below 6 and by 7 from then on: 0, 1, 2, 3, 4, 5, 6, 13, 20, 27 and
    // so on, until count() is reached. An empty list gets no clicks.
    for (int row = 0; row < list.count(); row += row < 6 ? 1 : 7) {
        uitest::userClickRow(list, row);
    }
}

void clickAround(Picture& picture) {
    // The clicks stay inside a box one fifteenth of the picture's size in each direction. A 600 by
    // 450 picture gives a 40 by 30 box and clicks at (20,15), (3,3) and (37,10). Each click is a
    // left-button drag of 7 to the right and 5 down.
    const QSize size(picture.width() / 15, picture.height() / 15);
    for (const QPointF at : {QPointF(size.width() / 2.0, size.height() / 2.0), QPointF(3, 3),
                             QPointF(size.width() - 3.0, size.height() / 3.0)}) {
        uitest::mouseDown(picture, at, Qt::LeftButton);
        uitest::mouseMove(picture, at + QPointF(7, 5), Qt::LeftButton);
        uitest::mouseUp(picture, at + QPointF(7, 5), Qt::LeftButton);
    }
}

// The order is fixed: the sweep indexes this vector by 0 to 9, and the calculator tests look
// entries up by name. The vector is rebuilt on every call.
std::vector<Tool> tools() {
    return {
        {"main window", [](app::App& a) -> platform::ui::Form& { return a.form1(); },
         [](app::App& a) { return std::vector<Picture*>{&a.form2().Picture1}; },
         [](app::App& a) {
             // Preloading comes before reducing, so the reduction runs with the tool windows
             // already filled.
             app::Form1& f = a.form1();
             uitest::userClick(f.Command7);  // preload the tools
             uitest::userClick(f.Command1);  // reduce and plot
         },
         [](app::App& a) {
             // These eight windows are read without their pictures, so only their widget texts are
             // checked for the main window.
             return std::vector<QWidget*>{&a.form8(),  &a.form10(), &a.form11(), &a.form12(),
                                          &a.form13(), &a.form15(), &a.form55(), &a.form4()};
         }},
        {"lunar", [](app::App& a) -> platform::ui::Form& { return a.form8(); },
         [](app::App& a) { return std::vector<Picture*>{&a.form8().Picture1}; },
         [](app::App& a) {
             lunar::Form8& f = a.form8();
             // Every seventh body, starting at row 0. Each one is picked and then computed with
             // Command2, so every picked body produces its own output.
             for (int row = 0; row < f.List1.count(); row += 7) {
                 uitest::userClickRow(f.List1, row);
                 uitest::userClick(f.Command2);
             }
         }},
        {"course calculator", [](app::App& a) -> platform::ui::Form& { return a.form9(); },
         [](app::App&) { return std::vector<Picture*>{}; },
         [](app::App& a) {
             calculators::Form9& f = a.form9();
             // Command1 and then Command4, each pressed once per round.
             uitest::userClick(f.Command1);
             uitest::userClick(f.Command4);
         }},
        {"calculators", [](app::App& a) -> platform::ui::Form& { return a.form10(); },
         [](app::App&) { return std::vector<Picture*>{}; },
         [](app::App& a) {
             calculators::Form10& f = a.form10();
             // The seven opening buttons go through userClick first. The seven computing buttons
             // after them are pressed with their own click().
             for (auto* open : {&f.Command4, &f.Command5, &f.Command7, &f.Command9, &f.Command11,
                                &f.Command14, &f.Command15}) {
                 uitest::userClick(*open);
             }
             for (auto* compute : {&f.Command1, &f.Command10, &f.Command12, &f.Command16,
                                   &f.Command2, &f.Command3, &f.Command17}) {
                 compute->click();
             }
         }},
        {"planner", [](app::App& a) -> platform::ui::Form& { return a.form11(); },
         [](app::App& a) {
             return std::vector<Picture*>{&a.form11().Picture1, &a.form11().Picture2};
         },
         [](app::App& a) {
             planner::Form11& f = a.form11();
             // Command3 first, so the pictures have been drawn before they are clicked.
             uitest::userClick(f.Command3);
             clickAround(f.Picture1);
         }},
        {"almanac", [](app::App& a) -> platform::ui::Form& { return a.form12(); },
         [](app::App& a) {
             return std::vector<Picture*>{&a.form12().Picture1, &a.form12().Picture2};
         },
         [](app::App& a) { clickRows(a.form12().List1); }},
        {"rise and set", [](app::App& a) -> platform::ui::Form& { return a.form13(); },
         [](app::App&) { return std::vector<Picture*>{}; },
         [](app::App& a) { uitest::userClick(a.form13().Command1); }},
        {"protractor", [](app::App& a) -> platform::ui::Form& { return a.form15(); },
         [](app::App& a) {
             return std::vector<Picture*>{&a.form15().Picture1, &a.form15().Picture2};
         },
         [](app::App& a) {
             calculators::Form15& f = a.form15();
             // Command17 before the clicks on Picture1. Picture2 is checked but never clicked.
             uitest::userClick(f.Command17);
             clickAround(f.Picture1);
         }},
        {"globe", [](app::App& a) -> platform::ui::Form& { return a.form16(); },
         [](app::App& a) { return std::vector<Picture*>{&a.form16().Picture1}; },
         [](app::App& a) {
             globe::Form16& f = a.form16();
             // Command1 and then clicks on Picture1, the only picture checked.
             uitest::userClick(f.Command1);
             clickAround(f.Picture1);
         }},
        {"single sight", [](app::App& a) -> platform::ui::Form& { return a.form55(); },
         [](app::App& a) { return std::vector<Picture*>{&a.form55().Picture1}; },
         [](app::App& a) {
             calculators::Form55& f = a.form55();
             // Command1 then Command2. Picture1 is checked without being clicked.
             uitest::userClick(f.Command1);
             uitest::userClick(f.Command2);
         }},
    };
}

const std::vector<std::string>& absurdNumbers() {
    // 309 nines exceeds the largest double (about 1.8e308), so parsing it overflows. 1e308 still
    // fits, but doubling it does not. 4.9e-324 is the smallest positive double. "abc" and "" are
    // not numbers at all, and "-0" is a signed zero.
    static const std::vector<std::string> numbers = {std::string(309, '9'),
                                                     "-" + std::string(309, '9'),
                                                     "1e308",
                                                     "-1e308",
                                                     "1e300",
                                                     "-1e300",
                                                     "1e20",
                                                     "-1e20",
                                                     "4.9e-324",
                                                     "abc",
                                                     "",
                                                     "0",
                                                     "-0",
                                                     "1e9",
                                                     "99999"};
    return numbers;
}

// The parameter is an index into tools(). Members are built in declaration order: the scratch
// folder first, then seen_, then app_, which needs seen_ to exist already.
class AbsurdInputs : public ::testing::TestWithParam<std::size_t> {
  protected:
    // Presses the tool's buttons and checks every text shown then.
    void pressAndCheck(const Tool& tool, const std::string& what) {
        // Clearing here means only messages raised by this press are checked.
        seen_.messages.clear();
        tool.press(app_);
        std::vector<std::string> texts = shownTexts(tool.window(app_), tool.pictures(app_));
        // The std::function is empty unless set, and only the main window sets it.
        if (tool.filled) {
            for (const QWidget* other : tool.filled(app_)) {
                const std::vector<std::string> more = shownTexts(*other, {});
                texts.insert(texts.end(), more.begin(), more.end());
            }
        }
        // Messages are checked along with the widget texts, so a value shown only in a message box
        // is caught as well.
        texts.insert(texts.end(), seen_.messages.begin(), seen_.messages.end());
        for (const std::string& text : texts) {
            // EXPECT rather than ASSERT, so every bad text in a round is reported. Each report
            // names the tool, the round and the offending text.
            EXPECT_FALSE(kNotANumber.match(QString::fromStdString(text)).hasMatch())
                << tool.name << ", " << what << ": " << text;
            EXPECT_FALSE(unwrappedLongitude(text)) << tool.name << ", " << what << ": " << text;
        }
    }

    uitest::ScratchWorkingFolder folder_{"celnav-absurd"};
    Seen seen_;
    app::App app_{permissive(seen_)};
};

TEST_P(AbsurdInputs, NoWindowShowsAValueThatIsNoNumber) {
    // Stops the test if the scratch working folder could not be prepared.
    ASSERT_TRUE(folder_.ok());
    // A copy, because tools() builds a new vector on every call.
    const Tool tool = tools()[GetParam()];
    platform::ui::Form& window = tool.window(app_);
    window.showModeless();
    for (const std::string& number : absurdNumbers()) {
        // Every editable box gets the same number at once; read-only boxes keep their text. app_
        // lives through all fifteen rounds, so each round starts from whatever the previous press
        // left behind.
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            if (!box->isReadOnly()) {
                box->setText(QString::fromStdString(number));
            }
        }
        // Only the first 12 characters are kept, so a 309-digit number stays readable in failure
        // messages.
        pressAndCheck(tool, "every field " + number.substr(0, 12));
    }
}

// One field at a time absurd, the others as the window starts.
TEST_P(AbsurdInputs, OneAbsurdFieldAmongOrdinaryOnes) {
    ASSERT_TRUE(folder_.ok());
    const Tool tool = tools()[GetParam()];
    platform::ui::Form& window = tool.window(app_);
    window.showModeless();
    const std::vector<std::string> numbers = {std::string(309, '9'), "-" + std::string(309, '9'),
                                              "1e300", "-1e20", "abc"};
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (box->isReadOnly()) {
            continue;
        }
        // The starting text is restored after the five numbers, so exactly one field is absurd in
        // each round.
        const QString ordinary = box->text();
        for (const std::string& number : numbers) {
            box->setText(QString::fromStdString(number));
            // Fields are identified in failure messages by their top-left corner in window
            // coordinates.
            const QPoint at = box->mapTo(&window, QPoint(0, 0));
            pressAndCheck(tool, "the field at " + std::to_string(at.x()) + ", " +
                                    std::to_string(at.y()) + " " + number.substr(0, 12));
        }
        box->setText(ordinary);
    }
}

// Indices 0 to 9 cover the ten entries of tools(). Adding a tool means raising the upper bound
// here.
INSTANTIATE_TEST_SUITE_P(ToolWindows, AbsurdInputs, ::testing::Range<std::size_t>(0, 10));

// ---- Calculator windows: no impossible answer ------------------------------
// The course and heading calculator, the calculators window, the protractor
// and the single-sight reduction with impossible numbers in their fields: a
// refused field gives its warning (or the protractor's line) and empty
// results, so no latitude beyond a pole is ever shown, a latitude typed
// beyond 90 degrees is always refused by name (or, with every field absurd,
// some field is refused by name first), and the heading calculator shows a
// heading only for a desired course of 0 to 360.

// A latitude as the calculators show it: "N 40° 24'", "Position Fix    N 12 ° ".
const QRegularExpression kCalculatorLatitude(QStringLiteral("(^|[^A-Za-z])[NS] +(-?[0-9]+) *°"));

// Works like unwrappedLongitude, but on N or S degree groups with a bound of 90. "S 91° 0'"
// returns true, and "N 90° 0'" passes.
bool latitudeBeyondAPole(const std::string& text) {
    QRegularExpressionMatchIterator matches =
        kCalculatorLatitude.globalMatch(QString::fromStdString(text));
    while (matches.hasNext()) {
        if (std::abs(matches.next().captured(2).toLongLong()) > 90) {
            return true;
        }
    }
    return false;
}

class CalculatorAbsurdInputs : public ::testing::TestWithParam<const char*> {
  protected:
    // Finds the tool by name. If the name is unknown, it records a failure and returns the first
    // tool so the test can still run.
    Tool tool() const {
        for (const Tool& t : tools()) {
            if (t.name == GetParam()) {
                return t;
            }
        }
        ADD_FAILURE() << "no tool " << GetParam();
        return tools().front();
    }

    // The degrees boxes of the tool's latitudes.
    std::vector<const QWidget*> latitudeBoxes(const Tool& t) {
        // Chosen by tool name. The course calculator gets no boxes, so no refusal by name is ever
        // required of it.
        if (t.name == "calculators") {
            const calculators::Form10& f = app_.form10();
            return {f.Text113.widget(), f.Text5.widget(),  f.Text21.widget(), f.Text26.widget(),
                    f.Text30.widget(),  f.Text43.widget(), f.Text39.widget()};
        }
        if (t.name == "protractor") {
            const calculators::Form15& f = app_.form15();
            return {f.Text43.widget(), f.Text39.widget(), f.Text2.widget()};
        }
        if (t.name == "single sight") {
            return {app_.form55().Text25.widget()};
        }
        return {};
    }

    // RefusedLatitude: a latitude degrees box holds a value beyond 90 (or
    // text that is no number); AnyField: other fields may be refused first.
    void pressAndCheck(const Tool& t, const std::string& what, bool RefusedLatitude = false,
                       bool AnyField = false) {
        // Clearing here means only messages raised by this press count, including for
        // latitudeNamed.
        seen_.messages.clear();
        t.press(app_);
        std::vector<std::string> texts = shownTexts(t.window(app_), t.pictures(app_));
        texts.insert(texts.end(), seen_.messages.begin(), seen_.messages.end());
        bool latitudeNamed = false;
        for (const std::string& text : texts) {
            EXPECT_FALSE(kNotANumber.match(QString::fromStdString(text)).hasMatch())
                << t.name << ", " << what << ": " << text;
            EXPECT_FALSE(latitudeBeyondAPole(text)) << t.name << ", " << what << ": " << text;
            // A text counts when it contains " must " and either mentions "Latitude" or AnyField
            // is set. For example, "Warning!: Latitude must be ..." counts. With AnyField, a
            // warning about any field is enough.
            latitudeNamed =
                latitudeNamed || ((AnyField || text.find("Latitude") != std::string::npos) &&
                                  text.find(" must ") != std::string::npos);
        }
        // A refusal is only required when the caller says a latitude box holds an impossible
        // value.
        if (RefusedLatitude) {
            EXPECT_TRUE(latitudeNamed) << t.name << ", " << what;
        }
        if (t.name == "course calculator") {
            const calculators::Form9& f = app_.form9();
            // rfind with position 0 tests for a prefix. The desired course is only checked when
            // Label17 actually shows a heading.
            if (f.Label17.caption().rfind("Heading course = ", 0) == 0) {
                // Text8's value as read by platform::leadingNumber must lie between 0 and 360
                // inclusive.
                const double desired = platform::leadingNumber(f.Text8.text());
                EXPECT_TRUE(desired >= 0 && desired <= 360) << what << ": " << f.Text8.text();
            }
        }
    }

    uitest::ScratchWorkingFolder folder_{"celnav-absurd-calculators"};
    Seen seen_;
    app::App app_{permissive(seen_)};
};

TEST_P(CalculatorAbsurdInputs, NoImpossibleAnswer) {
    ASSERT_TRUE(folder_.ok());
    const Tool t = tool();
    platform::ui::Form& window = t.window(app_);
    window.showModeless();
    // Some values lie just beyond a pole, some at or past the 180 and 360 angle limits, and some
    // are far out. With the refusal test |value| > 90, "-10" needs no refusal, while "90.5" and
    // "-1e20" do.
    const std::vector<std::string> numbers = {
        "95", "90.5", "180", "200", "370", "-10", "99999", "1e300", "-1e20", std::string(309, '9')};
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!box->isReadOnly()) {
            boxes.push_back(box);
        }
    }
    const std::vector<const QWidget*> latitudes = latitudeBoxes(t);
    // One field at a time, the others as the window starts.
    for (QLineEdit* box : boxes) {
        const QString ordinary = box->text();
        // A box counts as a latitude box when it is the same widget that latitudeBoxes returned
        // for this tool.
        const bool latitude = std::find(latitudes.begin(), latitudes.end(), box) != latitudes.end();
        for (const std::string& number : numbers) {
            box->setText(QString::fromStdString(number));
            const QPoint at = box->mapTo(&window, QPoint(0, 0));
            // A refusal is required only when this box is a latitude box and the number lies
            // beyond 90 either way.
            pressAndCheck(t,
                          "the field at " + std::to_string(at.x()) + ", " + std::to_string(at.y()) +
                              " " + number.substr(0, 12),
                          latitude && std::fabs(platform::leadingNumber(number)) > 90);
        }
        // Restored before moving on, so the next box is tested against the window's own starting
        // values.
        box->setText(ordinary);
    }
    // Every field at once.
    for (const std::string& number : numbers) {
        for (QLineEdit* box : boxes) {
            box->setText(QString::fromStdString(number));
        }
        // AnyField is set because, with every box absurd, some other field may be refused before
        // any latitude.
        pressAndCheck(t, "every field " + number.substr(0, 12),
                      !latitudes.empty() && std::fabs(platform::leadingNumber(number)) > 90, true);
    }
}

// These four names must match Tool names exactly, or tool() records a failure.
INSTANTIATE_TEST_SUITE_P(CalculatorWindows, CalculatorAbsurdInputs,
                         ::testing::Values("course calculator", "calculators", "protractor",
                                           "single sight"));

// ------------------------------------------- almanac, planner and rise/set
// Their computing buttons (a body picked in the almanac's list) refuse an
// impossible date, time of day, latitude, Delta T or, for "Now", time zone:
// a "Warning!" naming the field, and none of the window's outputs.

struct CheckedField {
    // Finds the box inside its window on the App passed in.
    std::function<platform::ui::TextBox&(app::App&)> box;
    // The warning must begin with this label, followed by " must be ".
    std::string label;
};

struct CheckedWindow {
    // Used only in failure messages.
    std::string name;
    // A plain function pointer, which the captureless lambdas in checkedWindows convert to.
    platform::ui::Form& (*window)(app::App&);
    // Types a possible instant (and position) into the window.
    std::function<void(app::App&)> ordinary;
    // Each field gets every impossible number in turn, one field at a time.
    std::vector<CheckedField> fields;
    // Runs the window's computation. It is called repeatedly, so it must compute again on every
    // call.
    std::function<void(app::App&)> compute;
    // What the window shows as its answer: captions, list lines, drawings.
    std::function<std::vector<std::string>(app::App&)> answer;
    // "Now" with the time zone it reads set to `zone`; its date boxes.
    std::function<void(app::App&, const std::string& zone)> now;
    // Read before and after "Now", to show that a refused zone writes no date or time into these
    // boxes.
    std::function<std::vector<std::string>(app::App&)> dateBoxes;
    // "Now" reads the settings' zone, which cannot be typed into: its
    // refusal says where the zone is set.
    bool settingsZone = true;
};

// Empty captions are skipped, so a window that has cleared all its answer labels yields an empty
// vector.
std::vector<std::string> captions(const std::vector<const platform::ui::Label*>& labels) {
    std::vector<std::string> shown;
    for (const platform::ui::Label* label : labels) {
        if (!label->caption().empty()) {
            shown.push_back("label: " + label->caption());
        }
    }
    return shown;
}

// Adds one entry per picture that holds any draw item, giving its item count. Empty pictures add
// nothing.
void addDrawings(std::vector<std::string>& shown, const std::vector<const Picture*>& pictures) {
    for (const Picture* picture : pictures) {
        if (!picture->displayList().empty()) {
            shown.push_back("drawing of " + std::to_string(picture->displayList().size()));
        }
    }
}

// Captures the member pointer and the App accessor by value, so the returned getter works on any
// App it is later given.
template <typename Form>
CheckedField field(platform::ui::TextBox Form::*box, Form& (app::App::*window)(),
                   std::string label) {
    return {[box, window](app::App& a) -> platform::ui::TextBox& { return (a.*window)().*box; },
            std::move(label)};
}

std::vector<CheckedWindow> checkedWindows() {
    using almanac::Form12;
    using almanac::Form13;
    using planner::Form11;
    // Three entries, matching the index range 0 to 2 used below.
    return {
        {"almanac",
         [](app::App& a) -> platform::ui::Form& { return a.form12(); },
         [](app::App& a) {
             Form12& f = a.form12();
             // Seven values, one for each field in the checked list below.
             for (auto [box, text] : {std::pair{&f.Text1, "2024"},
                                      {&f.Text2, "6"},
                                      {&f.Text3, "15"},
                                      {&f.Text4, "14"},
                                      {&f.Text5, "23"},
                                      {&f.Text6, "17"},
                                      {&f.Text11, "69.2"}}) {
                 uitest::userType(*box, text);
             }
         },
         {field(&Form12::Text1, &app::App::form12, "Year"),
          field(&Form12::Text2, &app::App::form12, "Month"),
          field(&Form12::Text3, &app::App::form12, "Day"),
          field(&Form12::Text4, &app::App::form12, "UT hour"),
          field(&Form12::Text5, &app::App::form12, "UT minute"),
          field(&Form12::Text6, &app::App::form12, "UT second"),
          field(&Form12::Text11, &app::App::form12, "Delta T")},
         [](app::App& a) {
             Form12& f = a.form12();
             // Picks row 1 unless row 1 is already selected, in which case it picks row 0. Every
             // call therefore selects a different row from the current one.
             uitest::userClickRow(f.List1, f.List1.selectedIndex() == 1 ? 0 : 1);
         },
         [](app::App& a) {
             std::vector<std::string> shown;
             addDrawings(shown, {&a.form12().Picture1, &a.form12().Picture2});
             return shown;
         },
         [](app::App& a, const std::string& zone) {
             // The zone goes into form7's Text2, where the settings keep it, and then the
             // almanac's Command4 is pressed.
             a.form7().Text2.setText(zone);
             uitest::userClick(a.form12().Command4);
         },
         [](app::App& a) {
             Form12& f = a.form12();
             return std::vector<std::string>{f.Text1.text(), f.Text2.text(), f.Text3.text(),
                                             f.Text4.text(), f.Text5.text(), f.Text6.text()};
         }},
        {"planner",
         [](app::App& a) -> platform::ui::Form& { return a.form11(); },
         uitest::typePlannerNight,
         {field(&Form11::Text1, &app::App::form11, "Year"),
          field(&Form11::Text2, &app::App::form11, "Month"),
          field(&Form11::Text3, &app::App::form11, "Day"),
          field(&Form11::Text4, &app::App::form11, "UT hour"),
          field(&Form11::Text5, &app::App::form11, "UT minute"),
          field(&Form11::Text11, &app::App::form11, "UT second"),
          field(&Form11::Text113, &app::App::form11, "Latitude"),
          field(&Form11::Text6, &app::App::form11, "Latitude minutes"),
          field(&Form11::Text8, &app::App::form11, "Delta T")},
         [](app::App& a) { uitest::userClick(a.form11().Command3); },
         [](app::App& a) {
             Form11& f = a.form11();
             std::vector<std::string> shown =
                 captions({&f.Label23, &f.Label15, &f.Label24, &f.Label16, &f.Label21});
             for (int row = 0; row < f.List1.count(); ++row) {
                 shown.push_back("list: " + f.List1.item(row));
             }
             addDrawings(shown, {&f.Picture1, &f.Picture2});
             return shown;
         },
         [](app::App& a, const std::string& zone) {
             // The planner reads its zone from its own Text10, which is why settingsZone is false
             // for it.
             uitest::userType(a.form11().Text10, zone);
             uitest::userClick(a.form11().Command6);  // "Now + refresh star map"
         },
         [](app::App& a) {
             Form11& f = a.form11();
             return std::vector<std::string>{f.Text1.text(), f.Text2.text(), f.Text3.text(),
                                             f.Text4.text(), f.Text5.text(), f.Text11.text()};
         },
         false},
        {"rise and set",
         [](app::App& a) -> platform::ui::Form& { return a.form13(); },
         uitest::typeRiseSetDay,
         {field(&Form13::Text1, &app::App::form13, "Year"),
          field(&Form13::Text2, &app::App::form13, "Month"),
          field(&Form13::Text3, &app::App::form13, "UT Day"),
          field(&Form13::Text113, &app::App::form13, "DR Latitude"),
          field(&Form13::Text8, &app::App::form13, "DR Latitude minutes"),
          field(&Form13::Text11, &app::App::form13, "Delta T")},
         [](app::App& a) { uitest::userClick(a.form13().Command1); },
         [](app::App& a) {
             Form13& f = a.form13();
             // Only captions count here: rise and set has no list or picture in its answer.
             return captions({&f.Label23, &f.Label15, &f.Label24, &f.Label4});
         },
         [](app::App& a, const std::string& zone) {
             a.form7().Text2.setText(zone);
             uitest::userClick(a.form13().Command4);
         },
         [](app::App& a) {
             Form13& f = a.form13();
             return std::vector<std::string>{f.Text1.text(), f.Text2.text(), f.Text3.text()};
         }},
    };
}

// Numbers no checked field can take: beyond every year, month, day, hour,
// minute, second, latitude (either sign) and Delta T.
const std::vector<std::string>& impossibleNumbers() {
    // The same magnitudes as above but written out in digits, with no exponent. "1000000000" and
    // "99999" are large but still plainly readable numbers.
    static const std::vector<std::string> numbers = {std::string(309, '9'),
                                                     "-" + std::string(309, '9'),
                                                     "1" + std::string(300, '0'),
                                                     "-1" + std::string(20, '0'),
                                                     "1000000000",
                                                     "99999"};
    return numbers;
}

class ImpossibleInputs : public ::testing::TestWithParam<std::size_t> {
  protected:
    uitest::ScratchWorkingFolder folder_{"celnav-impossible"};
    Seen seen_;
    app::App app_{permissive(seen_)};
};

TEST_P(ImpossibleInputs, TheComputationSaysWhichFieldAndShowsNoAnswer) {
    ASSERT_TRUE(folder_.ok());
    // A copy, because checkedWindows() builds a new vector on every call.
    const CheckedWindow w = checkedWindows()[GetParam()];
    w.window(app_).showModeless();
    w.ordinary(app_);
    seen_.messages.clear();
    // A baseline run: an ordinary instant must compute without any message and produce an answer.
    // Without this, an empty answer later would prove nothing.
    w.compute(app_);
    ASSERT_EQ(seen_.messages, std::vector<std::string>{}) << w.name;
    ASSERT_FALSE(w.answer(app_).empty()) << w.name << ": an ordinary instant has an answer";
    for (const CheckedField& f : w.fields) {
        for (const std::string& number : impossibleNumbers()) {
            const std::string what = w.name + ", " + f.label + " " + number.substr(0, 12);
            // Typing the ordinary values and computing before each impossible value means an
            // answer is showing beforehand. The empty answer checked at the end then shows that
            // the refused computation cleared it.
            w.ordinary(app_);
            w.compute(app_);
            uitest::userType(f.box(app_), number);
            seen_.messages.clear();
            w.compute(app_);
            // Exactly one message, which is a "Warning!" whose text begins with the field's label.
            ASSERT_EQ(seen_.messages.size(), 1u) << what;
            // rfind with position 0 is a prefix test on "title: text", such as "Warning!: Month
            // must be ...".
            EXPECT_EQ(seen_.messages[0].rfind("Warning!: " + f.label + " must be ", 0), 0u)
                << what << ": " << seen_.messages[0];
            EXPECT_EQ(w.answer(app_), std::vector<std::string>{}) << what;
        }
    }
}

TEST_P(ImpossibleInputs, NowSaysTheZoneIsImpossibleAndWritesNothing) {
    ASSERT_TRUE(folder_.ok());
    const CheckedWindow w = checkedWindows()[GetParam()];
    w.window(app_).showModeless();
    // The first two zones are far out of range. -15 and 24 lie just beyond the ±14 limit named in
    // the refusal.
    for (const std::string& zone : {"1" + std::string(300, '0'), std::string(309, '9'),
                                    std::string("-15"), std::string("24")}) {
        w.ordinary(app_);
        const std::vector<std::string> typed = w.dateBoxes(app_);
        seen_.messages.clear();
        w.now(app_, zone);
        // The wording depends on settingsZone. It must be the only message, matched in full.
        const std::string refusal =
            w.settingsZone ? "Warning!: The time zone of the settings must be -14 to 14 hours: "
                             "set it in the sight planner and press \"Remember these settings "
                             "as my default\""
                           : "Warning!: Time zone must be -14 to 14 hours";
        EXPECT_EQ(seen_.messages, std::vector<std::string>{refusal})
            << w.name << ", zone " << zone.substr(0, 12);
        // The date boxes must still hold exactly what ordinary typed.
        EXPECT_EQ(w.dateBoxes(app_), typed) << w.name;
    }
}

// One instantiation per entry of checkedWindows(), indices 0 to 2.
INSTANTIATE_TEST_SUITE_P(AlmanacPlannerRiseSet, ImpossibleInputs,
                         ::testing::Range<std::size_t>(0, 3));

// ------------------------------------------------ impossible inputs: lunar,
// main window and sight entry
//
// Values each field can hold as a number but no sight can have: no answer
// is given (the lunar output names the field, the main window and the sight
// entry warn), and nothing shown holds "inf" or "nan".

class LunarMainEntryInputs : public ::testing::Test {
  protected:
    // Every text the window and the named pictures show, checked as the sweep
    // above checks them.
    void expectNoNonsense(const QWidget& window, const std::vector<Picture*>& pictures,
                          const std::string& what) {
        // Only the not-a-number check applies here; longitudes are not checked.
        std::vector<std::string> texts = shownTexts(window, pictures);
        texts.insert(texts.end(), seen_.messages.begin(), seen_.messages.end());
        for (const std::string& text : texts) {
            EXPECT_FALSE(kNotANumber.match(QString::fromStdString(text)).hasMatch())
                << what << ": " << text;
        }
    }

    // In the tests' own working folder: nothing here writes a file.
    Seen seen_;
    // Declared after seen_, so the message service's reference is valid from the start.
    app::App app_{permissive(seen_)};
};

TEST_F(LunarMainEntryInputs, TheLunarWindowGivesNoAnswer) {
    lunar::Form8& f = app_.form8();
    f.showModeless();
    // The Sun and the Moon of 2025 June 3 at 20:09:12 UTC.
    const std::vector<std::pair<platform::ui::TextBox*, std::string>> sight = {
        {&f.Text113, "15"},  {&f.Text6, "36.8"}, {&f.Text114, "54"}, {&f.Text7, "11.5"},
        {&f.Text2, "97"},    {&f.Text3, "36.3"}, {&f.Text4, "18"},   {&f.Text5, "1016"},
        {&f.Text15, "2025"}, {&f.Text14, "6"},   {&f.Text13, "3"},   {&f.Text12, "20"},
        {&f.Text17, "9"},    {&f.Text8, "12"},   {&f.Text11, "69.1"}};
    // Pairs of box and value. A box can appear more than once with different values, and each pair
    // is its own round.
    const std::vector<std::pair<platform::ui::TextBox*, std::string>> impossible = {
        {&f.Text113, "95"}, {&f.Text6, "5000"}, {&f.Text15, "1e20"}, {&f.Text15, "0"},
        {&f.Text14, "13"},  {&f.Text14, "0"},   {&f.Text13, "31"},   {&f.Text13, "-1"},
        {&f.Text12, "24"},  {&f.Text17, "60"},  {&f.Text8, "86400"}, {&f.Text11, "99999"},
        {&f.Text2, "180"},  {&f.Text2, "-97"},  {&f.Text2, "1000"},  {&f.Text12, "8"}};
    for (const auto& [box, typed] : impossible) {
        // Every round starts from the full sight, so only this round's single value is impossible.
        for (const auto& [field, value] : sight) {
            field->setText(value);
        }
        // Row 0 is picked before each computation.
        uitest::userClickRow(f.List1, 0);
        box->setText(typed);
        uitest::userClick(f.Command2);
        std::vector<std::string> lines;
        for (const DrawItem& item : f.Picture1.displayList()) {
            if (item.kind == DrawItem::Kind::Text) {
                lines.push_back(item.text);
            }
        }
        // One line that says why (08 h: the Sun is below the horizon), no time.
        ASSERT_EQ(lines.size(), 1u) << typed;
        EXPECT_EQ(lines[0].find("Correct time"), std::string::npos) << typed << lines[0];
        expectNoNonsense(f, {&f.Picture1}, "lunar " + typed);
    }
}

TEST_F(LunarMainEntryInputs, TheMainWindowNeitherDeadReckonsNorAsksForAnAssumedPosition) {
    app::Form1& f = app_.form1();
    f.showModeless();
    // Every field is set in each round, so one field at a time carries the impossible value.
    const std::vector<std::pair<platform::ui::TextBox*, std::string>> leg = {
        {&f.Text113, "40"},  {&f.Text6, "0"},     {&f.Text114, "30"}, {&f.Text7, "0"},
        {&f.Text9, "18"},    {&f.Text111, "0"},   {&f.Text10, "20"},  {&f.Text14, "6"},
        {&f.Text15, "2024"}, {&f.Text12, "20"},   {&f.Text11, "0"},   {&f.Text13, "20"},
        {&f.Text16, "6"},    {&f.Text17, "2024"}, {&f.Text8, "180"},  {&f.Text2, "6"}};
    const std::vector<std::pair<platform::ui::TextBox*, std::string>> impossible = {
        {&f.Text113, "95"},  {&f.Text6, "3001"},   {&f.Text10, "31"},  {&f.Text14, "13"},
        {&f.Text15, "1e20"}, {&f.Text9, "25"},     {&f.Text111, "61"}, {&f.Text13, "0"},
        {&f.Text16, "-6"},   {&f.Text17, "-2024"}, {&f.Text12, "-1"},  {&f.Text11, "60"}};
    f.Command1.setEnabled(true);  // as after a saved sight
    for (const auto& [box, typed] : impossible) {
        for (const auto& [field, value] : leg) {
            field->setText(value);
        }
        box->setText(typed);
        // Both buttons are pressed for every value, and each press is checked separately.
        for (platform::ui::CommandButton* button : {&f.Command7, &f.Command1}) {
            seen_.messages.clear();
            uitest::userClick(*button);
            // One warning naming the field; the assumed-position dialog was
            // never filled with a dead reckoning.
            ASSERT_EQ(seen_.messages.size(), 1u) << typed;
            // The message must start with "Warning!: " and contain " must be ".
            EXPECT_EQ(seen_.messages[0].rfind("Warning!: ", 0), 0u) << seen_.messages[0];
            EXPECT_NE(seen_.messages[0].find(" must be "), std::string::npos) << seen_.messages[0];
            EXPECT_EQ(app_.existingWindow<reduction::Form3>(), nullptr) << typed;
        }
        expectNoNonsense(f, {}, "main window " + typed);
    }
}

TEST_F(LunarMainEntryInputs, TheSightEntryComputesNoAlmanacForAnImpossibleInstant) {
    reduction::Form5& f = app_.form5();
    f.showModeless();
    // Six fields are reset before every impossible value.
    const std::vector<std::pair<platform::ui::TextBox*, std::string>> instant = {
        {&f.Text21, "2024"}, {&f.Text20, "3"}, {&f.Text19, "19"},
        {&f.Text18, "12"},   {&f.Text22, "0"}, {&f.Text2, "0"}};
    const std::vector<std::pair<platform::ui::TextBox*, std::string>> impossible = {
        {&f.Text21, "1e20"},  {&f.Text21, std::string(309, '9')},
        {&f.Text20, "13"},    {&f.Text19, "32"},
        {&f.Text19, "-0.5"},  {&f.Text18, "25"},
        {&f.Text22, "99999"}, {&f.Text2, "60.5"},
        {&f.Text2, "60"}};
    for (const auto& [box, typed] : impossible) {
        for (const auto& [field, value] : instant) {
            field->setText(value);
        }
        box->setText(typed);
        // Picking any of these rows must raise one warning.
        for (int row : {0, 1, 2, 6, 40}) {
            seen_.messages.clear();
            uitest::userClickRow(f.List1, row);
            ASSERT_EQ(seen_.messages.size(), 1u) << typed;
            EXPECT_NE(seen_.messages[0].find(" must be "), std::string::npos) << seen_.messages[0];
            // Picture1 may keep drawings, but it must hold no text items.
            EXPECT_TRUE(f.Picture1.displayList().empty() ||
                        std::none_of(
                            f.Picture1.displayList().begin(), f.Picture1.displayList().end(),
                            [](const DrawItem& item) { return item.kind == DrawItem::Kind::Text; }))
                << typed;
        }
        // Both pictures are checked, including Picture2, which the row picks above do not inspect.
        expectNoNonsense(f, {&f.Picture1, &f.Picture2}, "sight entry " + typed.substr(0, 12));
    }
}

}  // namespace
