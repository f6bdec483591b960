// A menu entry that is nothing but its caption, its two states and an action. Whoever puts it in a menu keeps it.
#pragma once

#include "Vantaframe/Public/IMenu.h"

#include <functional>
#include <utility>

namespace Tavon::Ardenix::Framework {

class DynamicMenuItemInfo final : public IDynamicMenuItemInfo {
public:
    using Action = std::function<void(DynamicMenuItemInfo&)>;

    DynamicMenuItemInfo(std::wstring caption, Action action, bool checked, bool enabled)
        : mChecked(checked)
        , mEnabled(enabled)
        , mCaption(std::move(caption))
        , mAction(std::move(action))
    {
    }

    void performAction() override { mAction(*this); }
    bool isCommandEnabled() const override { return mEnabled; }
    bool isItemChecked() const override { return mChecked; }
    std::wstring getItemCaption() const override { return mCaption; }

    void setChecked(bool checked) { mChecked = checked; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

private:
    bool mChecked;
    bool mEnabled;
    std::wstring mCaption;
    Action mAction;
};

} // namespace Tavon::Ardenix::Framework
