#include "Platform/Views/Controls/Alert.h"

#include "Platform/Qt/Menus/MenuWidget.h"
#include "Platform/Qt/QtApplication.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Views/Application.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace Tavon::Ardenix::Platform {

namespace {

/// Qt would have Escape press a lone button, whatever it says.
class AlertBox final : public QMessageBox {
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape || escapeButton())
            QMessageBox::keyPressEvent(event);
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

    AlertBox box;
    box.setWindowFlag(Qt::CustomizeWindowHint);
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Floating palettes must not cover it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(toQt(mMessageText));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(mMessageText));
    box.setInformativeText(toQt(mInformativeText));
    // The text format of the box does not reach the label of its informative text.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);

    std::map<const QAbstractButton*, AlertResponse> responses;
    for (const Button& button : mButtons) {
        if (button.title.isEmpty())
            continue;
        // With the role of a refusal, Qt would have Escape press whichever button has it, even a "Yes".
        const bool isDefault = button.response == AlertResponse::Default;
        QPushButton* widget =
            box.addButton(toQtLabel(button.title), isDefault ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
        responses[widget] = button.response;
        if (isDefault)
            box.setDefaultButton(widget);
        if (button.keyEquivalent.character == KeyCharacter::Escape || (button.title == "Cancel" && !box.escapeButton()))
            box.setEscapeButton(widget);
        if (button.keyEquivalent)
            widget->setShortcut(toQKeySequence(button.keyEquivalent));
    }

    box.exec();
    const auto pressed = responses.find(box.clickedButton());
    return pressed == responses.end() ? AlertResponse::None : pressed->second;
}

} // namespace Tavon::Ardenix::Platform
