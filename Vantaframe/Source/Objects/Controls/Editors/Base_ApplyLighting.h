// The lighting editor: lights on a preview of the image. It mirrors them into the host's list source, and the values of
// the current light into five more, and takes the host's changes of either back.
#pragma once

#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Platform/Graphics/Geometry.h"
#include "Vantaframe/Source/Objects/Controls/Editors/UIFireflyCollection.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/FormatterObject.h"

namespace Tavon::Ardenix::Framework {

class ApplyLighting : public Object, public FormatterObject, public DataBinding::IEventSender {
public:
    /// The image is centred in it. The operations take points from its top left.
    static constexpr Platform::Size kPreviewSize{400, 300};

    explicit ApplyLighting(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;

    // Each of these writes sources, which may delete the editor.
    virtual void onControlAdd(double x, double y);
    virtual void onControlMove(double x, double y, int id);
    virtual void onControlRotate(double x, double y, int id);
    virtual void onControlSelected(int id);
    virtual void onControlDelete(int id);

    /// Takes over a list that the host has written. After true, the list goes unheard until resolveExternalUpdate().
    /// A list that cannot be read changes nothing.
    bool checkForExternalUpdate();
    void resolveExternalUpdate();

    /// The adapter stores the image's size, and shows it.
    virtual void imageUpdated(const DataBinding::IDataSource*) {}
    /// The view answers with onControlSelected() if it shows that light.
    virtual void selectControl(int id) = 0;
    /// The lights are about to be replaced.
    virtual void clearUI() {}

protected:
    using Binding = DataBinding::ReflectBinding<ApplyLighting>;

    /// The last text of the list source that describes the lights: the editor's own, or one that it took over.
    const std::string& listText() const { return mListText; }

    Binding mImage;
    float mImageWidth = 1;
    float mImageHeight = 1;

private:
    using Light = Fireflies::UIFireflyRecord;

    void listenToList();
    bool hasImageArea() const { return mImageWidth > 0 && mImageHeight > 0; }
    Platform::Point pointInImage(double x, double y) const;
    std::pair<float, float> fractionOfImage(double x, double y) const;
    void writeList();
    void writeValuesOf(const Light& light);
    void rebuildContent();

    void onBrightnessChange(const DataBinding::IDataSource* source) { takeValue(source, &Light::setBrightness); }
    void onDistanceChange(const DataBinding::IDataSource* source) { takeValue(source, &Light::setDistance); }
    void onElevationChange(const DataBinding::IDataSource* source) { takeValue(source, &Light::setElevation); }
    void onSpreadsChange(const DataBinding::IDataSource* source) { takeValue(source, &Light::setSpreads); }
    void onDirectionColorChange(const DataBinding::IDataSource* source);
    void takeValue(const DataBinding::IDataSource* source, void (Light::*setter)(float));

    DataBinding::Attribute<std::string> mImageName{"image-source", {}, this};
    DataBinding::Attribute<std::string> mListName{"fireflies-list", {}, this};
    DataBinding::Attribute<std::string> mBrightnessName{"brightness", {}, this};
    DataBinding::Attribute<std::string> mDistanceName{"distance", {}, this};
    DataBinding::Attribute<std::string> mElevationName{"elevation", {}, this};
    DataBinding::Attribute<std::string> mSpreadsName{"spreads", {}, this};
    DataBinding::Attribute<std::string> mColorName{"directional-color", {}, this};
    Binding mList;
    Binding mBrightness;
    Binding mDistance;
    Binding mElevation;
    Binding mSpreads;
    Binding mColor;

    UIFireflyCollection mLights;
    Light::Ptr mCurrent;
    std::string mListText;
    /// Off while a light's values go out to their sources, from which they come straight back.
    bool mWritesList = true;
};

} // namespace Tavon::Ardenix::Framework
