// The rows of the channel list and of the image list. Each borrows an item of the host until it is detached, which
// any call on that item may bring about; from then on it leaves the host alone.
#pragma once

#include "DataBinding/Client/IChannel.h"
#include "DataBinding/Client/IImageListItem.h"
#include "Platform/Foundation/Signal.h"
#include "Platform/Foundation/String.h"
#include "Platform/Graphics/Image.h"

namespace Tavon::Ardenix {

class TAListItem {
public:
    static constexpr int kIconSize = 32;

    virtual ~TAListItem() = default;

    virtual Platform::String name() const = 0;
    virtual void setName(const Platform::String& name) = 0;
    virtual void setSelected(bool selected) = 0;
    const Platform::Image& icon() const { return mIcon; }
    virtual void refreshIcon() = 0;
    virtual void detach() = 0;

    /// Calls `observer` when there is something new to show.
    Platform::Handle observe(std::function<void()> observer) { return mChanged.connect(std::move(observer)); }

protected:
    void setIcon(const Utility::ImageBuffer* buffer);

    Platform::Signal<> mChanged;

private:
    Platform::Image mIcon;
};

class TAChannelItem final : public TAListItem {
public:
    explicit TAChannelItem(DataBinding::IChannel* channel);

    Platform::String name() const override { return mName; }
    /// Renames the row alone: the host's channel keeps its name.
    void setName(const Platform::String& name) override;
    void setSelected(bool selected) override;
    void refreshIcon() override;
    void detach() override { mChannel = nullptr; }

    bool isVisible() const { return mVisible; }
    /// The host may refuse.
    void setVisible(bool visible);
    void updateVisibility();

private:
    DataBinding::IChannel* mChannel;
    Platform::String mName;
    bool mVisible = false;
};

class TAImageListItem final : public TAListItem {
public:
    explicit TAImageListItem(DataBinding::IImageListItem* item);

    Platform::String name() const override;
    void setName(const Platform::String& name) override;
    void setSelected(bool selected) override;
    void refreshIcon() override;
    void detach() override { mItem = nullptr; }

private:
    DataBinding::IImageListItem* mItem;
};

} // namespace Tavon::Ardenix
