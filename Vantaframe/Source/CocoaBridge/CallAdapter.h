// Joins a control's model to a view and a controller, both of which it owns. A control's adapter derives from it, and
// adds the operations that its model leaves to the platform:
//
//     class CheckBox final : public CallAdapter<Framework::CheckBox, TACheckBox, TAObjectController> {
//     public:
//         using CallAdapter::CallAdapter;
//
//         void performAction() override { updateDataSource(mView->isOn()); }
//         ...
//     };
//
// The template makes the view, puts it into the parent's, and keeps its frame, visibility, enabled state, caption,
// tool-tip and context menu in step with the model. Whatever the view has of an action, a double action, a delegate
// and a data source goes to the controller, if the controller can take it and nobody else has.
//
// A model calls its adapter as soon as it reads its attributes, so `mView` and `mController` are null in any operation
// that can run before create().
#pragma once

#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapterBase.h"
#include "Vantaframe/Source/CocoaBridge/CocoaTree.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace Tavon::Ardenix::Framework::Cocoa {

// clang-format off
template <class View>
concept SendsAction = requires(View& view) { view.action(); view.setAction({}); };
template <class View>
concept SendsDoubleAction = requires(View& view) { view.setDoubleAction({}); };
template <class Controller>
concept PerformsAction = requires { &Controller::performAction; };
template <class Controller>
concept PerformsDoubleAction = requires { &Controller::performDoubleAction; };

template <class View, class Controller>
concept TakesAsDelegate = requires(View& view, std::shared_ptr<Controller> controller) {
    view.delegate();
    view.setDelegate(controller);
};
template <class View, class Controller>
concept TakesAsDataSource = requires(View& view, std::shared_ptr<Controller> controller) {
    view.dataSource();
    view.setDataSource(controller);
};

/// Such a view has the control's children in the view that contentView() points to.
template <class View>
concept HasContentView = requires(View& view) { view.contentView(); };
// clang-format on

template <class Model, class View, class Controller>
class CallAdapter : public Model, public CallAdapterBase {
    static_assert(std::derived_from<View, Platform::View>);
    static_assert(std::derived_from<Controller, IObjectController>);

    /// A view controller supplies the view, which then need not be a `View`.
    static constexpr bool kControllerIsViewController = std::derived_from<Controller, Platform::ViewController>;
    using HeldView = std::conditional_t<kControllerIsViewController, Platform::View, View>;

public:
    explicit CallAdapter(IFrameworkObject* parent, bool inScrollView = false)
        : Model(parent)
        , CallAdapterBase(*this, inScrollView)
    {
    }

    /// For a model with Object as a virtual base, which the adapter must construct too. The first argument only picks
    /// this form.
    CallAdapter(bool, IFrameworkObject* parent, bool inScrollView)
        : Object(parent)
        , Model(parent)
        , CallAdapterBase(*this, inScrollView)
    {
    }

    ~CallAdapter() override
    {
        if (mController)
            mController->detach();
        if (View* view = typedView())
            disconnect(*view);
        uninstallView();
    }

    Controller* controller() const { return mController.get(); }

    const ICocoaObject* asCocoaObject() const override { return this; }

    Platform::View* view() const override
    {
        if constexpr (HasContentView<View>) {
            View* view = typedView();
            return view ? std::to_address(view->contentView()) : nullptr;
        } else {
            return mView.get();
        }
    }

    using Model::create;
    void create() override
    {
        mController = std::make_shared<Controller>(static_cast<Object*>(this));
        if constexpr (kControllerIsViewController)
            mView = mController->view();
        else
            mView = std::make_shared<View>();
        mAdaptedView = mView;

        Model::create();
        prepareView();
        if (View* view = typedView()) {
            setupTargetAction(*view);
            setupDelegate(*view);
            setupDataSource(*view);
        }
        installView();
    }

    // The model goes first. It writes a source, whose listeners may come back here, or delete the control. What it ends
    // with is what the view shows: a modal dialog, for one, keeps it disabled whatever it was asked. A state whose
    // source the host lacks takes no write, and there the view shows what was asked.

