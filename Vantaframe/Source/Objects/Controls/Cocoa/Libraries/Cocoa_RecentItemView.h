// The "recent-items" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Libraries/RecentItemViewController.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_RecentItemView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Ties the framework's recent items to a plain view and a controller; the controller holds the
// wrappers, which this class has to detach from the host's items before it is destroyed.
class RecentItemView final : public CallAdapter<Framework::RecentItemView, Platform::View, RecentItemViewController> {
public:
    using CallAdapter::CallAdapter;
    ~RecentItemView() override;

    void postCreate() override;

protected:
    void initializeControl() override;
    void updateItemsList() override;
    void updateCaption() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
