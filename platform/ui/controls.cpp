/*
 * Wraps Qt widgets as controls placed and sized in twips, each with handlers that run on the
 * user's actions and on writes from code. A Control parents its widget to the Host's widget and
 * deletes it when the wrapper goes. Each control keeps its own state (the list's selected_, an
 * option's selected_) and sets a writing_ flag while code changes the widget, so the widget's
 * signals do not run the handlers twice. onSelectionChange and onTextChange wrap a handler so it
 * runs only when the chosen option or a box's text has really changed.
 */
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "platform/numtext.h"
#include "platform/seqfile.h"

namespace platform::ui {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A multi-line box's text with its line breaks as Qt keeps them ("\n").
QString plainTextOf(const std::string& s) {
    // A CR LF pair becomes one "\n"; text() turns each "\n" back into CR LF, so a text written
    // with CR LF reads back the same.
    return q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Captions of buttons and frames show "&" as written, not as a mnemonic.
QString literalCaption(const std::string& s) {
    // Qt takes a single "&" as a mnemonic marker, so it is doubled: "A&B" becomes "A&&B".
    // fromLiteralCaption undoes this when a caption is read back.
    return q(s).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

std::string fromLiteralCaption(const QString& s) {
    QString t = s;
    return t.replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString();
}

// Runs a control's handler when one is set.
void runHandler(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

QRect pixelRect(const TwipRect& r) {
    // The position and the size are converted by different functions, twipsToPixels and
    // twipsToSizePixels.
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToSizePixels(r.width),
                 twipsToSizePixels(r.height));
}

// Records list presses before the view acts on them.
class PressFilter : public QObject {
  public:
    PressFilter(QObject* parent, std::function<void()> onPress)
        : QObject(parent), onPress_(std::move(onPress)) {}

  protected:
    // Returns the base result, so the press still reaches the view after onPress_ has run and
    // before the view changes the selection.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            onPress_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onPress_;
};

// An option button that a click never unchecks: the group decides.
class OptionRadio : public QRadioButton {
  public:
    OptionRadio(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
        // Qt's own exclusivity is turned off; OptionButton::select unchecks the other buttons of
        // the same OptionGroup, whichever widget parents them.
        setAutoExclusive(false);
    }

  protected:
    void nextCheckState() override {
        // A click on a checked button leaves it checked, and the button still emits clicked.
        if (!isChecked()) {
            setChecked(true);
        }
    }
};

// A button that the Return or Enter key presses while it has the focus, as
// the space bar does; a default button of its window there is none.
class KeyPushButton : public QPushButton {
  public:
    explicit KeyPushButton(const QString& text) : QPushButton(text) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The keypad flag is masked out so the keypad's Enter counts like Return; any other
        // modifier leaves the key to QPushButton.
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && mods == Qt::NoModifier) {
            event->accept();
            // A held key is accepted but clicks only once, on its first press.
            if (!event->isAutoRepeat()) {
                click();
            }
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

// ------------------------------------------------------------------- Host

Host::Host(Form& form) : widget_(form.clientArea()) {}
Host::Host(Frame& frame) : widget_(frame.groupBox()) {}

// ---------------------------------------------------------------- Control

Control::Control(Host host, QWidget* widget, const TwipRect& rect) : widget_(widget) {
    // The widget takes the host's widget as its Qt parent and is shown at once, in the rect
    // converted to pixels.
    widget->setParent(host.widget());
    widget->setGeometry(pixelRect(rect));
    widget->show();
}

Control::~Control() {
    // The widget may be gone already, deleted with its Qt parent, and then nothing is deleted
    // here.
    if (QWidget* w = widget_.data()) {
        // The handlers belong to the wrapper that is going away: nothing the
        // widget emits while it is torn down may reach them.
        w->blockSignals(true);
        delete w;
    }
}

int Control::left() const {
    // The geometry is read back from the widget's pixels and converted to twips, so it gives the
    // pixel position, not the number last set.
    return pixelsToTwips(widget_->x());
}

int Control::top() const {
    return pixelsToTwips(widget_->y());
}

int Control::width() const {
    return pixelsToTwips(widget_->width());
}

int Control::height() const {
    return pixelsToTwips(widget_->height());
}

void Control::setLeft(double twips) {
    widget_->move(twipsToPixels(twips), widget_->y());
}

void Control::setTop(double twips) {
    widget_->move(widget_->x(), twipsToPixels(twips));
}

void Control::setWidth(double twips) {
    // Size changes call sizeChanged(); the moves above and below do not.
    widget_->resize(twipsToSizePixels(twips), widget_->height());
    sizeChanged();
}

void Control::setHeight(double twips) {
    widget_->resize(widget_->width(), twipsToSizePixels(twips));
    sizeChanged();
}

void Control::move(double left, double top) {
    widget_->move(twipsToPixels(left), twipsToPixels(top));
}

void Control::setGeometry(const TwipRect& rect) {
    widget_->setGeometry(pixelRect(rect));
    sizeChanged();
}

void Control::setVisible(bool visible) {
    widget_->setVisible(visible);
}

bool Control::visible() const {
    // isHidden reports only this widget's own flag, so a control inside a hidden frame still reads
    // as visible.
    return !widget_->isHidden();
}

void Control::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

bool Control::enabled() const {
    // WA_ForceDisabled is set only by setEnabled(false) on this widget, so a control inside a
    // disabled frame still reads as enabled.
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void Control::setToolTip(const std::string& text) {
    widget_->setToolTip(q(text));
}

void Control::setBold(bool bold) {
    QFont f = widget_->font();
    f.setBold(bold);
    widget_->setFont(f);
}

void Control::setFontSize(double points) {
    // A size of zero or less leaves the font unchanged.
    if (points > 0) {
        QFont f = widget_->font();
        f.setPointSizeF(points);
        widget_->setFont(f);
    }
}

void Control::setFontFamily(const std::string& family) {
    QFont f = widget_->font();
    f.setFamily(q(family));
    widget_->setFont(f);
}

void Control::setFixedPitchFont() {
    QFont f = widget_->font();
    f.setFamily(QStringLiteral("DejaVu Sans Mono"));
    // The style hint and the fixed pitch let Qt choose another monospace font when this family is
    // missing.
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    widget_->setFont(f);
}

void Control::setForeColor(const Color& color) {
    QPalette p = widget_->palette();
    const QColor c = toQColor(color);
    // WindowText, Text and ButtonText together cover labels, edit boxes and buttons; foreColor
    // reads WindowText back.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    widget_->setPalette(p);
}

void Control::setBackColor(const Color& color) {
    QPalette p = widget_->palette();
    const QColor c = toQColor(color);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    widget_->setPalette(p);
    // Without auto-fill, widgets such as labels do not paint the Window role, and the colour would
    // not show.
    widget_->setAutoFillBackground(true);
}

Color Control::foreColor() const {
    return fromQColor(widget_->palette().color(QPalette::WindowText));
}

Color Control::backColor() const {
    return fromQColor(widget_->palette().color(QPalette::Window));
}

void Control::setFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- TextBox

namespace {

QWidget* makeTextWidget(TextBox::Kind kind) {
    if (kind == TextBox::MultiLine) {
        auto* edit = new QPlainTextEdit;
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Lines break between words only. Breaking inside a word as well
        // makes the layout look for the word's end again on every line, a
        // cost with the square of a long run without blanks; such a run
        // scrolls sideways instead.
        edit->setWordWrapMode(QTextOption::WordWrap);
        // Tab moves on to the next control as in every other box; a tab
        // character comes only with a text written from code.
        edit->setTabChangesFocus(true);
        return edit;
    }
    return new QLineEdit;
}

// A line break (paragraph or line separator) is written as CR LF.
bool isLineBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n');
}

// A multi-line box's length as text() gives it.
qsizetype textLength(const QPlainTextEdit& edit) {
    const QString text = edit.toPlainText();
    // text() writes each "\n" as CR LF, so every line break counts twice: "ab\ncd" has length 6,
    // as "ab\r\ncd" does.
    return text.size() + text.count(QLatin1Char('\n'));
}

}  // namespace

TextBox::TextBox(Host host, const TwipRect& rect, const std::string& text, Kind kind)
    : Control(host, makeTextWidget(kind), rect) {
    if (kind == MultiLine) {
        plain_ = static_cast<QPlainTextEdit*>(widget());
        // Connected before the initial text is set, so editEnd_ marks the end of that text too,
        // and the first trim works from there.
        QObject::connect(plain_->document(), &QTextDocument::contentsChange, plain_,
                         [this](int position, int, int added) { editEnd_ = position + added; });
        plain_->setPlainText(plainTextOf(text));
        // The initial text is trimmed before the textChanged connection exists, so the constructor
        // runs no handler.
        keepWithinMaxLength();
        QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] {
            // Removing the excess emits textChanged again; trimming_ stops that inner call from
            // trimming again or running the handler.
            if (trimming_) {
                return;
            }
            keepWithinMaxLength();
            if (!writing_) {
                runHandler(change_);
            }
        });
    } else {
        line_ = static_cast<QLineEdit*>(widget());
        // A single-line box is held to kTextBoxMaxLength by Qt itself; only the multi-line box
        // needs keepWithinMaxLength.
        line_->setMaxLength(static_cast<int>(platform::kTextBoxMaxLength));
        line_->setText(q(text));
        // textEdited: only the user's edits (typing, paste, undo), never setText.
        QObject::connect(line_, &QLineEdit::textEdited, line_, [this] {
            if (!writing_) {
                runHandler(change_);
            }
        });
    }
}

TextBox::~TextBox() = default;

void TextBox::setText(const std::string& text) {
    // writing_ keeps the widget's own change signal from running the handler, so it runs once,
    // below. A multi-line text is still trimmed during this write.
    writing_ = true;
    if (plain_) {
        plain_->setPlainText(plainTextOf(text));
    } else {
        line_->setText(q(text));
    }
    writing_ = false;
    // Every write from code runs the handler, also an equal text.
    runHandler(change_);
}

std::string TextBox::text() const {
    if (plain_) {
        // Each "\n" Qt keeps comes out as CR LF, the form that plainTextOf and textLength expect.
        return plain_->toPlainText()
            .replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
            .toStdString();
    }
    return line_->text().toStdString();
}

void TextBox::keepWithinMaxLength() {
    // The excess is counted in text() characters, each line break as 2.
    const qsizetype excess =
        textLength(*plain_) - static_cast<qsizetype>(platform::kTextBoxMaxLength);
    if (excess <= 0) {
        return;
    }
    // Drop the end of what the last edit added (typing, a paste, a write
    // from code), as a single-line box does. Each character counts at least
    // one, so the `excess` characters before the edit's end hold enough.
    const int end = std::clamp(editEnd_, 0, plain_->document()->characterCount() - 1);
    const int start = static_cast<int>(std::max<qsizetype>(0, end - excess));
    QTextCursor cursor(plain_->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // selectedText gives line breaks as U+2029, which is why isLineBreak also accepts the
    // paragraph separator.
    const QString tail = cursor.selectedText();
    qsizetype dropped = 0;
    qsizetype count = 0;
    while (dropped < excess && count < tail.size()) {
        ++count;
        // Counts characters back from the edit's end until enough text() length is gone. For
        // example, with an excess of 3 and a tail ending in "ab", a break, then "c", the loop
        // takes "c" (1) and the break (3), so it removes 2 characters.
        dropped += isLineBreak(tail[tail.size() - count]) ? 2 : 1;
    }
    // Never half of a surrogate pair.
    if (count < tail.size() && tail[tail.size() - count].isLowSurrogate()) {
        ++count;
    }
    cursor.setPosition(end - static_cast<int>(count));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    trimming_ = true;
    // Joining the previous edit block makes the cut part of the edit that overflowed, so a single
    // undo reverts both.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
    trimming_ = false;
}

double Val(const TextBox& box) {
    // Reads the leading number of the whole text; a multi-line box's text carries CR LF breaks.
    return platform::leadingNumber(box.text());
}

void TextBox::setReadOnly(bool readOnly) {
    if (plain_) {
        plain_->setReadOnly(readOnly);
    } else {
        line_->setReadOnly(readOnly);
    }
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Host host, const TwipRect& rect)
    : Control(host, new QListWidget, rect), list_(static_cast<QListWidget*>(widget())) {
    // Single selection keeps selected_ a single index, or -1 for none.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    // The selection, not Qt's current row, is the list's index: focusing the
    // list moves the current row without selecting anything.
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
        if (!writing_) {
            userChangedSelection();
        }
    });
    QObject::connect(list_, &QListWidget::clicked, list_, [this](const QModelIndex& index) {
        if (!writing_) {
            userClickedRow(index.row());
        }
    });
    // Mouse presses arrive at the viewport, not the list widget, so the filter is installed there.
    list_->viewport()->installEventFilter(
        new PressFilter(list_, [this] { selectedAtPress_ = selected_; }));
}

ListBox::~ListBox() = default;

void ListBox::addItem(const std::string& text) {
    writing_ = true;
    list_->addItem(q(text));
    writing_ = false;
    // Adding an item keeps the selected row and re-applies it to the widget.
    showSelection();
}

void ListBox::setItems(const std::vector<std::string>& items) {
    writing_ = true;
    list_->clear();
    for (const std::string& s : items) {
        list_->addItem(q(s));
    }
    writing_ = false;
    // Refilling or clearing drops the selection without running the click handler.
    selected_ = -1;
    showSelection();
}

void ListBox::clear() {
    writing_ = true;
    list_->clear();
    writing_ = false;
    selected_ = -1;
    showSelection();
}

int ListBox::count() const {
    return list_->count();
}

std::string ListBox::item(int index) const {
    if (index < 0 || index >= list_->count()) {
        return {};
    }
    return list_->item(index)->text().toStdString();
}

void ListBox::setSelectedIndex(int index) {
    if (index < 0 || index >= list_->count()) {
        // Any index out of range means no selection.
        index = -1;
    }
    if (index == selected_) {
        // Setting the index already held only re-shows it; the handler runs only on a change.
        showSelection();
        return;
    }
    selected_ = index;
    showSelection();
    runHandler(click_);
}

// Makes the widget show selected_ (without running any handler).
void ListBox::showSelection() {
    writing_ = true;
    if (selected_ < 0) {
        list_->clearSelection();
        // The current row is reset as well, since Qt's current row can differ from the selection.
        list_->setCurrentRow(-1);
    } else {
        list_->setCurrentRow(selected_, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(selected_));
    }
    writing_ = false;
}

void ListBox::userChangedSelection() {
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    // In single selection there is at most one chosen item; none gives -1. An unchanged row runs
    // nothing.
    const int row = chosen.isEmpty() ? -1 : list_->row(chosen.front());
    if (row == selected_) {
        return;
    }
    selected_ = row;
    runHandler(click_);
}

void ListBox::userClickedRow(int row) {
    // A click on the entry that was already selected before the press.
    if (row >= 0 && row == selected_ && row == selectedAtPress_) {
        runHandler(click_);
    }
    // Reset after every click, so a later click is judged only by the value recorded at its own
    // press.
    selectedAtPress_ = -1;
}

// ------------------------------------------------------------ OptionGroup

OptionButton* OptionGroup::selected() const {
    // Buttons are searched in the order they joined the group; nullptr when none is selected.
    for (OptionButton* b : buttons_) {
        if (b->selected_) {
            return b;
        }
    }
    return nullptr;
}

void OptionGroup::clearSelection() {
    // Deselecting runs no handler.
    for (OptionButton* b : buttons_) {
        b->deselect();
    }
}

// ----------------------------------------------------------- OptionButton

OptionButton::OptionButton(Host host, const TwipRect& rect, const std::string& caption,
                           OptionGroup& group)
    : Control(host, new OptionRadio(literalCaption(caption), nullptr), rect),
      button_(static_cast<QAbstractButton*>(widget())),
      group_(group) {
    // The button registers with its group and leaves it in its destructor, so the group must still
    // exist when the button is destroyed.
    group_.buttons_.push_back(this);
    // clicked: the user's clicks only (setChecked emits no click).
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this] { userClicked(); });
}

