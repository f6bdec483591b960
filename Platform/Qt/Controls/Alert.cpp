#include "Platform/Views/Controls/Alert.h"

#include "Platform/Qt/Menus/MenuWidget.h"
#include "Platform/Qt/QtApplication.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/WindowCaption.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Internal/NativeWindow.h"
#include "Platform/Views/Window.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include <map>

namespace Tavon::Ardenix::Platform {

namespace {

/// Lays the buttons out as an alert of the system whose roles they have: the alternate button at the left, the
/// default one at the right and the other beside it, whatever the order of the desktop's dialogs.
class AlertStyle final : public QProxyStyle {
public:
    AlertStyle()
        : QProxyStyle(qtApplication().style()->name())
    {
    }

    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::MacLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

/// Where the buttons go in that layout: an action stands at the left, a refusal and an acceptance at the right.
QMessageBox::ButtonRole roleOf(AlertResponse response)
{
    switch (response) {
    case AlertResponse::Default:
        return QMessageBox::AcceptRole;
    case AlertResponse::Other:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::ActionRole;
    }
}

/// The style's signs of an alert have as many pixels as points, and look soft where a point has more pixels: the same
/// sign, a question mark or an i in a disc of the style's size, drawn at the box's own pixels a point.
QPixmap signFor(const QMessageBox& box)
{
    const QSizeF size = box.iconPixmap().deviceIndependentSize();
    const qreal ratio = box.devicePixelRatioF();
    if (size.isEmpty())
        return {};
    QPixmap sign((size * ratio).toSize());
    sign.setDevicePixelRatio(ratio);
    sign.fill(Qt::transparent);
    QPainter painter(&sign);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF disc = QRectF(QPointF(), size).adjusted(1, 1, -1, -1);
    const QColor fill = box.palette().color(QPalette::Highlight);
    painter.setPen(QPen(fill.darker(140), 1));
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    QFont font = box.font();
    font.setBold(true);
    font.setPixelSize(qRound(size.height() * 0.62));
    painter.setFont(font);
    painter.setPen(box.palette().color(QPalette::HighlightedText));
    painter.drawText(
        disc, Qt::AlignCenter, box.icon() == QMessageBox::Question ? QStringLiteral("?") : QStringLiteral("i"));
    return sign;
}

class AlertBox final : public QMessageBox {
    /// Where the box is shown, which decides its pixels a point, and whenever the style gives it its sign again.
    void showSign()
    {
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")); label && icon() != NoIcon)
            label->setPixmap(signFor(*this));
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        showSign();
    }

    /// Qt would have Escape press a lone button, or the one at the place of a refusal, whatever it says. An alert of
    /// one button is a notice, which Escape ends with no button pressed, so that a lone action is not taken by it.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape || escapeButton())
            QMessageBox::keyPressEvent(event);
        else if (buttons().size() == 1)
            done(0);
    }

    // Not every window manager leaves out the minimise button that an alert does not ask for. Minimised, the alert
    // would block the application out of sight: it comes back, and takes the keys again.
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange)
            showSign();
        if (event->type() != QEvent::WindowStateChange || !isMinimized())
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                setWindowState(windowState() & ~Qt::WindowMinimized);
                activateWindow();
            },
            Qt::QueuedConnection);
    }
};

} // namespace

Alert::Alert(String messageText, const String& defaultButton, const String& alternateButton, const String& otherButton,
    String informativeText)
    : mMessageText(std::move(messageText))
    , mInformativeText(std::move(informativeText))
    , mButtons{{
          {defaultButton.isEmpty() ? "OK" : defaultButton, AlertResponse::Default},
          {otherButton, AlertResponse::Other},
          {alternateButton, AlertResponse::Alternate},
      }}
{
}

AlertResponse Alert::runModal() const
{
    qtApplication();
    Application::shared().cancelMouseTracking();

    AlertStyle style;
    AlertBox box;
    // A style does not pass to the children of the widget that is given it.
    if (auto* buttonBox = box.findChild<QDialogButtonBox*>())
        buttonBox->setStyle(&style);
    box.setWindowFlag(Qt::CustomizeWindowHint);
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Floating palettes must not cover it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // More than one button is a question.
    const auto shown = std::ranges::count_if(mButtons, [](const Button& button) { return !button.title.isEmpty(); });
    box.setIcon(shown > 1 ? QMessageBox::Question : QMessageBox::Information);
    box.setWindowTitle(toQt(mMessageText));
    box.setTextFormat(Qt::PlainText);
    // The title bar bears the message already, often the application's name: the box says the rest, unless there is
    // nothing else to say.
    box.setText(toQt(mInformativeText.isEmpty() ? mMessageText : mInformativeText));
    // The text format of the box does not reach the label of its informative text.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);

    std::map<const QAbstractButton*, AlertResponse> responses;
    for (const Button& button : mButtons) {
        if (button.title.isEmpty())
            continue;
        const bool isDefault = button.response == AlertResponse::Default;
        QPushButton* widget = box.addButton(toQtLabel(button.title), roleOf(button.response));
        responses[widget] = button.response;
        if (isDefault)
            box.setDefaultButton(widget);
        if (button.keyEquivalent.character == KeyCharacter::Escape || (button.title == "Cancel" && !box.escapeButton()))
            box.setEscapeButton(widget);
        if (button.keyEquivalent)
            widget->setShortcut(toQKeySequence(button.keyEquivalent));
    }

    // Where nobody frames it, it is still titled and can be moved.
    WindowCaption::attachTo(box);
    Application::State& application = Application::shared().state();
    ++application.alertsRunning;
    application.modalityDidChange();
    const Handle ended([&application] {
        --application.alertsRunning;
        application.modalityDidChange();
        // The window manager gives the focus to a window of its choice as the alert goes: it goes back to the key
        // window, which kept the keyboard meanwhile.
        if (Window* key = Application::shared().keyWindow())
            key->nativeWindow().updateKeyStatus();
    });
    box.exec();
    const auto pressed = responses.find(box.clickedButton());
    return pressed == responses.end() ? AlertResponse::None : pressed->second;
}

} // namespace Tavon::Ardenix::Platform
