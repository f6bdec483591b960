/*
 * Connects a text field to a query source, a results source and a pop-up, each found by a name
 * from the attributes and each optional. create loads the pop-up and keeps it hidden, then
 * postCreate finds the sources and subscribes. Text goes out through SearchQueryUpdated, and the
 * answer comes back separately through onResultsChanged, which shows or hides the pop-up. Since
 * moving, showing or hiding it can run other code, liveness tokens guard the steps that follow.
 */
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"

#include "DataBinding/Client/ILibraryItem.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/Objects/Controls/Popups/FlyoutWindowRect.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;
using Results = DataBinding::ListDataSource<DataBinding::ILibraryItem*>;

SearchBox::SearchBox(IFrameworkObject* parent)
    : ObjectWithCornersFromAppDefaut(parent)
{
}

SearchBox::~SearchBox()
{
    // The responder and the subscription go first, so that neither can call into the box while the
    // pop-up is hidden and deleted.
    mCloseResponder.reset();
    if (auto* results = dynamic_cast<Results*>(mResultsSource))
        results->unsubscribe(this, &mResultsHandler);
    if (mFlyout) {
        mFlyout->hide();
        delete mFlyout;
    }
}

void SearchBox::create()
{
    Object::create();
    const TVXStringUTF8 path = mFlyoutName.getValue().empty()
        ? TVXStringUTF8()
        : namedResourcePath("Framework/Popups/", mFlyoutName.getValue());
    if (!path.IsEmpty()) {
        AttributeMap none;
        const ObjectBuilder::NamedAs named(mFlyoutName.getValue());
        mFlyout = ItemFactory::instance()->load(path, nullptr, none);
    }
    // It waits for the first results.
    if (mFlyout && mFlyout->isVisible())
        mFlyout->hide();
}

void SearchBox::postCreate()
{
    const auto alive = livenessToken();
    Object::postCreate();
    if (!alive)
        return;
    if (!mQueryName.getValue().empty())
        mQuerySource = _AppServices()->getDataSource(mQueryName.getValue(), false);
    if (!mResultsName.getValue().empty()) {
        mResultsSource = _AppServices()->getDataSource(mResultsName.getValue(), false);
        // A source of another type is kept but not subscribed to; the destructor makes the same
        // cast, so the two stay paired.
        if (auto* results = dynamic_cast<Results*>(mResultsSource))
            results->subscribe(this, &mResultsHandler, false);
    }
    if (!mCloseFlyoutName.getValue().empty()) {
        mCloseResponder = std::make_unique<DataBinding::EventHandler<SearchBox>>(
            mCloseFlyoutName.getValue(), this, &SearchBox::onCloseFlyoutEvent);
    }
}

void SearchBox::SearchQueryUpdated(const std::wstring& query)
{
    auto* source = typedSource<std::wstring>(mQuerySource);
    if (!source)
        return;
    // An unchanged value is announced by hand, so the search does not depend on setValue reporting
    // it. With "cat" in the source, "cat" again takes this branch, and "cats" goes through
    // setValue.
    if (source->getValue() == query)
        source->notify(nullptr);
    else
        source->setValue(query, nullptr);
}

void SearchBox::onResultsChanged(const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments)
{
    const auto* change = dynamic_cast<const DataBinding::PropertyChangedEventArgs*>(arguments);
    if (!change)
        return;
    // A new list opens the pop-up or places it afresh. A selection closes it only for a real item:
    // with nothing selected, or a placeholder, it stays open.
    if (change->propertyName == DataBinding::PropertyNames::kList) {
        positionAndDisplayFlyout();
    } else if (change->propertyName == DataBinding::PropertyNames::kSelection) {
        const auto* results = dynamic_cast<const Results*>(sender);
        const DataBinding::ILibraryItem* item = results ? results->selectedItem() : nullptr;
        if (item && item->itemKind() != DataBinding::ILibraryItem::kPlaceholderKind && mFlyout)
            mFlyout->hide();
    }
}

void SearchBox::positionAndDisplayFlyout()
{
    if (!mFlyout)
        return;
    const Utility::Rect field = getGlobalRect();
    Utility::Rect proposed = windowRectOf(*mFlyout);
    // A field at x 40, y 100 that is 22 high proposes (40, 122); placeRect may answer with another
    // spot.
    proposed.x = field.x;
    proposed.y = field.y + field.height;
    const Utility::Rect placed = _AppServices()->geometry()->placeRect(field, proposed);

    const auto alive = livenessToken();
    mFlyout->move(placed.x, placed.y);
    mFlyout->enable();
    if (alive)
        mFlyout->show();
}

void SearchBox::onCloseFlyoutEvent(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    // With no pop-up showing, the event leaves the keyboard focus where it is, so it cannot pull
    // the user out of another control.
    if (!mFlyout || !mFlyout->isVisible())
        return;
    const auto alive = livenessToken();
    mFlyout->hide();
    if (alive)
        setFocusToEditBox();
}

std::wstring SearchBox::GetSearchBoxEmptyText() const
{
    // The first call fills the static, so a string table that changes later does not alter the
    // hint.
    static const std::wstring text = Utility::String::Table::instance()->getString(L"Search", L"EmptyQueryTxt");
    return text;
}

} // namespace Tavon::Ardenix::Framework
