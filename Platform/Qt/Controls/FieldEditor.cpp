#include "Platform/Views/Controls/FieldEditor.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/Keys.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr std::string_view kSubject = "Editing a text";

/// Lets a callable judge each edit, whether it comes from a key, the clipboard or an input method.
class EditFilter final : public QValidator {
public:
    EditFilter(std::function<bool(const QString&)> accepts, QObject* parent)
        : QValidator(parent)
        , mAccepts(std::move(accepts))
    {
    }

    State validate(QString& text, int&) const override { return mAccepts(text) ? Acceptable : Invalid; }

private:
    std::function<bool(const QString&)> mAccepts;
};

Qt::Alignment toQtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::Center:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

/// The line edit of one edit. It lies over the field, which draws the background and hands it the keys and the mouse.
class FieldEditor::Widget final : public QLineEdit {
public:
    Widget(FieldEditor& editor, QWidget* parent)
        : QLineEdit(parent)
        , mEditor(&editor)
    {
        setFrame(false);
        setMaxLength(std::numeric_limits<int>::max());
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setValidator(new EditFilter([this](const QString& text) { return accepts(text); }, this));
        connect(this, &QLineEdit::textEdited, this, &Widget::reportText);
        // A keystroke or a paste that the field's formatter refuses changes nothing, and the user hears so.
        connect(
            this, &QLineEdit::inputRejected, this, [] { callGuarded(kSubject, [] { Application::shared().beep(); }); });
        connect(this, &QLineEdit::selectionChanged, this, &Widget::reportSelection);
        connect(this, &QLineEdit::cursorPositionChanged, this, &Widget::reportSelection);
    }

    ~Widget() override
    {
        if (mEditor)
            mEditor->mWidget = nullptr;
    }

    /// The end of an edit often comes from within one of the widget's own signals.
    void retire()
    {
        mEditor = nullptr;
        parentWidget()->setFocus();
        hide();
        deleteLater();
    }

    /// This runs before every redraw of the field, so it must not ask for another when nothing has changed.
    void imitate(const TextField& field)
    {
        setEchoMode(field.cell().isSecure() ? Password : Normal);
        setReadOnly(!field.isEditable());
        setFont(toQFont(field.font()));
        adoptColors(field);
        if (const Qt::Alignment wanted = toQtAlignment(field.alignment()); alignment() != wanted)
            setAlignment(wanted);
        if (const QString wanted = toQt(field.stringValue()); text() != wanted)
            setText(wanted);
        place(field);
    }

    void adoptColors(const TextField& field) { setPalette(paletteFor(field)); }

    bool takeKey(const Event& event)
    {
        const auto key = toQtKeyEvent(event);
        QLineEdit::keyPressEvent(key.get());
        return key->isAccepted();
    }

    void takeMouse(const Event& event, const Window& window)
    {
        const QPointF local = toWidget(window, event.locationInWindow) - pos();
        const auto mouse = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent qtEvent(type, local, mapToGlobal(local), button, held, toQtModifiers(event.modifierFlags));
            QLineEdit::event(&qtEvent);
        };
        if (event.isMouseUp())
            mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        else if (event.isDrag() && event.clickCount <= 1)
            mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        else if (event.isMouseDown() && event.clickCount > 2)
            selectAll();
        else if (event.isMouseDown())
            mouse(event.clickCount == 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, Qt::LeftButton,
                Qt::LeftButton);
    }

protected:
    // Keys that Qt brings here climb to the window, so that all of them take the same road.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    bool focusNextPrevChild(bool) override { return false; }

    void paintEvent(QPaintEvent* event) override
    {
        if (!mEditor)
            return;
        // A field that has been scrolled out of sight is not drawn, and so has not had the chance to say so.
        if (geometry() != frameFor(*mEditor->mField)) {
            QMetaObject::invokeMethod(this, &Widget::catchUp, Qt::QueuedConnection);
            return;
        }
        QLineEdit::paintEvent(event);
        paintInsertionPoint();
    }

