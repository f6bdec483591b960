// Makes a view on first use and stands behind it in the responder chain. The controller shares the view, which points
// back at it only while it lives.
#pragma once

#include "Platform/Views/View.h"

#include <any>

namespace Tavon::Ardenix::Platform {

class ViewController : public Responder {
public:
    ~ViewController() override;

    /// The first call runs loadView().
    const std::shared_ptr<View>& view();
    void setView(std::shared_ptr<View> view);
    bool isViewLoaded() const { return mView != nullptr; }

    const std::any& representedObject() const { return mRepresentedObject; }
    virtual void setRepresentedObject(std::any object);

protected:
    /// Builds the views and hands the outermost to setView(). By default that is a plain, empty view.
    virtual void loadView();

    Responder* defaultNextResponder() const override;

private:
    std::shared_ptr<View> mView;
    std::any mRepresentedObject;
};

} // namespace Tavon::Ardenix::Platform
