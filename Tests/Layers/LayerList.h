// The layer list's fixture (LayerListTest.cpp, LayerListClicksTest.cpp, LayerListMenusTest.cpp, LayerListDragTest.cpp,
// LayerListDrawingTest.cpp): a list over the host's layer tree, and where its rows and cells are found.
#pragma once

#include "Platform/Views/Menus/Menu.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <functional>

namespace Tavon::Ardenix::Testing {

using Example::Layer;
using Example::LayerGroup;
using Example::LayerNode;
using Example::LayerTree;
using Rows = std::vector<LayerTree::Row>;
using Calls = std::vector<std::string>;

inline void paint(Utility::ImageBuffer& image, std::uint32_t color, std::size_t side = 32)
{
    image.fromRawPixels(side, side, std::vector(side * side, color).data(), 0);
}

class LayerListTest : public FrameworkTest {
protected:
    /// The list learns of the layers as the host adds them, from the top: Glaze, Sketch with Lines and Shading, and
    /// Background.
    TAOutlineView& showList()
    {
        auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers"
            gridline-color="4294901760"/>)");
        list = &ui.get<Framework::Cocoa::LayerView>("layers");
        background = &tree.addLayer(L"Background");
        sketch = &tree.addGroup(L"Sketch");
        lines = &tree.addLayer(L"Lines", sketch);
        shading = &tree.addLayer(L"Shading", sketch, 1);
        glaze = &tree.addLayer(L"Glaze");
        paint(glaze->preview, 0xFF3060C0);
        tree.invalidateThumbnail(*glaze, false);
        user.settle();
        return list->controller()->layerOutlineView();
    }

    /// What the list shows, as the host's rows are written.
    static Rows shownRows(const TAOutlineView& outline)
    {
        Rows rows;
        for (int row = 0; row < outline.numberOfRows(); ++row) {
            const auto wrapper = LayerViewController::wrapperOf(outline.itemAtRow(row));
            rows.emplace_back(outline.levelForRow(row), wrapper ? wrapper->name().wide() : L"?");
        }
        return rows;
    }

    int rowOf(const TAOutlineView& outline, const std::wstring& name) const
    {
        const Rows rows = shownRows(outline);
        const auto found = std::ranges::find(rows, name, &LayerTree::Row::second);
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    template <class Cell>
    Cell& cellOf(const TAOutlineView& outline, int column, const std::wstring& name)
    {
        user.settle();
        return dynamic_cast<Cell&>(*outline.viewAtColumn(column, rowOf(outline, name)));
    }

    LayerTree& tree = host.addLayerTree("layers");
    Layer* background = nullptr;
    LayerGroup* sketch = nullptr;
    Layer* lines = nullptr;
    Layer* shading = nullptr;
    Layer* glaze = nullptr;
    Framework::Cocoa::LayerView* list = nullptr;
};

} // namespace Tavon::Ardenix::Testing
