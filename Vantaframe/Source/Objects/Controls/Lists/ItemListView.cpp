/*
 * Follows a list that the host holds. postCreate() subscribes and shows the items once; after that
 * each announcement passes through onPropertyChanged() to propertyDidChange(), which picks one
 * update call by the property's name. A selection is written to the host's list and not to the
 * view.
 */
#include "Vantaframe/Source/Objects/Controls/Lists/ItemListView.h"

namespace Tavon::Ardenix::Framework {

using namespace DataBinding;

// Object is a virtual base, so the concrete class's constructor initialises it and the call here
// is skipped. A subclass must pass the parent to Object itself.
ItemListView::ItemListView(IFrameworkObject* parent, const ColorNames& names)
    : Object(parent)
    , ScrollerTheming(parent)
    , mSelectionStart(
          names.selectionStart, traitColor(*this, Trait::LayerviewSelectedItemHighlightStartColor, 0xA9D1FF), this)
    , mSelectionEnd(
          names.selectionEnd, traitColor(*this, Trait::LayerviewSelectedItemHighlightEndColor, 0xA9D1FF), this)
    , mBackgroundStart(names.backgroundStart, traitColor(*this, Trait::LayerviewBackgroundStartColor, 0xFFFFFF), this)
    , mBackgroundEnd(names.backgroundEnd, traitColor(*this, Trait::LayerviewBackgroundEndColor, 0xFFFFFF), this)
    , mSelectedText(names.selectedText, traitColor(*this, Trait::LayerviewSelectedItemTextColor, 0x000000), this)
    , mText(names.text, traitColor(*this, Trait::LayerviewRegularTextColor, 0x000000), this)
{
}

ItemListView::~ItemListView()
{
    // getItems() is pure virtual and the derived part is already gone, so the source is cast here
    // directly.
    if (auto* list = dynamic_cast<IListDataSource*>(getDataSource()); list && mIsSubscribed)
        list->unsubscribe(this, &mEventHandler);
}

void ItemListView::postCreate()
{
    Object::postCreate();
    if (IListDataSource* list = getItems()) {
        list->subscribe(this, &mEventHandler, false);
        mIsSubscribed = true;
        updateItemsList();
    }
}

void ItemListView::setSelectedIndex(std::size_t index)
{
    if (IListDataSource* list = getItems())
        list->setSelectedIndex(index);
}

void ItemListView::onPropertyChanged(const IEventSender*, const IEventArguments* arguments)
{
    if (const auto* change = dynamic_cast<const PropertyChangedEventArgs*>(arguments))
        propertyDidChange(change->propertyName);
}

void ItemListView::propertyDidChange(const std::string& name)
{
    if (name == PropertyNames::kSelection)
        updateSelection();
    else if (name == PropertyNames::kList)
        updateItemsList();
    else if (name == PropertyNames::kIcon)
        updateIcon();
}

ItemListColors ItemListView::colors() const
{
    // The values go in by position and all are unsigned int, so two in the wrong order would still
    // compile. Keep to the order of ItemListColors.
    return {mGridline.getValue(), mBoundingBox.getValue(), mSelectionStart.getValue(), mSelectionEnd.getValue(),
        mBackgroundStart.getValue(), mBackgroundEnd.getValue(), mSelectedText.getValue(), mText.getValue()};
}

} // namespace Tavon::Ardenix::Framework
