// Where the tabs of a tab group lie and what they say, worked out once so that drawing and hit testing need not measure
// any text. A value, in coordinates with y up.
#pragma once

#include "Platform/Graphics/Text.h"

#include <optional>
#include <vector>

namespace Tavon::Ardenix {

class TabStrip {
public:
    /// All that the result depends on.
    struct Contents {
        /// Those of the whole group. The strip runs along their top.
        Platform::Rect bounds{};
        double tabHeight = 0;
        std::vector<Platform::String> titles{};
        /// One of the tabs, if there are any.
        std::size_t activeIndex = 0;
        bool hasCloseButton = false;

        bool operator==(const Contents&) const = default;
    };

    struct Tab {
        Platform::Rect rect{};
        Platform::Rect titleRect{};
        /// Shortened, where an inactive tab is too narrow for it.
        Platform::String title{};
    };

    TabStrip() = default;
    explicit TabStrip(Contents contents);

    static Platform::Font titleFont();

    const Contents& contents() const { return mContents; }
    const std::vector<Tab>& tabs() const { return mTabs; }
    /// Null without tabs.
    const Tab* activeTab() const { return mTabs.empty() ? nullptr : &mTabs[mContents.activeIndex]; }
    std::optional<std::size_t> tabIndexAt(Platform::Point point) const;

    /// The whole strip, and the part of it that the tabs may take.
    Platform::Rect headerArea() const { return headerAreaOf(mContents.bounds, mContents.tabHeight); }
    /// Where the strip of a group lies, whatever its tabs.
    static Platform::Rect headerAreaOf(const Platform::Rect& bounds, double tabHeight);
    Platform::Rect tabArea() const;
    Platform::Rect contextRect() const;
    /// Empty where there is no close button.
    Platform::Rect closeButtonRect() const;
    /// The part of a tab that shows its tool-tip.
    Platform::Rect toolTipRect(std::size_t index) const;

private:
    /// Answers the height of the tallest title.
    double measureTabs();
    void squeezeInactiveTabs();
    void placeTabs(double textHeight);
    double closeButtonRoom(std::size_t index) const;

    Contents mContents;
    std::vector<Tab> mTabs;
};

} // namespace Tavon::Ardenix
