/*
 * Keeps the lists of root nodes in step with the list that owns the nodes, so that no root pointer
 * outlives its node. It also reorders the floating palettes to match the window stack, which
 * createXML() asks for just before it writes them.
 */
#include "Vantaframe/Source/Layout/LayoutTree.h"

#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Tavon::Ardenix::Framework {

void LayoutTree::remove(PaletteLayout* palette)
{
    // Only pointers are compared, so nothing is read through one that is in neither list.
    if (std::erase(mPalettes, palette) + std::erase(mDocks, palette) > 0)
        std::erase_if(mNodes, [palette](const auto& node) { return node.get() == palette; });
}

void LayoutTree::clear()
{
    // An object that goes with its node may call the host, which must not find any of the others.
    mPalettes.clear();
    mDocks.clear();
    mExternals.clear();
    mCustomPalettes.clear();
    // The nodes move into a temporary first, so mNodes is already empty while their destructors
    // run.
    std::exchange(mNodes, {}).clear();
}

std::vector<PaletteLayout*> LayoutTree::palettesAndDocks() const
{
    auto all = mPalettes;
    all.insert(all.end(), mDocks.begin(), mDocks.end());
    return all;
}

void LayoutTree::followStacking()
{
    std::vector<const Palette*> palettes;
    palettes.reserve(mPalettes.size());
    for (const PaletteLayout* each : mPalettes)
        palettes.push_back(each->getPalette());
    const auto depths = Palette::depthsInTheStack(palettes);

    std::vector<std::size_t> places;
    std::vector<std::pair<std::size_t, PaletteLayout*>> shown;
    for (std::size_t i = 0; i < mPalettes.size(); ++i) {
        if (depths[i]) {
            places.push_back(i);
            shown.emplace_back(*depths[i], mPalettes[i]);
        }
    }
    // The deepest comes first. With A at depth 0, B unshown and C at depth 2, places is {0, 2},
    // shown becomes C, A, and the list ends as C, B, A.
    std::ranges::stable_sort(shown, std::ranges::greater(), [](const auto& each) { return each.first; });
    for (std::size_t i = 0; i < places.size(); ++i)
        mPalettes[places[i]] = shown[i].second;
}

} // namespace Tavon::Ardenix::Framework
