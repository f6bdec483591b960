// The "libraryview" element. It gives the view one wrapper for each visible item of the host's list, in the model's
// colours, mirrors the model's selection, and carries the display mode, the context menu, the drag types and the
// colours of the scroll view and the header over to the view.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Libraries/LibraryViewController.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class LibraryView final : public CallAdapter<Framework::LibraryView, TALibraryView, LibraryViewController> {
public:
    explicit LibraryView(IFrameworkObject* parent);

    /// The framework's kind of drag for a library of that type.
    static std::string getLibraryTypeUTIForLibrary(const std::wstring& text);
    std::string getLibraryTypeUTI() const;
    /// The row of the selected item among the visible ones; -1 for none.
    int getVisibleIndex() const { return getSelectedIndex(true); }

    void preCreate() override;
    void postCreate() override;
    void updateItemsList() override;
    void updateSelection() override;
    void removeSelection() override;
    void setForceReselect(bool force) override;
    void setLibraryName(const std::wstring& name) override;
    void setLibraryType(const std::wstring& type) override;
    void setParentContextMenu(Framework::Menu* menu) override;
    void setDisplayParams(DisplayParams params) override;
    void enable() override;
    void disable() override;
    bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) override;
    int getDefaultWidth() const override { return kDefaultSize; }
    int getDefaultHeight() const override { return kDefaultSize; }

protected:
    void initializeControl() override;

private:
    static constexpr int kDefaultSize = 100;

    std::shared_ptr<Platform::Menu> mContextMenu;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
