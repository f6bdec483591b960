// A linear slider over a source of float, or of int in 16.16 fixed point. It leaves the clamping to its view.
#pragma once

#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

namespace Tavon::Ardenix::Framework {

class MaskedEdit;

class Slider : public Object {
public:
    explicit Slider(IFrameworkObject* parent);

    void postCreate() override;
    /// A discrete slider writes the value back, rounded to its step.
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    bool needsRectValidation() const override { return false; }

    /// The user has set a value. This may delete the slider.
    virtual void updateValue(double value);
    /// Shows a value that is not written yet in the linked field. A live slider has none.
    void updatePreviewValue(double value);
    /// The field is borrowed, and forgotten when it is deleted.
    void setLinkedEdit(MaskedEdit& edit);

    /// Only shows the value: it is neither written nor previewed.
    virtual void setPosition(double position) = 0;
    virtual void setNewBackgroundColors() = 0;

    bool isLive() const { return mLive.getValue(); }
    /// As exactly as the source can hold them.
    double getMin() const { return storable(mMin.getValue()); }
    double getMax() const { return storable(mMax.getValue()); }
    double getStep() const { return storable(mStep.getValue()); }

protected:
    DataBinding::Attribute<bool> mLive{"live", false, this};
    DataBinding::Attribute<bool> mDiscrete{"discrete", false, this};
    DataBinding::Attribute<bool> mTicks{"ticks", false, this};
    DataBinding::Attribute<bool> mFilled{"filled", false, this};
    DataBinding::Attribute<double> mMin{"min", 0.0, this};
    DataBinding::Attribute<double> mMax{"max", 0.0, this};
    DataBinding::Attribute<double> mStep{"step", 1.0, this};
    /// 0 leaves the view its own colour.
    ColorAttribute mFillColor{"fill-color", 0, this};

private:
    double storable(double value) const;

    // Accepted, and without effect.
    DataBinding::Attribute<bool> mEdit{"edit", true, this};
    DataBinding::Attribute<ThumbOrientation> mThumb{"thumb", ThumbOrientation::Flat, this};

    MaskedEdit* mLinkedEdit = nullptr;
    Platform::Liveness::Token mLinkedEditLife;
    bool mHasIntegerSource = false;
    bool mIsWritingBack = false;
};

} // namespace Tavon::Ardenix::Framework
