// The "librarycollectionview" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Libraries/LibraryCollectionViewController.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryCollectionView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Ties the framework's collection of libraries to a plain view and a controller that holds the
// rows; the items and the selection stay in the framework's base class and are copied to the
// controller on each update.
class LibraryCollectionView final
    : public CallAdapter<Framework::LibraryCollectionView, Platform::View, LibraryCollectionViewController> {
public:
    explicit LibraryCollectionView(IFrameworkObject* parent);

    bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) override;
    int getDefaultWidth() const override { return kDefaultSize; }
    int getDefaultHeight() const override { return kDefaultSize; }

protected:
    void updateItemsList() override;
    void updateSelection() override;

private:
    // Also the smallest width and height that adjustSizeLimits allows.
    static constexpr int kDefaultSize = 100;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
