/*
 * Resolves string-table keys to texts and puts them on screen as message or input boxes. The
 * message overloads all end in ShowInternal(), which keeps the host modal and then either reports
 * the text, in diagnostic mode, or hands it to Display(). The input overloads end in the one that
 * takes texts, which offers message, title and value to the dialog as named data sources.
 */
#include "Vantaframe/Source/Objects/Dialogs/MessageBox.h"

#include "DataBinding/Client/DataSource.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Dialogs/Base_NewDialog.h"
#include "Vantaframe/Source/Objects/Dialogs/HostModalScope.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

namespace {

constexpr unsigned short kOkOnly = 1;
constexpr std::uint8_t kDiagnosticAnswer = 1;

std::wstring textOf(const std::string& key)
{
    return _AppServices()->stringTable()->getString(key);
}

std::wstring messageBoxText(const std::string& key)
{
    return textOf("Message Boxes|" + key);
}

// An empty key stays an empty text; without the test it would be looked up as the bare "Message
// Boxes|".
std::wstring captionOf(const std::string& key)
{
    return key.empty() ? std::wstring() : messageBoxText(key);
}

} // namespace

std::uint8_t MessageBox::Show(const std::wstring& text, unsigned short buttons)
{
    return ShowInternal(text, buttons, {}, {}, {});
}

std::uint8_t MessageBox::Show(const std::string& key, unsigned short buttons)
{
    return Show(key, buttons, {}, {}, {});
}

std::uint8_t MessageBox::Show(const std::string& key, unsigned short buttons, const std::string& caption1,
    const std::string& caption2, const std::string& caption3)
{
    // A key with a category is looked up as it stands, "Errors|Disk" for one; "Disk" alone becomes
    // "Message Boxes|Disk". The captions get that prefix in either case.
    const bool hasCategory = key.find('|') != std::string::npos;
    return ShowInternal(hasCategory ? textOf(key) : messageBoxText(key), buttons, caption1, caption2, caption3);
}

void MessageBox::Show(const TVXStringUTF8& text)
{
    Show(std::wstring(text.GetWide()), kOkOnly);
}

void MessageBox::Show(const std::wstring& text, const TVXStringUTF8& argument)
{
    TVXStringUTF8 message(text);
    message.Replace("%s", argument, 0);
    Show(message);
}

std::uint8_t MessageBox::ShowInternal(const std::wstring& text, unsigned short buttons, const std::string& caption1,
    const std::string& caption2, const std::string& caption3)
{
    // Stays in scope until after Display() has returned, so the host is modal for the whole alert
    // and is released on either return.
    const HostModalScope hostModal;
    // Looked up at the first call and kept from then on, so a later change of the string table
    // does not reach the title.
    static const std::wstring sTitle = _AppServices()->stringTable()->getString(L"Branding", L"AppName");
    // Nobody is asked in this mode: the caller gets the same answer whatever buttons it offered.
    if (_AppServices()->isDiagnosticMode()) {
        _AppServices()->reportMessage(text);
        return kDiagnosticAnswer;
    }
    return Display(text, sTitle, buttons, captionOf(caption1), captionOf(caption2), captionOf(caption3));
}

std::wstring MessageBox::ShowInputBox(const std::wstring& message, const std::wstring& title, const std::wstring& value)
{
    // Declared before the dialog, the three sources exist when it is loaded and are destroyed
    // after it.
    DataBinding::DataSource<std::wstring> valueSource("input-box-value", value);
    DataBinding::DataSource<std::wstring> messageSource("input-box-message", message);
    DataBinding::DataSource<std::wstring> titleSource("input-box-title", title);

    const std::unique_ptr<IDialog> dialog(ItemFactory::instance()->loadDialog(L"InputBox.xml", false));
    // A dialog that fails to load, one that is not accepted and one accepted with no text all give
    // an empty string.
    return dialog && dialog->doModal() == NewDialog::kAccepted ? valueSource.getValue() : std::wstring();
}

std::wstring MessageBox::ShowInputBox(
    const std::string& messageKey, const std::string& titleKey, const std::wstring& value)
{
    return ShowInputBox(textOf(messageKey), textOf(titleKey), value);
}

std::wstring MessageBox::ShowInputBox(
    const std::string& messageKey, const std::string& titleKey, const std::string& valueKey)
{
    return ShowInputBox(messageKey, titleKey, textOf(valueKey));
}

} // namespace Tavon::Ardenix::Framework