private:
    QPalette paletteFor(const TextField& field) const
    {
        const QColor textColor = toQColor(field.textColor());
        QPalette colors;
        colors.setColor(QPalette::Base, Qt::transparent);
        colors.setColor(QPalette::Text, textColor);
        if (const Color& selection = mEditor->mSelectedTextBackgroundColor) {
            colors.setColor(QPalette::Highlight, toQColor(selection));
            colors.setColor(QPalette::HighlightedText, textColor);
        }
        return colors;
    }

    QMargins margins() const
    {
        const QSize inset = toQSizeF(mEditor->mTextContainerInset).toSize();
        return {inset.width(), inset.height(), inset.width(), inset.height()};
    }

    QRect frameFor(const TextField& field) const
    {
        Rect line = field.cell().drawingRectForBounds(field.bounds());
        line.size.height = field.font().lineHeight();
        return widgetRect(field, line) + margins();
    }

    void place(const TextField& field)
    {
        if (textMargins() != margins())
            setTextMargins(margins());
        setGeometry(frameFor(field));

        // An empty mask would mean none, so a field that is out of sight gets one outside the widget.
        const QRect visible = widgetRect(field, field.visibleRect()).translated(-pos());
        setMask(visible.isEmpty() ? QRect(-1, -1, 1, 1) : visible);
    }

    void catchUp()
    {
        if (mEditor)
            place(*mEditor->mField);
    }

    /// Qt's own has the colour of the text, so one of another colour is painted over it.
    void paintInsertionPoint()
    {
        const Color& color = mEditor->mInsertionPointColor;
        if (!color || color == mEditor->mField->textColor() || !hasFocus() || hasSelectedText() || isReadOnly())
            return;
        constexpr int kCursorRectSlack = 5;
        const QRect around = cursorRect();
        QPainter(this).fillRect(around.x() + kCursorRectSlack, around.y(), 1, around.height(), toQColor(color));
    }

    bool accepts(const QString& text) const
    {
        // What the field holds is always let through: Qt refuses no edit of a text that it takes for invalid.
        const String proposed = fromQt(text);
        if (!mEditor || proposed == mEditor->mField->stringValue())
            return true;
        bool isValid = false;
        callGuarded(kSubject, [&] { isValid = mEditor->mField->editorShouldChangeText(proposed); });
        return isValid;
    }

    void reportText()
    {
        if (mEditor)
            callGuarded(kSubject, [this] { mEditor->mField->editorDidChangeText(fromQt(text())); });
    }

    void reportSelection()
    {
        if (mEditor)
            callGuarded(kSubject, [this] { mEditor->selectionDidChange(); });
    }

    FieldEditor* mEditor;
};

FieldEditor::FieldEditor() = default;

FieldEditor::~FieldEditor()
{
    detach();
}

void FieldEditor::attach(TextField& field)
{
    mField = &field;
    mWidget = new Widget(*this, widgetOf(*field.window()));
    synchronize();
    mWidget->show();
    mWidget->setFocus();
}

void FieldEditor::detach()
{
    mField = nullptr;
    if (Widget* widget = std::exchange(mWidget, nullptr))
        widget->retire();
}

void FieldEditor::synchronize()
{
    if (mWidget)
        mWidget->imitate(*mField);
}

void FieldEditor::setSelectedTextBackgroundColor(const Color& color)
{
    mSelectedTextBackgroundColor = color;
    if (mWidget)
        mWidget->adoptColors(*mField);
}

void FieldEditor::setInsertionPointColor(const Color& color)
{
    mInsertionPointColor = color;
    if (mWidget)
        mWidget->update();
}

void FieldEditor::setTextContainerInset(Size inset)
{
    mTextContainerInset = inset;
    synchronize();
}

TextRange FieldEditor::selectedRange() const
{
    if (!mWidget)
        return {};
    const int start = mWidget->hasSelectedText() ? mWidget->selectionStart() : mWidget->cursorPosition();
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(mWidget->selectionLength())};
}

void FieldEditor::setSelectedRange(TextRange range)
{
    if (!mWidget)
        return;
    const auto length = static_cast<std::size_t>(mWidget->text().size());
    const std::size_t start = std::min(range.location, length);
    mWidget->setCursorPosition(static_cast<int>(start));
    mWidget->setSelection(static_cast<int>(start), static_cast<int>(std::min(range.length, length - start)));
    selectionDidChange();
}

void FieldEditor::selectAll()
{
    setSelectedRange({0, String::npos});
}

void FieldEditor::insertText(const String& text)
{
    if (mWidget && !mWidget->isReadOnly())
        mWidget->insert(toQt(text));
}

bool FieldEditor::interpretKeyEvent(const Event& event)
{
    return mWidget && mWidget->takeKey(event);
}

void FieldEditor::interpretMouseEvent(const Event& event)
{
    if (mWidget)
        mWidget->takeMouse(event, *mField->window());
}

void FieldEditor::showContextMenu(const Event& event)
{
    if (!mWidget)
        return;
    Application::shared().cancelMouseTracking();
    const QPointer<QMenu> menu = mWidget->createStandardContextMenu();
    menu->exec(toQtScreen(event.locationOnScreen).toPoint());
    delete menu;
}

} // namespace Tavon::Ardenix::Platform
