#include "Vantaframe/Source/Objects/Controls/Editors/Base_ApplyLighting.h"

#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tavon::Ardenix::Framework {

using DataBinding::findTypedSource;
using DataBinding::typedSource;

namespace {

/// 0 without a source, and for a value that the list's text could not hold.
template <class T>
T valueIn(const DataBinding::IDataSource* source)
{
    const auto* typed = typedSource<T>(source);
    return typed && std::isfinite(typed->getValue()) ? typed->getValue() : T();
}

template <class T>
void write(const DataBinding::IDataListener& binding, const T& value)
{
    if (auto* source = typedSource<T>(binding.getDataSource()))
        *source = value;
}

/// The list of the source, which names the file that the list was read from, as the lines of other stored values do.
bool readLights(const DataBinding::TypedDataSource<std::string>& list, UIFireflyCollection& lights)
{
    std::string why;
    try {
        lights.rebuild(list.getValue());
        return true;
    } catch (const TavPref::Detail::BadConversion&) {
        why = "it has a field that is not a usable number";
    } catch (const std::out_of_range&) {
        why = "it has a light with too few fields";
    }
    const auto* stored = dynamic_cast<const DataBinding::IDataSourceSerializable*>(&list);
    const std::string file = stored ? stored->storedIn() : std::string();
    if (file.empty())
        Platform::log("The list of lights is ignored: " + why + ".");
    else
        Platform::log(file + ": the list of lights of '" + stored->getName() + "' is ignored: " + why + ".");
    return false;
}

} // namespace

ApplyLighting::ApplyLighting(IFrameworkObject* parent)
    : Object(parent)
{
}

void ApplyLighting::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    FormatterObject::initializeAttributes(attributes);

    mImage.bind(
        findTypedSource<Utility::ImageBuffer*>(mImageName.getValue()), this, &ApplyLighting::imageUpdated, true);
    listenToList();
    mBrightness.bind(
        findTypedSource<float>(mBrightnessName.getValue()), this, &ApplyLighting::onBrightnessChange, true);
    mDistance.bind(findTypedSource<float>(mDistanceName.getValue()), this, &ApplyLighting::onDistanceChange, true);
    mElevation.bind(findTypedSource<float>(mElevationName.getValue()), this, &ApplyLighting::onElevationChange, true);
    mSpreads.bind(findTypedSource<float>(mSpreadsName.getValue()), this, &ApplyLighting::onSpreadsChange, true);
    mColor.bind(
        findTypedSource<unsigned int>(mColorName.getValue()), this, &ApplyLighting::onDirectionColorChange, true);
}

void ApplyLighting::listenToList()
{
    mList.bind(findTypedSource<std::string>(mListName.getValue()), this, &ApplyLighting::onSourceChanged, true);
}

void ApplyLighting::create()
{
    FormatterObject::create(*this);
    Object::create();
}

Platform::Point ApplyLighting::pointInImage(double x, double y) const
{
    return {x - (kPreviewSize.width - mImageWidth) / 2, y - (kPreviewSize.height - mImageHeight) / 2};
}

std::pair<float, float> ApplyLighting::fractionOfImage(double x, double y) const
{
    const Platform::Point point = pointInImage(x, y);
    return {static_cast<float>(point.x / mImageWidth), static_cast<float>(point.y / mImageHeight)};
}

void ApplyLighting::onControlAdd(double x, double y)
{
    if (!hasImageArea())
        return;
    const auto [fx, fy] = fractionOfImage(x, y);
    if (fx < 0 || fx > 1 || fy < 0 || fy > 1)
        return;

    const auto number = [](const Binding& binding) { return valueIn<float>(binding.getDataSource()); };
    const Light::Ptr light = mCurrent
        ? Light::createFromExist(mCurrent, fx, fy)
        : Light::createDefault(fx, fy, number(mDistance), number(mSpreads), number(mBrightness), number(mElevation),
            valueIn<unsigned int>(mColor.getDataSource()));
    mLights.add(light);

    const auto alive = livenessToken();
    writeList();
    if (alive)
        selectControl(light->id);
}

