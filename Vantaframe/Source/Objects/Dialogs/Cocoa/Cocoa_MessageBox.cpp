/*
 * Shows a message box as a platform alert and turns the pressed button back into the number that
 * the caller expects. buttonSet() picks three choices, each a title key with its answer, from the
 * caller's code; titleOf() lets a caller's caption replace the title; and assignKeys() adds
 * shortcuts once the alert holds its buttons. The alert's response then selects the answer from
 * the same set.
 */
#include "Platform/Views/Controls/Alert.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Dialogs/MessageBox.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Framework {

namespace {

using Platform::AlertResponse;

constexpr std::string_view kAbsent;
constexpr std::string_view kOK = "Dialogs|OK";
constexpr std::string_view kCancel = "Dialogs|Cancel";
constexpr std::string_view kYes = "Dialogs|Yes";
constexpr std::string_view kNo = "Dialogs|No";
constexpr std::string_view kSave = "Dialogs|Save";
constexpr std::string_view kDontSave = "Dialogs|DontSave";

// An absent button has an answer too, since a caller's caption can still give it a title: with
// code 1, caption2 titles the alternate button, which answers 2.
struct Choice {
    std::string_view key;
    std::uint8_t answer;
};

struct ButtonSet {
    Choice standard;
    Choice alternate;
    Choice other;
    /// For an alert that ends without a button.
    std::uint8_t fallback;
    /// Whether the caller's captions count from the other button to the default one.
    bool reversed = false;
};

/// The answers are irregular, and hosts rely on them.
ButtonSet buttonSet(unsigned short code)
{
    switch (code) {
    case 1:
        return {{kOK, 1}, {kAbsent, 2}, {kAbsent, 3}, 3};
    case 2:
        return {{kOK, 1}, {kAbsent, 3}, {kCancel, 2}, 3};
    case 4:
        return {{kNo, 1}, {kAbsent, 2}, {kYes, 3}, 3};
    case 5:
        return {{kYes, 1}, {kAbsent, 2}, {kNo, 2}, 2};
    case 6:
    case 8:
        return {{kYes, 1}, {kNo, 2}, {kCancel, 3}, 3};
    case 9:
        return {{kSave, 1}, {kDontSave, 2}, {kCancel, 3}, 3};
    case 10:
        return {{kCancel, 3}, {kNo, 2}, {kYes, 1}, 1, true};
    // Unlisted codes, such as 0, 3 and 7, get OK and Cancel.
    default:
        return {{kOK, 1}, {kAbsent, 2}, {kCancel, 3}, 3};
    }
}

std::wstring titleOf(std::string_view key, const std::wstring& callerCaption = {})
{
    return callerCaption.empty() ? _AppServices()->stringTable()->getString(std::string(key)) : callerCaption;
}

void assignKeys(Platform::Alert& alert)
{
    // The alert lists the other button before the alternate one, unlike its constructor.
    auto& [standard, other, alternate] = alert.buttons();
    if (!other.title.isEmpty() && !alternate.title.isEmpty())
        alternate.keyEquivalent = {u'd', Platform::kCommandKeyMask};

    // The alert knows Cancel only by its English title.
    const Platform::String cancel = titleOf(kCancel);
    // A key already set stays, so a Cancel that has one gets no Escape.
    for (auto& button : alert.buttons()) {
        if (button.title == cancel && !button.keyEquivalent)
            button.keyEquivalent = {Platform::KeyCharacter::Escape};
    }
}

} // namespace

std::uint8_t MessageBox::Display(const std::wstring& text, const std::wstring& title, unsigned short buttons,
    const std::wstring& caption1, const std::wstring& caption2, const std::wstring& caption3)
{
    const ButtonSet set = buttonSet(buttons);
    // With code 10, caption1 goes to the other button, which answers 1, and caption3 to the
    // default one, which answers 3.
    Platform::Alert alert(title, titleOf(set.standard.key, set.reversed ? caption3 : caption1),
        titleOf(set.alternate.key, caption2), titleOf(set.other.key, set.reversed ? caption1 : caption3), text);
    assignKeys(alert);

    switch (alert.runModal()) {
    case AlertResponse::Default:
        return set.standard.answer;
    case AlertResponse::Alternate:
        return set.alternate.answer;
    case AlertResponse::Other:
        return set.other.answer;
    case AlertResponse::None:
        break;
    }
    return set.fallback;
}

} // namespace Tavon::Ardenix::Framework
