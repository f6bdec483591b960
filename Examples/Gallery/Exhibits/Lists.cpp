#include "DataBinding/Client/IChannel.h"
#include "DataBinding/Client/IImageListItem.h"
#include "DataBinding/Client/ITreeData.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Host/CheckedSource.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Public/StringTable.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Example {

namespace {

using namespace DataBinding;

/// Serves as a channel and as an image. The view tells it what the painter shows, hides and chooses.
class Swatch : public IChannel, public IImageListItem {
public:
    /// The colour is 0xAARRGGBB.
    Swatch(std::wstring name, std::uint32_t color)
        : mName(std::move(name))
    {
        constexpr std::size_t kSide = 28;
        mIcon.fromRawPixels(kSide, kSide, std::vector(kSide * kSide, color).data(), 0);
    }

    std::wstring name() const override { return mName; }
    void setName(const std::wstring& name) override { mName = name; }
    bool isVisible() const override { return mVisible; }
    void setVisible(bool visible) override
    {
        mVisible = visible;
        if (mChanged)
            mChanged(*this);
    }
    bool isSelected() const override { return mSelected; }
    void setSelected(bool selected) override
    {
        mSelected = selected;
        if (mChanged)
            mChanged(*this);
    }
    Utility::ImageBuffer* icon(int) override { return &mIcon; }

    /// What the settings give back, which is told nobody.
    void restore(bool visible, bool selected)
    {
        mVisible = visible;
        mSelected = selected;
    }
    void onChange(std::function<void(Swatch&)> changed) { mChanged = std::move(changed); }

private:
    std::wstring mName;
    Utility::ImageBuffer mIcon;
    bool mVisible = true;
    bool mSelected = false;
    std::function<void(Swatch&)> mChanged;
};

class Folder : public ITreeData {
public:
    Folder(std::int16_t id, std::wstring caption, std::vector<ITreeData*> children = {})
        : mId(id)
        , mCaption(std::move(caption))
        , mChildren(std::move(children))
    {
    }

    std::wstring caption() const override { return mCaption; }
    std::int16_t id() const override { return mId; }
    std::span<ITreeData* const> children() const override { return mChildren; }

private:
    std::int16_t mId;
    std::wstring mCaption;
    std::vector<ITreeData*> mChildren;
};

/// What the lists show, which is the gallery's own: a name changed in one gallery is not that of the next.
struct Items {
    Swatch red{L"Red", 0xFFD84848};
    Swatch green{L"Green", 0xFF58B858};
    Swatch blue{L"Blue", 0xFF4868D8};
    Swatch harbour{L"Harbour", 0xFF4890C8};
    Swatch dunes{L"Dunes", 0xFFE0B868};
    Folder pencils{1, L"Pencils"};
    Folder chalks{2, L"Chalks"};
    Folder dry{3, L"Dry media", {&pencils, &chalks}};
    Folder papers{4, L"Papers"};
    Folder root{0, L"", {&dry, &papers}};
};

/// Whether each channel shows, as "1;0;1".
std::string flagsOf(const std::vector<Swatch*>& channels)
{
    std::string flags;
    for (const Swatch* channel : channels)
        flags += std::string(flags.empty() ? "" : ";") + (channel->isVisible() ? "1" : "0");
    return flags;
}

/// A list's swatches, and the setting that keeps which one the painter chose, -1 for none.
template <class Item>
struct Chosen {
    Chosen(ListSource<Item*>& list, std::vector<Swatch*> swatches, DataBinding::DataSource<int>& kept)
        : list(list)
        , swatches(std::move(swatches))
        , kept(kept)
    {
    }

    ListSource<Item*>& list;
    std::vector<Swatch*> swatches;
    DataBinding::DataSource<int>& kept;

    /// As the settings have it, told nobody: the list's view shows it once it is made.
    void restore()
    {
        const int index = kept.getValue();
        for (std::size_t i = 0; i < swatches.size(); ++i)
            swatches[i]->restore(swatches[i]->isVisible(), static_cast<int>(i) == index);
        list.setSelectedIndex(index < 0 ? ListSource<Item*>::kNoSelection : static_cast<std::size_t>(index));
    }

