// Object: the life cycle and the tree.

#include "Vantaframe/Source/Objects/Object.h"

#include "DataBinding/Client/DataSourceBase.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Utility/ExternObject.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace Tavon::Ardenix::Framework {

using Utility::kNotSet;

namespace {

/// The object as one of the mix-ins of Object, which an object of another kind may have too.
template <typename MixIn>
MixIn* mixInOf(IFrameworkObject* object)
{
    if (!object)
        return nullptr;
    if (Object* known = object->asObject())
        return known;
    return dynamic_cast<MixIn*>(object);
}

} // namespace

Object::CircularFlow::CircularFlow(Object* owner)
    : mStartAngle("start-angle", 0, owner)
    , mDivisions("divisions", 1, owner)
    , mRadiusFactor("radius-factor", 0.3, owner)
{
}

Object::Object(IFrameworkObject* parent)
    : DrawingTraits(mixInOf<IDrawingClient>(parent))
    , mParent(parent)
{
    if (parent)
        parent->addChild(this, kAppend);
    if (const std::string scheme = Object::getColorScheme(); !scheme.empty())
        DrawingTraits::setColorScheme(scheme);
}

Object::~Object()
{
    if (const std::string& name = mDataSourceName.getValue(); !name.empty() && _AppServices()) {
        if (DataBinding::IDataSource* source = _AppServices()->getDataSource(name, true))
            source->unregisterForChangeNotifications(this);
    }

    if (!mParent)
        ItemFactory::instance()->removeContainer(this);

    // Each child leaves the list before it goes, so that nothing its destructor sets off can meet a dead sibling.
    while (!mChildren.empty()) {
        IFrameworkObject* child = mChildren.front();
        mChildren.pop_front();
        delete child;
    }
}

void Object::preCreate()
{
    if (const Utility::UnitValue<int>& boundWidth = mWidthBinding.getValue(); boundWidth != kNotSet)
        mWidth = boundWidth;

    if (mWidth != kNotSet)
        setDefaultWidth(mWidth);
    else
        mWidth = getDefaultWidth();

    if (mHeight != kNotSet)
        setDefaultHeight(mHeight);
    else
        mHeight = getDefaultHeight();

    if (mX == kNotSet)
        mX = getDefaultX();
    if (mY == kNotSet)
        mY = getDefaultY();
}

void Object::postCreate()
{
    applySizeLimits();
    adjustAnchored();
    adjustDocked();

    // Both the source's first value and the extern can switch the content that this object is part of.
    const auto alive = livenessToken();
    listenToDataSource();
    if (!alive)
        return;

    if (!toolTip().empty()) {
        mTooltipCtrl.create(this);
        setTooltip(toolTip());
    }
    bindPads();

    if (mExternTriggers & kExternOnLoad)
        applyExtern();
    if (!alive)
        return;

    // To the model these change nothing, but they bring the view into line with it.
    enableByCommand();
    applyEnabledState();
    if (!isVisible())
        hide();
}

void Object::applySizeLimits()
{
    Utility::Size minimum{mWidth.minimum(), mHeight.minimum()};
    Utility::Size maximum = getMaxSize();
    if (!adjustSizeLimits(minimum, maximum))
        return;
    mWidth.setMinimum(minimum.width);
    mWidth.setMaximum(maximum.width);
    mHeight.setMinimum(minimum.height);
    mHeight.setMaximum(maximum.height);
}

void Object::listenToDataSource()
{
    const std::string& name = mDataSourceName.getValue();
    if (name.empty())
        return;
    DataBinding::IDataSource* source = DataBinding::findDataSource(name);
    setDataSource(source);
    if (source)
        source->registerForChangeNotifications(this, true);
}

void Object::bindPads()
{
    for (auto& binding : mPadBindings) {
        if (const std::string text = binding.getName(); !text.empty())
            binding.bind(text, nullptr, this, &Object::onPositionChanged);
    }
}

