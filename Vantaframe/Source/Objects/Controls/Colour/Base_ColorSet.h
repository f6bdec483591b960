// A grid of ready-made colours: a row of pure hues between black and white, and rows of lighter tints between greys.
// It has no view of its own: it puts one swatch a cell into its parent, colours and places them in its own rectangle,
// and writes the colour of a clicked swatch into the host's "current-color-rgb". The parent owns it and the swatches.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class Button;

class ColorSet : public Object {
public:
    /// Each swatch is an object of the load that builds the set, so a set never holds more than a load builds.
    static constexpr long long kMostSwatches = 20000;

    explicit ColorSet(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    using Object::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override;
    void onParentSizeChanged() override;

    /// Colours the swatches for so many visible columns, unless that is done already.
    void assignColors(int visibleColumns);
    void onColorClick(const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments);

    /// The swatches, row by row; null for one that has been deleted.
    std::vector<Button*> swatches() const;

private:
    struct Swatch {
        Button* button;
        Platform::Liveness::Token alive;
    };

    /// The swatch at a list index, or null.
    Button* swatchAt(std::size_t index) const;
    /// As many as the screen's width has room for at the minimum swatch width.
    int columnsOfTheScreen() const;
    /// The rows times the columns, none below zero.
    long long cellsOfTheGrid() const;
    /// In pixels; 0 when it is unset or below 1.
    int minimumSwatchWidth() const;

    DataBinding::Attribute<int> mRows{"rows", 1, this};
    /// 0 is as many as the screen's width has room for.
    DataBinding::Attribute<int> mColumns{"columns", 0, this};
    DataBinding::Attribute<Utility::UnitValue<int>> mMinSwatchWidth{"min-swatch-width", 25, this};
    bool mColorsAssigned = false;
    /// The visible columns that the colours were last assigned for.
    int mAssignedColumns = -1;
    std::vector<Swatch> mSwatches;
    DataBinding::EventHandler<ColorSet> mClickHandler{this, &ColorSet::onColorClick};
};

} // namespace Tavon::Ardenix::Framework
