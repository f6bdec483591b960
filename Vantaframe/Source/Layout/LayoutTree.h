// What a layout file holds: the roots of the tree of nodes. It owns every node, whether it is linked in or not, and
// belongs to the layout manager.
#pragma once

#include "Vantaframe/Source/Layout/LayoutObject.h"

#include <memory>
#include <set>
#include <vector>

namespace Tavon::Ardenix::Framework {

class CustomPalettePanelLayout;
class DockLayout;
class LoadLayout;

class LayoutTree {
public:
    /// A new node that is not linked in yet.
    template <class Node, class... Arguments>
    Node* make(Arguments... arguments)
    {
        return static_cast<Node*>(mNodes.emplace_back(std::make_unique<Node>(arguments...)).get());
    }

    /// Deletes a floating palette or a dock of this tree, and ignores any other.
    void remove(PaletteLayout* palette);
    /// Deletes every node. The filtered externals stay, so that no switch of layouts loses them.
    void clear();

    std::vector<PaletteLayout*> palettesAndDocks() const;
    /// Puts the shown floating palettes in the order in which their windows are stacked, the one at the back first,
    /// in the places of the list that they take; those that no window shows keep theirs. A start shows the palettes in
    /// their order, each in front of those before it, so a layout written after this brings each back as deep in the
    /// stack as the user left it.
    void followStacking();

    /// One sentence for each broken link among the nodes or between a node and its object. For tests.
    std::vector<std::string> selfCheck() const;

    /// The floating ones, in the order of the file, which followStacking() keeps.
    std::vector<PaletteLayout*> mPalettes;
    std::vector<DockLayout*> mDocks;
    std::vector<LoadLayout*> mExternals;
    std::map<int, CustomPalettePanelLayout*> mCustomPalettes;
    /// The "load" elements that are meant for another system. They are written back as they were read.
    std::set<AttributeMap> mFilteredExternals;

private:
    std::vector<std::unique_ptr<LayoutObject>> mNodes;
};

} // namespace Tavon::Ardenix::Framework
