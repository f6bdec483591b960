#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"

#include "DataBinding/Client/DataSourceNames.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Colour/ColorSetCell.h"
#include "Vantaframe/Source/Objects/FlowsHeld.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/OpenUIFile.h"
#include "Vantakit/Public/Rect.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

namespace {

constexpr char kElement[] = "colorset";
const ObjectCreator<ColorSet> sCreator{kElement};

/// What a minimum below 1 counts as when the columns are worked out from the screen.
constexpr int kDefaultSwatchWidth = 25;
constexpr unsigned int kHidden = 0xFFFFFFFF;
static_assert(ColorSet::kMostSwatches == OpenUIFile::kMostObjects);

// In the pixel form; the hue columns are HSL pixels that the host converts.
constexpr unsigned int kFirstRowEnds[] = {0x000000, 0xFFFFFF};
constexpr unsigned int kTintRowEnds[] = {0xAAAAAA, 0x444444};
constexpr unsigned int kFirstRowHues = 0xFF8000;
constexpr unsigned int kTintRowHues = 0xFFC800;

} // namespace

ColorSet::ColorSet(IFrameworkObject* parent)
    : Object(parent)
{
}

void ColorSet::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    if (mColumns.getValue() == 0)
        mColumns = columnsOfTheScreen();
    // The swatches are objects of the load that builds the set: one that has no room for them all is refused here,
    // as a set of too many is, rather than ended by the load's own bound part of the way through.
    const long long swatches = cellsOfTheGrid();
    const int room = OpenUIFile::roomForObjects();
    if (swatches > kMostSwatches || swatches > room) {
        const std::string why = swatches > kMostSwatches
            ? "a colour set holds at most " + std::to_string(kMostSwatches)
            : "one load builds at most " + std::to_string(OpenUIFile::kMostObjects) + " objects, and "
                + std::to_string(OpenUIFile::kMostObjects - room) + " of them are built already";
        Platform::log(OpenUIFile::position() + "<colorset> is not given its " + std::to_string(mColumns.getValue())
            + " columns and " + std::to_string(mRows.getValue()) + " rows, which make " + std::to_string(swatches)
            + " swatches: " + why + ". It shows one row as wide as the screen.");
        mRows = 1;
        mColumns = columnsOfTheScreen();
    }
    if (!isSet(mSpacing.width) || !isSet(mSpacing.height))
        mSpacing = {0, 0};
}

void ColorSet::create()
{
    Object::create();
    // The swatches stand beside the set in its parent, which owns them: a set at the top of a file, with no parent,
    // has nowhere to show them and nothing that would free them.
    if (!getParentPtr())
        return;
    const auto alive = livenessToken();
    // Each swatch shown asks the parent to lay out its children again: it does so once, when they are all there.
    const FlowsHeld flows;
    for (int row = 0; alive && row < mRows.getValue(); ++row) {
        for (int column = 0;
             alive && column < mColumns.getValue() && static_cast<long long>(mSwatches.size()) < kMostSwatches;
             ++column) {
            // Each swatch is an object that the file being read builds, and is bounded as the file's own elements are.
            OpenUIFile::countObject(kElement);
            AttributeMap attributes{
                {"image-button-type", "iconic; show-border"}, {"image-align", "size-to-fit"}, {"visible", "false"}};
            Button* button = createColorSetCell(getParentPtr());
            if (!button)
                continue;
            button->initializeAttributes(attributes);
            button->preCreate();
            button->create();
            button->postCreate();
            mSwatches.push_back({button, button->livenessToken()});
            button->setFlowable(false);
            button->clickEvent()->registerForEvent(&mClickHandler);
        }
    }
    // The parent may have laid the set out while it was made, which coloured the swatches made so far.
    mColorsAssigned = false;
    if (alive)
        assignColors(mColumns.getValue());
}

