// The message and input boxes. It has no state; Display(), which needs the screen, is defined in the Cocoa folder.
#pragma once

#include "Vantaframe/Public/IMessageBox.h"

namespace Tavon::Ardenix::Framework {

class MessageBox final : public IMessageBox {
public:
    std::uint8_t Show(const std::wstring& text, unsigned short buttons) override;
    std::uint8_t Show(const std::string& key, unsigned short buttons) override;
    std::uint8_t Show(const std::string& key, unsigned short buttons, const std::string& caption1,
        const std::string& caption2, const std::string& caption3) override;
    void Show(const TVXStringUTF8& text) override;
    void Show(const std::wstring& text, const TVXStringUTF8& argument) override;

    std::wstring ShowInputBox(
        const std::wstring& message, const std::wstring& title, const std::wstring& value) override;
    std::wstring ShowInputBox(
        const std::string& messageKey, const std::string& titleKey, const std::wstring& value) override;
    std::wstring ShowInputBox(
        const std::string& messageKey, const std::string& titleKey, const std::string& valueKey) override;

    /// Shows or reports the text while the host is modal. The captions are keys.
    static std::uint8_t ShowInternal(const std::wstring& text, unsigned short buttons, const std::string& caption1,
        const std::string& caption2, const std::string& caption3);
    /// Runs the alert itself. The captions are texts.
    static std::uint8_t Display(const std::wstring& text, const std::wstring& title, unsigned short buttons,
        const std::wstring& caption1, const std::wstring& caption2, const std::wstring& caption3);
};

} // namespace Tavon::Ardenix::Framework
