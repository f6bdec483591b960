// Modal alerts, and a box that asks for one line of text. The framework owns the one instance.
#pragma once

#include <cstdint>
#include <string>

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Framework {

/// `buttons` chooses the buttons, the default one first, and what each answers:
///
///     1     OK 1                    5     Yes 1, No 2
///     2     OK 1, Cancel 2          6, 8  Yes 1, No 2, Cancel 3
///     4     No 1, Yes 3             9     Save 1, Don't Save 2, Cancel 3
///     else  OK 1, Cancel 3          10    Cancel 3, No 2, Yes 1
///
/// A host in diagnostic mode is handed the text instead, and the answer is 1.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;

    virtual std::uint8_t Show(const std::wstring& text, unsigned short buttons) = 0;
    /// A key without a category is one of "Message Boxes".
    virtual std::uint8_t Show(const std::string& key, unsigned short buttons) = 0;
    /// A caption that is not empty is a key of "Message Boxes", and replaces that of the default, the alternate and the
    /// other button, in this order; for button set 10 in the opposite one.
    virtual std::uint8_t Show(const std::string& key, unsigned short buttons, const std::string& caption1,
        const std::string& caption2, const std::string& caption3) = 0;
    virtual void Show(const TVXStringUTF8& text) = 0;
    /// Every "%s" in the text stands for the argument.
    virtual void Show(const std::wstring& text, const TVXStringUTF8& argument) = 0;

    /// Runs the host's dialog "InputBox.xml". The answer is empty when it is cancelled or missing.
    virtual std::wstring ShowInputBox(
        const std::wstring& message, const std::wstring& title, const std::wstring& value) = 0;
    virtual std::wstring ShowInputBox(
        const std::string& messageKey, const std::string& titleKey, const std::wstring& value) = 0;
    virtual std::wstring ShowInputBox(
        const std::string& messageKey, const std::string& titleKey, const std::string& valueKey) = 0;
};

} // namespace Tavon::Ardenix::Framework
