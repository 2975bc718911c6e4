/*
 * Simulates the user for tests by building Qt key, mouse, close and leave events and delivering
 * them with QCoreApplication::sendEvent to the widgets behind the platform::ui controls. Text
 * helpers go through typeInto, which sends one key press and release per character. Click helpers
 * go through userClickAt and sendMouse, and buttons take their hit point from clickPoint.
 * sendEvent delivers synchronously, so each helper's effect can be checked as soon as it returns.
 */
#include "tests/ui/ui_test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>

namespace uitest {

namespace {

// Each event has key code 0 and carries the character only as event text, so widgets that insert
// event text receive it. For example, "ab" sends press a, release a, press b, release b.
void typeInto(QWidget* target, const std::string& text) {
    const QString t = QString::fromStdString(text);
    for (const QChar ch : t) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &release);
    }
}

void sendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    // The global position is derived from the local one, so handlers that read either coordinate
    // see the same point.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

// Keeps only Text items, in display-list order, and skips other kinds. A picture with no text
// gives an empty vector.
std::vector<std::string> printedLines(const platform::ui::Picture& picture) {
    std::vector<std::string> lines;
    for (const platform::ui::DrawItem& item : picture.displayList()) {
        if (item.kind == platform::ui::DrawItem::Kind::Text) {
            lines.push_back(item.text);
        }
    }
    return lines;
}

void userType(platform::ui::TextBox& box, const std::string& text) {
    // A non-null lineEdit means a single-line box. Otherwise the box is expected to have a
    // plainTextEdit.
    if (QLineEdit* line = box.lineEdit()) {
        // The first typed character replaces the selection. Empty text has no character to do
        // that, so a Delete press clears it instead.
        line->selectAll();
        if (text.empty()) {
            QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(line, &del);
        }
        typeInto(line, text);
    } else {
        QPlainTextEdit* plain = box.plainTextEdit();
        // The multi-line edit always gets Delete after select-all, so the old text is gone even
        // when text is empty.
        plain->selectAll();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(plain, &del);
        typeInto(plain, text);
    }
}

void userAppend(platform::ui::TextBox& box, const std::string& text) {
    if (QLineEdit* line = box.lineEdit()) {
        // Passing false moves the cursor to the end without selecting, so the typing is added
        // after the text instead of replacing it.
        line->end(false);
        typeInto(line, text);
    } else {
        QPlainTextEdit* plain = box.plainTextEdit();
        plain->moveCursor(QTextCursor::End);
        typeInto(plain, text);
    }
}

// Boxes are typed in vector order, and each box's text is replaced. Every pointer must be
// non-null.
void userTypeAll(const std::vector<std::pair<platform::ui::TextBox*, std::string>>& typed) {
    for (const auto& [box, text] : typed) {
        userType(*box, text);
    }
}

void userClickAt(QWidget* widget, QPoint pos, Qt::MouseButton button) {
    // The press holds the button. The release reports it as released with nothing held, as a real
    // release does.
    sendMouse(widget, QEvent::MouseButtonPress, pos, button, button);
    sendMouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void userClick(QWidget* widget) {
    // The centre of the widget's own rect, in local coordinates.
    userClickAt(widget, widget->rect().center());
}

void userClick(platform::ui::CommandButton& button) {
    userClick(button.widget());
}

namespace {

// Option buttons and check boxes take clicks on their indicator and caption
// only, not on the rest of their rectangle.
QPoint clickPoint(QAbstractButton* b, QStyle::SubElement element) {
    // The option is filled from the button's state, caption and icon so the style computes the
    // click rect for the button as shown. When the style returns no valid rect, the click falls
    // back to the widget's centre.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const QRect r = b->style()->subElementRect(element, &opt, b);
    return r.isValid() ? r.center() : b->rect().center();
}

}  // namespace

void userClick(platform::ui::OptionButton& button) {
    QAbstractButton* b = button.button();
    userClickAt(b, clickPoint(b, QStyle::SE_RadioButtonClickRect));
}

void userClick(platform::ui::CheckBox& box) {
    QAbstractButton* b = box.checkBox();
    userClickAt(b, clickPoint(b, QStyle::SE_CheckBoxClickRect));
}

void userClickRow(platform::ui::ListBox& list, int row) {
    QListWidget* w = list.listWidget();
    // Runs any pending item layout so visualItemRect gives the row's current position. The click
    // goes to the viewport because the item view receives its mouse input there.
    w->doItemsLayout();
    const QRect r = w->visualItemRect(w->item(row));
    userClickAt(w->viewport(), r.center());
}

void userKey(platform::ui::ListBox& list, Qt::Key key) {
    // Only a press is sent, with no release.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(list.listWidget(), &press);
}

void userPressKey(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

QWidget* userTabFrom(platform::ui::TextBox& box, bool backwards) {
    QWidget* widget = box.widget();
    // Focus is set first so the Tab moves on from this box.
    widget->setFocus();
    // Backward moves use Qt::Key_Backtab with Shift held, the way Shift+Tab arrives from the
    // keyboard.
    QKeyEvent tab(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(widget, &tab);
    // The answer is the focus widget after the key has been handled.
    return widget->window()->focusWidget();
}

void mouseDown(platform::ui::Picture& picture, QPointF pixel, Qt::MouseButton button) {
    // The pressed button is also the only one held.
    sendMouse(picture.widget(), QEvent::MouseButtonPress, pixel, button, button);
}

void mouseMove(platform::ui::Picture& picture, QPointF pixel, Qt::MouseButtons buttons) {
    // A move names no button and reports only the held buttons.
    sendMouse(picture.widget(), QEvent::MouseMove, pixel, Qt::NoButton, buttons);
}

void mouseUp(platform::ui::Picture& picture, QPointF pixel, Qt::MouseButton button) {
    sendMouse(picture.widget(), QEvent::MouseButtonRelease, pixel, button, Qt::NoButton);
}

void mouseLeave(platform::ui::Picture& picture) {
    // A plain Leave event, with no position.
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(picture.widget(), &e);
}

void userCloseWindow(QWidget* window) {
    // Delivers the close to the window's event handling, as a title-bar close would.
    QCloseEvent e;
    QCoreApplication::sendEvent(window, &e);
}

}  // namespace uitest