void ApplyLighting::onControlMove(double x, double y, int id)
{
    const Light::Ptr light = mLights.find(id);
    if (!light || !hasImageArea())
        return;
    const auto [fx, fy] = fractionOfImage(x, y);
    light->x = std::clamp(fx, 0.0f, 1.0f);
    light->y = std::clamp(fy, 0.0f, 1.0f);
    writeList();
}

void ApplyLighting::onControlRotate(double x, double y, int id)
{
    const Light::Ptr light = mLights.find(id);
    if (!light)
        return;
    const Platform::Point heading =
        pointInImage(x, y) - Platform::Point(light->x * mImageWidth, light->y * mImageHeight);
    light->setHeading(static_cast<float>(heading.x), static_cast<float>(heading.y));
    writeList();
}

void ApplyLighting::onControlSelected(int id)
{
    mCurrent = mLights.find(id);
    if (!mCurrent)
        return;

    // A selection that the value writes cause in turn must not switch the writing back on for this one.
    struct Pause {
        bool& writesList;
        bool wasWriting;
        Platform::Liveness::Token alive;

        ~Pause()
        {
            if (alive)
                writesList = wasWriting;
        }
    } const pause{mWritesList, mWritesList, livenessToken()};
    mWritesList = false;
    writeValuesOf(Light(*mCurrent));
}

void ApplyLighting::writeValuesOf(const Light& light)
{
    const std::pair<const Binding&, float> values[] = {{mBrightness, light.getBrightness()},
        {mDistance, light.getDistance()}, {mElevation, light.getElevation()}, {mSpreads, light.getSpreads()}};
    const auto alive = livenessToken();
    for (const auto& [binding, value] : values) {
        write(binding, value);
        if (!alive)
            return;
    }
    write(mColor, light.colour);
}

void ApplyLighting::onControlDelete(int id)
{
    if (mLights.getSize() == 0) {
        mCurrent.reset();
        return;
    }

    const auto alive = livenessToken();
    mLights.remove(id);
    if (mLights.getSize() > 0)
        selectControl(mLights.getLast()->id);
    else
        mCurrent.reset();
    if (alive)
        writeList();
}

void ApplyLighting::takeValue(const DataBinding::IDataSource* source, void (Light::*setter)(float))
{
    if (!mCurrent)
        return;
    (*mCurrent.*setter)(valueIn<float>(source));
    rebuildContent();
}

void ApplyLighting::onDirectionColorChange(const DataBinding::IDataSource* source)
{
    if (!mCurrent)
        return;
    mCurrent->colour = valueIn<unsigned int>(source);
    rebuildContent();
}

void ApplyLighting::rebuildContent()
{
    if (mWritesList)
        writeList();
}

void ApplyLighting::writeList()
{
    const std::string text = mLights.toString();
    mListText = text;
    write(mList, text);
}

bool ApplyLighting::checkForExternalUpdate()
{
    // The host may spell the same lights another way, so the collection's own text is not enough to compare with.
    const auto* list = typedSource<std::string>(mList.getDataSource());
    if (!list || list->getValue() == mListText)
        return false;
    if (list->getValue() == mLights.toString()) {
        mListText = list->getValue();
        return false;
    }

    UIFireflyCollection lights;
    if (!readLights(*list, lights))
        return false;
    mListText = list->getValue();
    mList.stopListening();
    clearUI();
    mLights = std::move(lights);
    return true;
}

void ApplyLighting::resolveExternalUpdate()
{
    const auto alive = livenessToken();
    listenToList();
    if (alive && mLights.getSize() > 0)
        selectControl(mLights.getLast()->id);
}

} // namespace Tavon::Ardenix::Framework