    /// The view chose the swatch: the others are no longer chosen, and the list and the settings say so.
    void follow(const Swatch& chosen)
    {
        const auto found = std::ranges::find(swatches, &chosen);
        if (!chosen.isSelected() || found == swatches.end())
            return;
        for (Swatch* other : swatches) {
            if (other != &chosen)
                other->restore(other->isVisible(), false);
        }
        kept = static_cast<int>(found - swatches.begin());
        list.setSelectedIndex(static_cast<std::size_t>(found - swatches.begin()));
    }
};

void prepare(Gallery& gallery)
{
    Items& items = gallery.keep<Items>();
    auto& host = gallery.host();
    // Which medium and which paper are chosen is kept, each an index among what its list offers.
    std::vector<std::wstring> media;
    host.stringTable()->getCategory(L"ListsMedia", media);
    host.addCheckedSource("lists-medium", 0, indexAmong(static_cast<int>(media.size())));
    // Smooth, Rough, and Canvas after a line.
    host.addCheckedSource<short>(
        "lists-paper", 0, oneOf(std::vector<short>{0, 1, 3}, "is not one of the papers of the list"));
    host.addSource<ITreeData*>("lists-folders", &items.root);

    // What the painter hides and chooses in the lists is kept, as sizes and toggles are.
    const std::vector<Swatch*> channelSwatches{&items.red, &items.green, &items.blue};
    auto& shown = host.addCheckedSource("lists-channels-shown", flagsOf(channelSwatches), [](const std::string& flags) {
        const auto each = wholeNumbersIn(flags);
        const bool isSound = each && each->size() == 3
            && std::ranges::all_of(*each, [](long long flag) { return flag == 0 || flag == 1; });
        return isSound ? nullptr : "is not a 0 or a 1 for each of the three channels";
    });
    const auto flags = wholeNumbersIn(shown.getValue());
    for (std::size_t i = 0; i < channelSwatches.size(); ++i)
        channelSwatches[i]->restore((*flags)[i] == 1, false);

    auto& channels = host.addList<IChannel*>("lists-channels");
    for (Swatch* channel : channelSwatches)
        channels.addItem(channel, channel->name());
    auto& images = host.addList<IImageListItem*>("lists-images");
    for (Swatch* image : {&items.harbour, &items.dunes})
        images.addItem(image, image->name());

    auto& chosenChannel = gallery.keep<Chosen<IChannel>>(
        channels, channelSwatches, host.addCheckedSource("lists-channel", -1, indexAmong(3)));
    auto& chosenImage = gallery.keep<Chosen<IImageListItem>>(images, std::vector<Swatch*>{&items.harbour, &items.dunes},
        host.addCheckedSource("lists-image", 0, indexAmong(2)));
    chosenChannel.restore();
    chosenImage.restore();
    for (Swatch* channel : channelSwatches) {
        channel->onChange([&shown, &chosenChannel, channelSwatches](const Swatch& changed) {
            shown = flagsOf(channelSwatches);
            chosenChannel.follow(changed);
        });
    }
    for (Swatch* image : chosenImage.swatches)
        image->onChange([&chosenImage](const Swatch& changed) { chosenImage.follow(changed); });
}

// The channel list shows the host's choice once it is told of it, as it is of each later one; its rows are made
// after the choice that the settings gave back, and made anew by every layout.
void tellTheChosenChannel(Gallery& gallery)
{
    if (auto* channels = dynamic_cast<ListSource<IChannel*>*>(gallery.host().getDataSource("lists-channels", true)))
        channels->notifyPropertyChanged(DataBinding::PropertyNames::kSelection);
}

void start(Gallery& gallery)
{
    tellTheChosenChannel(gallery);
    gallery.host().onLayoutLoaded = [&gallery, others = std::move(gallery.host().onLayoutLoaded)] {
        if (others)
            others();
        tellTheChosenChannel(gallery);
    };
}

const Exhibit sExhibit{"Lists", prepare, start};

} // namespace

} // namespace Tavon::Ardenix::Example
