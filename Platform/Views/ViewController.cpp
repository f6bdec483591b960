/*
 * Each change of the view, the default one from loadView() and the release in the destructor
 * included, goes through setView(), which keeps the back pointer in step.
 */
#include "Platform/Views/ViewController.h"

namespace Tavon::Ardenix::Platform {

ViewController::~ViewController()
{
    setView(nullptr);
}

const std::shared_ptr<View>& ViewController::view()
{
    if (!mView)
        loadView();
    return mView;
}

void ViewController::setView(std::shared_ptr<View> view)
{
    // A view that another controller has since taken keeps pointing at that one.
    if (mView && mView->mController == this)
        mView->mController = nullptr;
    mView = std::move(view);
    if (mView)
        mView->mController = this;
}

void ViewController::setRepresentedObject(std::any object)
{
    mRepresentedObject = std::move(object);
}

void ViewController::loadView()
{
    setView(std::make_shared<View>());
}

Responder* ViewController::defaultNextResponder() const
{
    return mView ? mView->enclosingResponder() : nullptr;
}

} // namespace Tavon::Ardenix::Platform