void ColorSet::assignColors(int visibleColumns)
{
    if (mColorsAssigned || mSwatches.empty())
        return;
    const int hueEnd = visibleColumns > 2 ? visibleColumns : 3;
    // Whole steps of the hue byte.
    const int step = 255 / (hueEnd - 2);
    IAppServices* services = _AppServices();
    const FlowsHeld flows;

    // The swatches held, not the cells that the attributes give, which a source may have made far more since.
    const int columns = mColumns.getValue();
    const auto cells = static_cast<std::size_t>(std::min<long long>(cellsOfTheGrid(), kMostSwatches));
    for (std::size_t index = 0; columns > 0 && index < std::min(cells, mSwatches.size()); ++index) {
        const auto row = index / static_cast<std::size_t>(columns);
        const int column = static_cast<int>(index % static_cast<std::size_t>(columns));
        const auto& ends = row == 0 ? kFirstRowEnds : kTintRowEnds;
        const unsigned int hues = row == 0 ? kFirstRowHues : kTintRowHues;
        unsigned int color = kHidden;
        if (column < 2) {
            color = ends[column];
        } else if (column < hueEnd) {
            // The hue steps backwards round the circle, through the wrap of its byte.
            const unsigned int turned = static_cast<unsigned int>(column - 2) * static_cast<unsigned int>(step);
            const unsigned int hue = turned * 255U & 0xFF;
            color = services ? services->convertPixel(hue << 24 | hues) : kHidden;
        }
        Button* button = swatchAt(index);
        if (!button)
            continue;
        if (auto* traits = dynamic_cast<Utility::DrawingTraits*>(button->getTraits()))
            traits->setColor(Utility::Trait::BackgroundColor, Utility::Color(color));
        const auto alive = button->livenessToken();
        if (column < hueEnd) {
            button->enable();
            if (alive)
                button->show();
        } else {
            button->disable();
            if (alive)
                button->hide();
        }
        if (alive)
            button->invalidate();
    }
    mColorsAssigned = true;
    mAssignedColumns = visibleColumns;
}

void ColorSet::moveAndSize(int x, int y, int width, int height)
{
    Object::moveAndSize(x, y, width, height);
    const int totalWidth = mWidth;
    const int totalHeight = mHeight;
    const int columns = mColumns.getValue();
    const int rows = mRows.getValue();
    if (!isSet(totalWidth) || !isSet(totalHeight) || columns <= 0 || rows <= 0)
        return;

    int shown = columns;
    int cellWidth = totalWidth / columns;
    if (const int minimum = minimumSwatchWidth(); minimum > cellWidth) {
        cellWidth = minimum;
        shown = totalWidth / cellWidth;
    }
    // Whenever the visible columns change, wider as well as narrower.
    if (shown != mAssignedColumns)
        mColorsAssigned = false;
    const int rowHeight = totalHeight / rows;
    int skip = std::max(columns - shown, 0);
    if (skip >= columns)
        skip = columns - 1;
    const int stride = std::max(shown, 0) + skip;

    const int spacingX = getControlSpacingX();
    const int spacingY = getControlSpacingY();
    const FlowsHeld flows;
    int rowY = mY;
    std::size_t first = 0;
    // As far as there are swatches: a source may give far more rows and columns than the set was made with.
    for (int row = 0; row < rows && first < mSwatches.size() && stride > 0; ++row) {
        int cellX = mX;
        const auto placed = std::min(static_cast<std::size_t>(std::max(shown, 0)), mSwatches.size() - first);
        for (int column = 0; column < static_cast<int>(placed); ++column) {
            if (Button* button = swatchAt(first + static_cast<std::size_t>(column))) {
                const auto alive = button->livenessToken();
                button->moveAndSize(
                    cellX + spacingX / 2, rowY + spacingY / 2, cellWidth - spacingX, rowHeight - spacingY);
                if (alive)
                    button->show();
            }
            cellX += cellWidth;
        }
        first += static_cast<std::size_t>(stride);
        rowY += rowHeight;
    }
    assignColors(shown);
}

void ColorSet::onParentSizeChanged()
{
    Object::onParentSizeChanged();
    moveAndSize(mX, mY, mWidth, mHeight);
}

void ColorSet::onColorClick(const DataBinding::IEventSender* sender, const DataBinding::IEventArguments*)
{
    const auto* button = dynamic_cast<const Button*>(sender);
    if (!button)
        return;
    auto* current = DataBinding::findTypedSource<unsigned int>(DataBinding::DataSourceNames::kCurrentColorRGB);
    if (!current)
        return;
    // Every listener hears of the click, also when the colour is the same.
    current->getValueDirect() = button->getBackgroundColor();
    current->notify(nullptr);
}

std::vector<Button*> ColorSet::swatches() const
{
    std::vector<Button*> buttons;
    for (std::size_t index = 0; index < mSwatches.size(); ++index)
        buttons.push_back(swatchAt(index));
    return buttons;
}

Button* ColorSet::swatchAt(std::size_t index) const
{
    return index < mSwatches.size() && mSwatches[index].alive ? mSwatches[index].button : nullptr;
}

int ColorSet::columnsOfTheScreen() const
{
    const int minimum = static_cast<int>(mMinSwatchWidth.getValue());
    return Utility::Rect::getScreenRect().width / (minimum >= 1 ? minimum : kDefaultSwatchWidth);
}

long long ColorSet::cellsOfTheGrid() const
{
    return static_cast<long long>(std::max(mRows.getValue(), 0)) * std::max(mColumns.getValue(), 0);
}

int ColorSet::minimumSwatchWidth() const
{
    const int minimum = static_cast<int>(mMinSwatchWidth.getValue());
    return isSet(minimum) && minimum >= 1 ? minimum : 0;
}

} // namespace Tavon::Ardenix::Framework
