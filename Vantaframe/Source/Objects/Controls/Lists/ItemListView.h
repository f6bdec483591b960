// What the channel list and the image list share: they show a list whose items live in the host, and turn each change
// that the list announces into one call of their adapter.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ScrollerTheming.h"

namespace Tavon::Ardenix::Framework {

/// In the direct form.
struct ItemListColors {
    unsigned int gridline;
    unsigned int border;
    unsigned int selectionStart;
    unsigned int selectionEnd;
    unsigned int backgroundStart;
    unsigned int backgroundEnd;
    unsigned int selectedText;
    unsigned int text;
};

class ItemListView : public ScrollerTheming {
public:
    ~ItemListView() override;

    void postCreate() override;
    Utility::IDrawingTraits* getTraits() const override { return const_cast<ItemListView*>(this); }

    /// Null when the source is no list of the control's kind of item.
    virtual DataBinding::IListDataSource* getItems() const = 0;
    virtual void updateItemsList() = 0;
    virtual void updateSelection() = 0;
    virtual void updateIcon() = 0;
    /// Selects in the host's list.
    virtual void setSelectedIndex(std::size_t index);

    void onPropertyChanged(const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments);
    ItemListColors colors() const;

protected:
    /// The attributes that the two lists name differently.
    struct ColorNames {
        const char* selectionStart;
        const char* selectionEnd;
        const char* backgroundStart;
        const char* backgroundEnd;
        const char* selectedText;
        const char* text;
    };

    ItemListView(IFrameworkObject* parent, const ColorNames& names);

    virtual void propertyDidChange(const std::string& name);

private:
    DataBinding::EventHandler<ItemListView> mEventHandler{this, &ItemListView::onPropertyChanged};
    bool mIsSubscribed = false;

    ColorAttribute mGridline{"gridline-color", traitColor(*this, Trait::LayerviewGridlineColor, 0x000000), this};
    ColorAttribute mBoundingBox{
        "bounding-box-border-color", traitColor(*this, Trait::LayerviewBoundingBoxBorderColor, 0x000000), this};
    ColorAttribute mSelectionStart;
    ColorAttribute mSelectionEnd;
    ColorAttribute mBackgroundStart;
    ColorAttribute mBackgroundEnd;
    ColorAttribute mSelectedText;
    ColorAttribute mText;
};

} // namespace Tavon::Ardenix::Framework
