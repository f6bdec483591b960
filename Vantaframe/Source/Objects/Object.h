// The model base of every control, container and palette part: its place in the tree, its geometry, and the attributes
// that every element has. Its parent owns it; an object without one belongs to the item factory or to whoever loaded
// it.
//
// The class is defined by concern: Object.cpp (life cycle and tree), ObjectAttributes.cpp (reading an element),
// ObjectGeometry.cpp (place and size), ObjectFlow.cpp (laying out children) and ObjectState.cpp (messages, enabling,
// visibility and texts).

#pragma once

#include "DataBinding/Client/Attribute.h"
#include "DataBinding/Client/AttributeBinding.h"
#include "Platform/Foundation/Liveness.h"
#include "Vantaframe/Public/CustomDisablingStates.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/Objects/TooltipControl.h"
#include "Vantakit/Public/DrawingTraits.h"
#include "Vantakit/Public/TextAlignment.h"
#include "Vantakit/Public/Units.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Tavon::Ardenix::Framework {

class Menu;

class Object : public virtual IFrameworkObject,
               public DataBinding::IDataListener,
               public Utility::IDrawingClient,
               public DataBinding::Attributable,
               public Utility::DrawingTraits {
public:
    /// Width() or Height().
    using Axis = const Utility::UnitValue<int>& (Object::*)() const;
    /// getActualSize(), getMinSize(), getMaxSize() or getPreferredSize().
    using SizeQuery = Utility::Size (Object::*)();

    /// Indexes mPads.
    enum Pad { kPadLeft, kPadRight, kPadTop, kPadBottom, kPadCount };
    /// The flags of mExternTriggers: when the object applies its extern.
    enum ExternTrigger : std::int32_t { kExternOnActivate = 1, kExternOnLoad = 2, kExternOnSelection = 4 };

    /// The settings of the two circular flows, which are attributes of the object that holds them.
    struct CircularFlow {
        explicit CircularFlow(Object* owner);

        /// In degrees, counter-clockwise from the right.
        DataBinding::Attribute<short> mStartAngle;
        DataBinding::Attribute<short> mDivisions;
        DataBinding::Attribute<double> mRadiusFactor;
        /// Of a parent, how many children its circle has; of a child, its place in that circle, from 1.
        int mIndex = 0;
    };

    /// Appends the object to the children of `parent`, which may be null.
    explicit Object(IFrameworkObject* parent);
    /// Deletes the children. It does not take the object out of its parent's list.
    ~Object() override;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Object* asObject() final { return this; }

    /// Any write to a source, event or command may delete the object. Take a token first to go on safely afterwards.
    Platform::Liveness::Token livenessToken() const { return mLiveness.token(); }

    // Life cycle. An override of initializeAttributes() or postCreate() calls the base first.

    void initializeAttributes(AttributeMap& attributes) override;
    /// The same with a host's own map, for a host's class to override: the factory then hands such a class its
    /// element's attributes in this form. The base, which a class on a control reaches as Object's, reads them as the
    /// form above does, the control's own reading included, and leaves the map with every entry that it added.
    virtual void initializeAttributes(std::map<std::string, std::string>& attributes);
    virtual void initialize() {}
    void preCreate() override;
    void create() override {}
    /// Starts listening to the "data-source", so onSourceChanged() has run by the time this returns.
    void postCreate() override;
    /// Has the extern show the source at mExternIndex. This deletes what it showed, which may include this object.
    virtual void applyExtern();

    /// The control's own data source has a new value.
    void onSourceChanged(const DataBinding::IDataSource*) override {}
    /// The user has acted on the control's view.
    virtual void performAction() {}

    // The tree.

    IFrameworkObject* getParentPtr() const override { return mParent; }
    void setParent(IFrameworkObject* parent) override { mParent = parent; }
    std::list<IFrameworkObject*>& getChildren() override { return mChildren; }
    void addChild(IFrameworkObject* child, std::size_t index) override;
    void removeChild(IFrameworkObject* child) override;
    /// An index beyond the last moves the child to the end.
    virtual void reorderChild(IFrameworkObject* child, std::size_t index);
    IFrameworkObject* findById(const std::string& id) override;
    IFrameworkObject* findByToolTip(const std::wstring& text) override;

    /// Visits the present children of `parent` in order, leaving out those that an earlier visit has deleted.
    static void forEachSurvivingChild(IFrameworkObject& parent, const std::function<void(IFrameworkObject&)>& visit);
    /// Grows with every change that a layout reads: a source's value (every attribute has one), a length, and a child
    /// added, taken away or moved among the others. A layout that finds it where it left it would only repeat itself.
    static std::uint64_t layoutInputChanges();

    // What an object inherits from its ancestors unless it has its own.

    virtual std::string getTheme() const;
    virtual std::string getColorScheme() const;
    bool useLayoutRounding() const override;
    /// The parent's traits, or null. Some controls answer with their own.
    Utility::IDrawingTraits* getTraits() const override;

    // Place and size.

    const Utility::UnitValue<int>& Width() const { return mWidth; }
    const Utility::UnitValue<int>& Height() const { return mHeight; }
    int getPad(Pad pad) const { return mPads[pad]; }

    /// These four only store the number; nothing moves.
    virtual void setX(int x);
    virtual void setY(int y);
    virtual void setWidth(int width);
    virtual void setHeight(int height);

    void move(int x, int y) override;
    using IFrameworkObject::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override;
    /// Brings the view into line with the stored place and size.
    virtual void updateBounds();
    void invalidate() override {}

    Utility::Rect getObjectRect() const override;
    Utility::Rect getClientRect() const override;
    Utility::Point getChildOffset() const override;
    Utility::Point getLocationRelativeToObject(IFrameworkObject* other) const override;

    virtual AnchorStyle getAnchorStyle() const;
    virtual void setAnchorStyle(short style);
    /// Changes the stored place and size only. The view follows when the object is next moved.
    virtual void adjustAnchored();
    virtual void adjustDocked() {}
    void onParentSizeChanged() override;

    // Size negotiation.

    int getDefaultX() const override { return 0; }
    int getDefaultY() const override { return 0; }
    int getDefaultWidth() const override { return mDefaultWidth; }
    int getDefaultHeight() const override { return mDefaultHeight; }
    Utility::Size getDefaultSize() const override { return {mDefaultWidth, mDefaultHeight}; }
    void setDefaultWidth(int width) override { mDefaultWidth = width; }
    void setDefaultHeight(int height) override { mDefaultHeight = height; }
    bool adjustSizeLimits(Utility::Size&, Utility::Size&) override { return false; }

    Utility::Size getActualSize();
    /// The object's own minimum, or what its children need if that is more.
    Utility::Size getMinSize();
    Utility::Size getMaxSize();
    /// The default size, or what the children prefer if that is more, with room for the caption.
    Utility::Size getPreferredSize();
    /// What the children take up together in an equal, fill or auto flow. Unset in any other.
    Utility::Size getTotalSizeOfChildren(SizeQuery query);

    /// Whether validateRect() makes room for the caption.
    virtual bool needsRectValidation() const;
    bool validateRect(Utility::Rect& rect) override;
    virtual Utility::Size measureCaption() { return {}; }

    // Flow layout.

    bool flow() override;
    FlowDirection getFlowDirection() const override;
    virtual void setFlowDirection(FlowDirection direction);
    float getFlowWeight() const override;
    void setFlowWeight(float weight) override;
    bool isFlowable() const override;
    void setFlowable(bool flowable) override;

    /// Prepares a circular flow: counts the children and hands them the circle's settings.
    virtual void preFlow();
    /// Shares the client area out along one axis, by weight.
    virtual bool equalFlow(Axis axis) const;
    virtual bool equalHorizontalFlow() const;
    virtual bool equalVerticalFlow() const;
    /// Gives every child the whole client area, and stops at the first that it is too narrow for.
    virtual bool fillFlow() const;
    virtual void gridFlow() const;
    /// Shrinks the object to its minimum size, then flows the children. For subclasses: flow() does not call it.
    virtual bool AutoFlow();
    /// Has every child flow its own children. True when all of them succeed.
    virtual bool flowChildren() const;
    /// Gives the children that no flow places the places and sizes that they have, so that their views stand there.
    void placeChildrenWhereTheyStand() const;

    virtual std::size_t countFlowableChildren() const;
    /// 0 unless the flow is an equal one.
    float getTotalFlowWeight() const;
    virtual CircularFlow& getCircFlow() { return mCircFlow; }
    virtual bool isCircularFlow() const;
    virtual bool doChildrenSizeToContainer() const;
    virtual double suggestedChildWidth() const { return mSuggestedChildWidth; }

    /// The "indent" and the "spacing" in pixels; 0 when unset.
    virtual int getInitialOffsetX() const;
    virtual int getInitialOffsetY() const;
    virtual int getControlSpacingX() const;
    virtual int getControlSpacingY() const;
    /// What the value "default" of each stands for, in the host's units.
    virtual float getIndentPercent() const { return 1.0f; }
    virtual float getSpacingPercent() const { return 0.2f; }

    // Messages and state.

    void notify(const std::string& message) override;
    virtual void notify(const std::string& message, AttributeMap& arguments);
    /// The same for a host's own map, which sees every entry that the objects added or changed.
    void notify(const std::string& message, std::map<std::string, std::string>& arguments)
    {
        DataBinding::withHostMap(arguments, [&](AttributeMap& map) { notify(message, map); });
    }
    /// Disables the object for the length of a modal dialog, unless its "respect-modal-state" is false. Neither this
    /// nor a custom state writes "enabled", which keeps the host's or the user's value and takes effect at their end.
    virtual void handleModalChange(bool modal);

    void show() override;
    void hide() override;
    bool isVisible() const override;
    virtual DataBinding::Attribute<bool, Object>& getVisibilityAttribute() { return mVisible; }

    /// The host's or the user's wish: they write "enabled".
    void enable() override;
    void disable() override;
    /// "enabled", unless a modal dialog or a custom state holds the object disabled.
    bool isEnabled() const override;
    /// Brings the object's look into line with isEnabled() through enable() or disable(), which then write nothing.
    void applyEnabledState();

    void onActivate() override { mActive = true; }
    void onDeactivate() override { mActive = false; }
    virtual bool isActive() const { return mActive; }
    void setMinAlpha(float) override {}

    std::string getID() const override;
    std::string getDataSourceName() override;
    bool getDefaultKeyboardFocus() const override;

    // Texts and looks.

    std::wstring getCaption() const override;
    void setCaption(const std::wstring& caption) override;
    std::wstring getTooltip() const override;
    /// The texts as held, without a copy: one long text may be held by many objects.
    const std::wstring& caption() const { return mCaption.getValue(); }
    const std::wstring& toolTip() const { return mToolTip.getValue(); }
    /// The first "%ToolTips%" stands for the host's folder of tool-tip pictures.
    void setTooltip(const std::wstring& text) override;
    virtual TooltipControl& getTooltipCtrl() { return mTooltipCtrl; }

    ControlSizes getControlSize() const;
    virtual void setControlSize(ControlSizes size);
    virtual Utility::TextAlignment getTextAlignment() const;
    virtual void setTextAlignment(short flags);
    /// In pixels. Not positive when the element gives none.
    virtual float getFontSize() const;

    /// The menu is borrowed, and may be null. It is null again once that menu has been deleted.
    virtual Menu* contextMenu() const { return mContextMenuLife ? mContextMenu : nullptr; }
    virtual void setContextMenu(Menu* menu);

    // Called when an attribute's source changes, which may be before create(): there is not always a view.

    virtual void onPositionChanged(const DataBinding::IDataSource*) {}
    virtual void onVisibilityChanged(const DataBinding::IDataSource* source);
    virtual void onEnabledChanged(const DataBinding::IDataSource* source);
    virtual void onCaptionChanged(const DataBinding::IDataSource* source);
    virtual void onToolTipChanged(const DataBinding::IDataSource* source);
    virtual void onWidthBindingChanged(const DataBinding::IDataSource* source);

protected:
    /// Replaces each colour, float or bool value of the form "key:ApplicationDefaults" with the host's.
    void initializeAppDefaultsObjectAttributes(AttributeMap& attributes);
    /// Reads "x:4;y:2;". "default" and "true" give `percent` of the host's unit, an empty text an unset size.
    Utility::Size parseSize(const std::string& text, float percent) const;
    void handleCustomMessage(const std::string& message);

    std::list<IFrameworkObject*> mChildren;
    IFrameworkObject* mParent;

    Utility::UnitValue<int> mX{Utility::kNotSet};
    Utility::UnitValue<int> mY{Utility::kNotSet};
    Utility::UnitValue<int> mWidth{Utility::kNotSet};
    Utility::UnitValue<int> mHeight{Utility::kNotSet};
    /// How far an anchored object keeps from its parent's edges.
    std::array<Utility::UnitValue<int>, kPadCount> mPads{0, 0, 0, 0};
    Utility::UnitValue<int> mIndentX{Utility::kNotSet};
    Utility::UnitValue<int> mIndentY{Utility::kNotSet};
    Utility::Size mSpacing{Utility::kNotSet, Utility::kNotSet};
    int mDefaultWidth = Utility::kNotSet;
    int mDefaultHeight = Utility::kNotSet;
    /// A circular flow keeps its inset here.
    double mSuggestedChildWidth = 0.0;

    TooltipControl mTooltipCtrl;
    bool mActive = false;
    /// The host's command, if any, that decides whether the object is enabled.
    std::string mEnableCommand;

    std::vector<std::string> mExternSources;
    std::int32_t mExternIndex = 0;
    std::string mExternId;
    std::int32_t mExternTriggers = 0;
    std::array<DataBinding::AttributeBinding<int, Object>, kPadCount> mPadBindings;

    DataBinding::Attribute<bool, Object> mEnabled{"enabled", true, this, this, &Object::onEnabledChanged};
    DataBinding::Attribute<bool> mFlowable{"flowable", true, this};
    DataBinding::Attribute<bool> mKeyboardFocus{"keyboard-focus", false, this};
    DataBinding::Attribute<bool> mAutoSizeChildren{"auto-size-children", false, this};
    DataBinding::Attribute<bool, Object> mVisible{"visible", true, this, this, &Object::onVisibilityChanged};
    DataBinding::Attribute<bool> mRespectModalState{"respect-modal-state", true, this};
    DataBinding::Attribute<bool> mAutoSize{"auto-size", false, this};
    DataBinding::Attribute<int> mFlowRetry{"flow-retry", 30, this}; // Accepted, and without effect.
    DataBinding::Attribute<Utility::UnitValue<int>, Object> mWidthBinding{
        "width-binding", Utility::kNotSet, this, this, &Object::onWidthBindingChanged};
    DataBinding::Attribute<float> mFlowWeight{"weight", 1.0f, this};
    DataBinding::Attribute<float> mFlowScale{"flow-scale", 1.0f, this};
    DataBinding::Attribute<std::wstring, Object> mCaption{"caption", {}, this, this, &Object::onCaptionChanged};
    DataBinding::Attribute<std::wstring, Object> mToolTip{"tool-tip", {}, this, this, &Object::onToolTipChanged};
    DataBinding::Attribute<std::string> mDataSourceName{"data-source", {}, this};
    DataBinding::Attribute<std::string> mContentSource{"content-source", {}, this}; // Likewise.
    DataBinding::Attribute<std::string> mID{"id", {}, this};
    DataBinding::Attribute<AnchorStyle> mAnchor{"anchor", AnchorStyle::None, this};
    DataBinding::Attribute<FlowDirection> mFlowDirection{"flow", FlowDirection::None, this};
    DataBinding::Attribute<ControlSizes> mControlSize{"control-size", ControlSizes::Normal, this};
    DataBinding::Attribute<Utility::TextAlignment> mTextStyle{
        "text-style", Utility::TextAlignment(Utility::TextAlignment::kLeft | Utility::TextAlignment::kEllipsis), this};
    DataBinding::Attribute<Utility::UnitValue<float>> mFontSize{"font-size", 0.0f, this};
    DataBinding::Attribute<bool> mConstrainSquare{"constrain-square", false, this};
    DataBinding::Attribute<std::string> mTheme{"theme", {}, this};
    DataBinding::Attribute<std::string> mColorSchemeName{"color-scheme", {}, this};
    DataBinding::Attribute<int> mFlowCellHeight{"flow-cell-height", 32, this};
    DataBinding::Attribute<int> mFlowCellWidth{"flow-cell-width", 32, this};
    CircularFlow mCircFlow{this};
    DataBinding::Attribute<bool> mUseLayoutRounding{"use-layout-rounding", true, this};

    // A modal dialog and a custom state hold the object disabled independently, over what "enabled" holds.
    CustomDisablingStates mCustomDisablingState = CustomDisablingStates::None;
    bool mModalDisabled = false;
    bool mCustomDisabled = false;
    /// While the object shows its state, enable() and disable() only draw.
    bool mShowingEnabledState = false;

    bool mLayoutRoundingSet = false;
    Menu* mContextMenu = nullptr;
    Platform::Liveness::Token mContextMenuLife;

    Platform::Liveness mLiveness;

private:
    Object* parentObject() const { return mParent ? mParent->asObject() : nullptr; }

    void readDeclaredAttributes(AttributeMap& attributes);
    void readIndent(const std::string& text);
    void readPads(AttributeMap& attributes);
    void readEnabled(const std::string& text);
    void readExtern(const std::string& text);

    void applySizeLimits();
    void listenToDataSource();
    void bindPads();

    bool isHeldDisabled() const;
    /// After a modal dialog or a custom state began or ended.
    void showHeldState();
    void enableByCommand();
    void enableIf(bool enabled);

    void rowFlow(bool rightToLeft);
    void columnFlow();
    void circularFlow();

    bool fitCaption(Utility::Rect& rect);
    bool fitSquare(Utility::Rect& rect) const;
    bool fitLimits(Utility::Rect& rect) const;

    /// The last tool-tip in which the folder was filled in. It comes back to setTooltip() and is not expanded twice.
    std::wstring mExpandedToolTip;
};

} // namespace Tavon::Ardenix::Framework
