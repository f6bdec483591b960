// The colour wheel: a ring of hues around a triangle of saturation and lightness. It holds the current colour as an
// HSL pixel, writes every pick into its source, raises and lowers the host's drag flag around a drag, and follows the
// host's previous colour, clone-source mode and left-hand mode. Its parent owns it.
//
// The renderer and MouseDown() and its siblings serve a host that draws and picks through the model; the framework's
// view does both itself and keeps the current colour and the source up to date through the adapter.
#pragma once

#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Controls/Colour/VirtualRender.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "common/UI/ColorWheelRenderer.h"

namespace Tavon::Ardenix::Framework {

class ColorWheel : public Object, public ColorWheelRenderer<VirtualRender> {
public:
    explicit ColorWheel(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    void onEnabledChanged(const DataBinding::IDataSource* source) override;
    void onActivate() override;
    void onDeactivate() override;
    /// The wheel's own, which fall back on the parent's.
    Utility::IDrawingTraits* getTraits() const override { return const_cast<ColorWheel*>(this); }

    virtual void RenderTriangle(int size, double thickness, double alphaWidth, bool colour);
    virtual void RenderGrayRing(int size, double thickness, double alphaWidth);
    virtual void RenderGrayTriangle(int size, double thickness, double alphaWidth);
    // In the pixels of the last render, y down. Each answers whether it took the event.
    virtual bool MouseDown(int x, int y);
    virtual bool MouseDrag(int x, int y);
    virtual bool MouseUp();
    virtual void OutputTrianglePixel(int x, int y, int alpha, int red, int green, int blue, bool colour) = 0;
    virtual void OnPreviousColorChanged(const DataBinding::IDataSource* source);
    virtual void onCloneModeChanged(const DataBinding::IDataSource* source);
    virtual void onHandModeChanged(const DataBinding::IDataSource* source);
    /// The source's colour; the last one picked or received while the wheel has no source of HSL pixels.
    std::uint32_t currentPixel() override;
    float border() override { return mBorder.getValue(); }
    /// The hue of the point, with the saturation and lightness of the current colour.
    virtual std::uint32_t GetRingHSVAtPosition(double a, double b);

    /// Whether the wheel shows grey for the host's clone source. "no-gray" set to "true" keeps it in colour.
    bool isCloningMode();
    bool isLeftHandMode();
    Utility::Color SelectionColor() const;
    Utility::Color SelectionAltColor() const;

protected:
    DataBinding::TypedDataSource<unsigned int>* colorSource() const;
    DataBinding::TypedDataSource<bool>* completeDragSource() const { return mCompleteDragSource; }
    DataBinding::TypedDataSource<unsigned int>* previousColorSource() const { return mPreviousColorSource; }

    DataBinding::Attribute<float> mBorder{"border", 0.0f, this};
    DataBinding::Attribute<double> mThickness{"thickness", 20.0, this};
    DataBinding::Attribute<double> mAlphaWidth{"alpha-width", 2.0, this};
    DataBinding::Attribute<double> mAngleWidth{"angle-width", 15.0, this};
    DataBinding::Attribute<double> mTargetRadius{"target-radius", 6.0, this};
    DataBinding::Attribute<double> mPenWidth{"pen-width", 1.51, this};
    DataBinding::Attribute<std::string> mCompleteDragName{"onColorWheelCompleteDrag", "colorwheel-complete-drag", this};

    std::uint32_t mCurrentColor = 0;

    DataBinding::Attribute<bool> mShowPreview{"show-preview", true, this};
    DataBinding::Attribute<std::string> mNoGray{"no-gray", "false", this};

private:
    void pick(std::uint32_t color);
    void setCompleteDrag(bool complete) const;
    void updateRGBTooltip() { setTooltip(L""); }

    bool mPicking = false;
    bool mRingGrabbed = false;
    bool mTriangleGrabbed = false;

    float mDisabledMinAlpha = 0.375f;
    float mEnabledMinAlpha = 1.0f;

    DataBinding::TypedDataSource<bool>* mCloneModeSource = nullptr;
    DataBinding::TypedDataSource<unsigned int>* mPreviousColorSource = nullptr;
    DataBinding::TypedDataSource<bool>* mCompleteDragSource = nullptr;
    DataBinding::ReflectBinding<ColorWheel> mPreviousColorListener;
    DataBinding::ReflectBinding<ColorWheel> mCloneModeListener;
    DataBinding::TypedDataSource<bool>* mLeftHandSource = nullptr;
    DataBinding::ReflectBinding<ColorWheel> mHandModeListener;
};

} // namespace Tavon::Ardenix::Framework
