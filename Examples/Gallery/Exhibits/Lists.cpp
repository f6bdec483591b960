#include "DataBinding/Client/IChannel.h"
#include "DataBinding/Client/IImageListItem.h"
#include "DataBinding/Client/ITreeData.h"
#include "Examples/Gallery/Exhibit.h"
#include "Vantakit/Public/ImageBuffer.h"

namespace Tavon::Ardenix::Example {

namespace {

using namespace DataBinding;

/// Serves as a channel and as an image.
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
    void setVisible(bool visible) override { mVisible = visible; }
    bool isSelected() const override { return mSelected; }
    void setSelected(bool selected) override { mSelected = selected; }
    Utility::ImageBuffer* icon(int) override { return &mIcon; }

private:
    std::wstring mName;
    Utility::ImageBuffer mIcon;
    bool mVisible = true;
    bool mSelected = false;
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

void prepare(Gallery& gallery)
{
    Items& items = gallery.keep<Items>();
    auto& host = gallery.host();
    host.addSource("lists-medium", 0, true);
    host.addSource<short>("lists-paper", 0, true);
    host.addSource<ITreeData*>("lists-folders", &items.root);

    auto& channels = host.addList<IChannel*>("lists-channels");
    for (Swatch* channel : {&items.red, &items.green, &items.blue})
        channels.addItem(channel, channel->name());
    auto& images = host.addList<IImageListItem*>("lists-images");
    for (Swatch* image : {&items.harbour, &items.dunes})
        images.addItem(image, image->name());
    images.setSelectedIndex(0);
}

const Exhibit sExhibit{"Lists", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