OptionButton::~OptionButton() {
    auto& v = group_.buttons_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void OptionButton::setValue(bool selected) {
    if (!selected) {
        // Deselecting from code runs no handler.
        deselect();
        return;
    }
    if (selected_) {
        return;
    }
    select();
    // Only this button's handler runs; the buttons it deselected run none.
    runHandler(click_);
}

bool OptionButton::value() const {
    return selected_;
}

void OptionButton::select() {
    // Every other button of the group is unchecked first, so at most one button of a group is
    // selected.
    for (OptionButton* b : group_.buttons_) {
        if (b != this) {
            b->deselect();
        }
    }
    selected_ = true;
    button_->setChecked(true);
}

void OptionButton::deselect() {
    selected_ = false;
    button_->setChecked(false);
}

void OptionButton::userClicked() {
    // Runs on every click, also one on the button already selected; onSelectionChange filters such
    // clicks out.
    select();
    runHandler(click_);
}

void OptionButton::setCaption(const std::string& caption) {
    button_->setText(literalCaption(caption));
}

std::string OptionButton::caption() const {
    return fromLiteralCaption(button_->text());
}

// --------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Host host, const TwipRect& rect, const std::string& caption)
    : Control(host, new QCheckBox(literalCaption(caption)), rect),
      box_(static_cast<QCheckBox*>(widget())) {
    // clicked comes only from the user's clicks, so setValue runs the handler itself.
    QObject::connect(box_, &QAbstractButton::clicked, box_, [this] { runHandler(click_); });
}

void CheckBox::setValue(int value) {
    // Any nonzero value ticks the box; an unchanged value runs no handler.
    const bool ticked = value != 0;
    if (ticked == box_->isChecked()) {
        return;
    }
    box_->setChecked(ticked);
    runHandler(click_);
}

int CheckBox::value() const {
    return box_->isChecked() ? 1 : 0;
}

void CheckBox::setCaption(const std::string& caption) {
    box_->setText(literalCaption(caption));
}

std::string CheckBox::caption() const {
    return fromLiteralCaption(box_->text());
}

// ------------------------------------------------------------------ Label

Label::Label(Host host, const TwipRect& rect, const std::string& caption)
    : Control(host, new QLabel, rect), label_(static_cast<QLabel*>(widget())) {
    // Plain text, so markup in a caption shows as written; with word wrap and top alignment a long
    // caption runs down the label.
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setText(q(caption));
}

void Label::setCaption(const std::string& caption) {
    label_->setText(q(caption));
}

std::string Label::caption() const {
    return label_->text().toStdString();
}

void Label::setAlignment(Alignment alignment) {
    Qt::Alignment a = Qt::AlignLeft;
    if (alignment == AlignRight) {
        a = Qt::AlignRight;
    } else if (alignment == AlignCenter) {
        a = Qt::AlignHCenter;
    }
    // The text always stays at the top; only the horizontal alignment changes.
    label_->setAlignment(a | Qt::AlignTop);
}

// ---------------------------------------------------------- CommandButton

CommandButton::CommandButton(Host host, const TwipRect& rect, const std::string& caption)
    : Control(host, new KeyPushButton(literalCaption(caption)), rect),
      button_(static_cast<QPushButton*>(widget())) {
    // Not auto-default, so a focused button never becomes the window's default; Return and Enter
    // reach it through KeyPushButton.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this] { runHandler(click_); });
}

void CommandButton::click() {
    // Runs the handler directly, without the widget's click, and only while the button is enabled,
    // which in Qt also needs every parent enabled.
    if (button_->isEnabled()) {
        runHandler(click_);
    }
}

void CommandButton::setCaption(const std::string& caption) {
    button_->setText(literalCaption(caption));
}

std::string CommandButton::caption() const {
    return fromLiteralCaption(button_->text());
}

// ------------------------------------------------------------------ Frame

Frame::Frame(Host host, const TwipRect& rect, const std::string& caption)
    : Control(host, new QGroupBox(literalCaption(caption)), rect),
      box_(static_cast<QGroupBox*>(widget())) {}

void Frame::setCaption(const std::string& caption) {
    box_->setTitle(literalCaption(caption));
}

std::string Frame::caption() const {
    return fromLiteralCaption(box_->title());
}

void onSelectionChange(std::initializer_list<OptionButton*> options,
                       const std::function<void()>& handler) {
    // The options are copied into a vector, which each handler's copy of selected keeps.
    const std::vector<OptionButton*> all(options);
    const auto selected = [all]() -> const OptionButton* {
        for (const OptionButton* option : all) {
            if (option->value()) {
                return option;
            }
        }
        return nullptr;
    };
    // The option set at the last change, shared by the options' handlers.
    auto last = std::make_shared<const OptionButton*>(selected());
    for (OptionButton* option : all) {
        // Each option gets a click handler that runs the handler only when the selected option is
        // not the one recorded at the last change, so a click on the option already selected runs
        // nothing.
        option->onClick([selected, last, handler] {
            const OptionButton* now = selected();
            if (now != *last) {
                *last = now;
                handler();
            }
        });
    }
}

void onTextChange(const std::vector<TextBox*>& boxes, const std::function<void()>& handler) {
    for (TextBox* box : boxes) {
        // The box's text at the handler's last run for it.
        auto last = std::make_shared<std::string>(box->text());
        box->onChange([box, last, handler] {
            std::string now = box->text();
            // setText runs the change handler even when the text is equal; this comparison keeps
            // such a write from running the handler.
            if (now != *last) {
                *last = std::move(now);
                handler();
            }
        });
    }
}

}  // namespace platform::ui
