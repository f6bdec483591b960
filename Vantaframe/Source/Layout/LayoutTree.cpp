#include "Vantaframe/Source/Layout/LayoutTree.h"

#include "Vantaframe/Source/Layout/DockLayout.h"

#include <utility>

namespace Tavon::Ardenix::Framework {

void LayoutTree::remove(PaletteLayout* palette)
{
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
    std::exchange(mNodes, {}).clear();
}

std::vector<PaletteLayout*> LayoutTree::palettesAndDocks() const
{
    auto all = mPalettes;
    all.insert(all.end(), mDocks.begin(), mDocks.end());
    return all;
}

} // namespace Tavon::Ardenix::Framework
