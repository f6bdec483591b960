#pragma once

#include "Examples/Host/Notices.h"
#include "Vantaframe/Public/Host/ICursorServices.h"
#include "Vantaframe/Public/Host/IDiagnosticServices.h"
#include "Vantaframe/Public/Host/IFeatureServices.h"
#include "Vantaframe/Public/Host/IModalServices.h"
#include "Vantaframe/Public/Host/IProductInfo.h"

#include <functional>
#include <set>

namespace Tavon::Ardenix::Example {

/// The running application: its name, its features, and whether it is modal.
class AppState : public virtual IProductInfo,
                 public virtual IFeatureServices,
                 public virtual IDiagnosticServices,
                 public virtual IModalServices,
                 public virtual ICursorServices,
                 public virtual Notices {
public:
    /// Every feature is off to begin with.
    void setFeatureEnabled(const std::string& name, bool enabled);
    void setDiagnosticMode(bool enabled) { mDiagnosticMode = enabled; }
    /// The cursor that the framework last asked for.
    int cursorId() const { return mCursorId; }

    std::wstring shortProductName() override { return L"Easel"; }
    std::wstring simpleProductName() override { return L"Example Easel"; }
    std::wstring fullProductName() override { return L"Example Easel 13"; }
    std::wstring copyrightYear() override { return L"2026"; }
    std::wstring betaTag() override { return L"Beta"; }
    std::string versionString() override { return "13.0.0.0"; }

    bool isFeatureEnabled(const std::string& name) override { return mFeatures.contains(name); }
    void recordUsageEvent(const std::wstring& name) override;
    void selectorFlyoutWillShow() override;

    bool isDiagnosticMode() override { return mDiagnosticMode; }
    void reportMessage(const std::wstring& text) override;
    /// Tells the observer, which may show the alert; an application has one for each number.
    void showAlert(int alertId) override;
    std::function<void(int alertId)> onAlert;

    bool isModal() override { return mModal; }
    /// Broadcasts the change, which disables the palettes or restores them.
    void setModal(bool modal) override;

    void setCursor(int cursorId) override { mCursorId = cursorId; }
    void resetCursor() override { mCursorId = kNoCursor; }

private:
    std::set<std::string> mFeatures;
    bool mDiagnosticMode = false;
    bool mModal = false;
    int mCursorId = kNoCursor;
};

} // namespace Tavon::Ardenix::Example
