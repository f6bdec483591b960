// All of CallAdapter that does not depend on its template arguments, compiled once for every control.
#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/CocoaBridge/TABindableObject.h"

#include <memory>
#include <optional>

namespace Tavon::Ardenix {
class TAScrollView;
} // namespace Tavon::Ardenix

namespace Tavon::Ardenix::Platform {
class Menu;
}

namespace Tavon::Ardenix::Framework {
class Object;
}

namespace Tavon::Ardenix::Framework::Cocoa {

class CallAdapterBase : public ICocoaObject {
public:
    Platform::Window* window() const override;
    Platform::View* superview() const override;
    Platform::View* containerView() const override;
    void removeSelf() override;

protected:
    CallAdapterBase(Object& model, bool inScrollView);
    ~CallAdapterBase() override;

    /// Where an adapter sets its view up. The view is bound, and shows its caption and tool-tip; it has no action,
    /// control size, frame or superview yet.
    virtual void initializeControl() {}

    /// The context menu of the view as it is while the control is enabled, also while it is disabled and its view
    /// shows none. For a view inside the adapter's view that takes the menu over, and withholds it itself.
    std::shared_ptr<Platform::Menu> menuWhileEnabled() const;

    TABindableObject mBindable;
    /// Null unless the view is in a scroll view, and until create().
    std::shared_ptr<TAScrollView> mScrollView;
    /// Where moveAndSize() last put the outermost view, in the coordinates of its superview.
    Platform::Rect mFrame;
    /// May be changed until create().
    bool mInScrollView;
    /// Set by an adapter that has given its view a font, which the control size would replace.
    bool mCustomFontSize = false;

private:
    template <class Model, class View, class Controller>
    friend class CallAdapter;

    void prepareView();
    void installView();
    void uninstallView();

    void addBindings();
    void removeBindings();
    void publishCaption();
    void publishTooltip();
    void setupContextMenu();
    /// A disabled control shows no menu of its own, nor lets the click go on to show that of a view around it.
    void withholdMenuWhileDisabled();
    void endEditingInWindow();

    void placeView();
    void fitDocumentToScrollView();
    void redrawViews();

    Object& mModel;
    /// The template's `mView`, whatever its class.
    std::shared_ptr<Platform::View> mAdaptedView;
    /// While the control is disabled: the menu that its view gets back once it is enabled.
    std::optional<std::shared_ptr<Platform::Menu>> mWithheldMenu;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