void Object::applyExtern()
{
    if (mExternIndex < 0 || static_cast<std::size_t>(mExternIndex) >= mExternSources.size())
        return;
    // Copies, since the extern may delete this object while it still needs them.
    ExternObject::apply(std::string(mExternId), std::string(mExternSources[mExternIndex]));
}

namespace {

std::uint64_t sChildChanges = 0;

} // namespace

std::uint64_t Object::layoutInputChanges()
{
    return DataBinding::DataSourceBase::changesTold() + Utility::unitValueWrites() + sChildChanges;
}

void Object::addChild(IFrameworkObject* child, std::size_t index)
{
    if (!child)
        return;
    ++sChildChanges;

    const auto count = std::ssize(mChildren);
    const auto signedIndex = static_cast<std::ptrdiff_t>(index);
    const auto position = std::clamp<std::ptrdiff_t>(signedIndex < 0 ? count + 1 + signedIndex : signedIndex, 0, count);
    mChildren.insert(std::prev(mChildren.end(), count - position), child);

    child->setParent(this);
    if (Object* object = child->asObject())
        object->attachHost(this);
}

void Object::removeChild(IFrameworkObject* child)
{
    const auto entry = std::ranges::find(mChildren, child);
    if (entry == mChildren.end())
        return;
    ++sChildChanges;
    mChildren.erase(entry);

    child->setParent(nullptr);
    if (Object* object = child->asObject())
        object->detachHost();
}

void Object::reorderChild(IFrameworkObject* child, std::size_t index)
{
    // A palette puts each group in its place as it is built, which for the newest is most often the last place.
    if (!mChildren.empty() && mChildren.back() == child && index + 1 >= mChildren.size())
        return;
    const auto entry = std::ranges::find(mChildren, child);
    if (entry == mChildren.end())
        return;
    ++sChildChanges;
    mChildren.erase(entry);
    const auto position = static_cast<std::ptrdiff_t>(std::min(index, mChildren.size()));
    mChildren.insert(std::next(mChildren.begin(), position), child);
}

IFrameworkObject* Object::findById(const std::string& id)
{
    for (IFrameworkObject* child : mChildren) {
        if (IFrameworkObject* found = child->getID() == id ? child : child->findById(id))
            return found;
    }
    return nullptr;
}

IFrameworkObject* Object::findByToolTip(const std::wstring& text)
{
    for (IFrameworkObject* child : mChildren) {
        if (IFrameworkObject* found = child->getTooltip() == text ? child : child->findByToolTip(text))
            return found;
    }
    return nullptr;
}

void Object::forEachSurvivingChild(IFrameworkObject& parent, const std::function<void(IFrameworkObject&)>& visit)
{
    struct Entry {
        IFrameworkObject* child;
        /// Only an Object has one.
        std::optional<Platform::Liveness::Token> alive;
    };

    std::vector<Entry> entries;
    entries.reserve(parent.getChildren().size());
    for (IFrameworkObject* child : parent.getChildren()) {
        const Object* object = child->asObject();
        entries.push_back({child, object ? std::optional(object->livenessToken()) : std::nullopt});
    }

    for (const auto& [child, alive] : entries) {
        if (!alive.has_value() || *alive)
            visit(*child);
    }
}

std::string Object::getTheme() const
{
    const std::string& own = mTheme.getValue();
    const Object* parent = parentObject();
    return own.empty() && parent ? parent->getTheme() : own;
}

std::string Object::getColorScheme() const
{
    const std::string& own = mColorSchemeName.getValue();
    const Object* parent = parentObject();
    return own.empty() && parent ? parent->getColorScheme() : own;
}

bool Object::useLayoutRounding() const
{
    return mParent && !mLayoutRoundingSet ? mParent->useLayoutRounding() : mUseLayoutRounding.getValue();
}

Utility::IDrawingTraits* Object::getTraits() const
{
    return mixInOf<IDrawingTraits>(mParent);
}

} // namespace Tavon::Ardenix::Framework