    void show() override
    {
        if (survives([this] { Model::show(); }))
            mBindable.hidden.set(!visibleAfter(true));
    }

    void hide() override
    {
        if (survives([this] { endEditingInWindow(); }) && survives([this] { Model::hide(); }))
            mBindable.hidden.set(!visibleAfter(false));
    }

    void enable() override
    {
        if (survives([this] { Model::enable(); })) {
            mBindable.enabled.set(enabledAfter(true));
            withholdMenuWhileDisabled();
        }
    }

    void disable() override
    {
        if (survives([this] { Model::disable(); })) {
            mBindable.enabled.set(enabledAfter(false));
            withholdMenuWhileDisabled();
        }
    }

    void setCaption(const std::wstring& caption) override
    {
        if (survives([&] { Model::setCaption(caption); }))
            publishCaption();
    }

    void setTooltip(const std::wstring& text) override
    {
        if (survives([&] { Model::setTooltip(text); }))
            publishTooltip();
    }

    /// Null leaves the view with the menu that it has.
    void setContextMenu(Framework::Menu* menu) override
    {
        Object::setContextMenu(menu);
        setupContextMenu();
    }

    using Model::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override
    {
        if (survives([&] { Model::moveAndSize(x, y, width, height); }))
            placeView();
    }

    Utility::Rect getClientRect() const override
    {
        if constexpr (HasContentView<View>) {
            const Platform::View* content = view();
            const Platform::Size size = content ? content->bounds().size : Platform::Size();
            return {0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
        } else {
            return Model::getClientRect();
        }
    }

    void invalidate() override
    {
        Model::invalidate();
        redrawViews();
    }

    /// Always appends.
    void addChild(IFrameworkObject* child, std::size_t) override { Object::addChild(child, Object::kAppend); }

    void removeChild(IFrameworkObject* child) override
    {
        Model::removeChild(child);
        removeViewsOf(child);
    }

protected:
    /// Runs `step`, and answers whether the control still exists.
    template <class Step>
    bool survives(Step step) const
    {
        const auto alive = this->livenessToken();
        step();
        return static_cast<bool>(alive);
    }

    std::shared_ptr<Controller> mController;
    std::shared_ptr<HeldView> mView;

private:
    View* typedView() const { return dynamic_cast<View*>(mView.get()); }

    bool visibleAfter(bool asked) const
    {
        return this->Object::mVisible.getDataSource() ? this->Object::isVisible() : asked;
    }

    bool enabledAfter(bool asked) const
    {
        if (this->Object::mEnabled.getDataSource())
            return this->Object::isEnabled();
        return asked && !this->Object::mModalDisabled && !this->Object::mCustomDisabled;
    }

    void setupTargetAction(View& view)
    {
        if constexpr (SendsAction<View>) {
            if (view.action())
                return;
            if constexpr (PerformsAction<Controller>)
                view.setAction({mController, &Controller::performAction});
            if constexpr (SendsDoubleAction<View> && PerformsDoubleAction<Controller>)
                view.setDoubleAction({mController, &Controller::performDoubleAction});
        }
    }

    void setupDelegate(View& view)
    {
        if constexpr (TakesAsDelegate<View, Controller>) {
            if (!view.delegate())
                view.setDelegate(mController);
        }
    }

    void setupDataSource(View& view)
    {
        if constexpr (TakesAsDataSource<View, Controller>) {
            if (!view.dataSource())
                view.setDataSource(mController);
        }
    }

    /// An event or a drag in progress may keep the view, which must then find nobody to talk to.
    static void disconnect(View& view)
    {
        if constexpr (SendsAction<View>)
            view.setAction({});
        if constexpr (SendsDoubleAction<View>)
            view.setDoubleAction({});
        if constexpr (TakesAsDelegate<View, Controller>)
            view.setDelegate(std::shared_ptr<Controller>());
        if constexpr (TakesAsDataSource<View, Controller>)
            view.setDataSource(std::shared_ptr<Controller>());
    }
};

} // namespace Tavon::Ardenix::Framework::Cocoa
