#pragma once

#include "DataBinding/Client/IDataSource.h"
#include "DataBinding/Client/ILayerListItem.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Tavon::Ardenix::DataBinding {

namespace Layers {

/// What happened to a layer tree, and the accessor of IChangeDescription that has the details.
enum class ChangeType : std::int16_t {
    ItemInserted = 1,         ///< insertion()
    ItemDeleted,              ///< item(), whose parent() must still be the group it was in
    ItemMoved,                ///< move(), whose item's parent() must still be the group it came from
    VisibilityChanged,        ///< itemAndFlag(); the list sets the item's state to the flag if it differs
    LockedChanged,            ///< itemAndFlag(), likewise
    ExpandedChanged,          ///< itemAndFlag(); the list acts only while the item's state differs from the flag
    NameChanged,              ///< item()
    SetSelection,             ///< item(), which becomes the only selected row if it says that it is selected
    ExtendSelection,          ///< item(), which joins or leaves the selection
    Clear,                    ///< nothing
    InvalidateThumbnail,      ///< itemAndFlag(); the flag picks the mask's thumbnail
    RefreshLayerMask,         ///< the item of itemAndFlag()
    ThumbnailSizeChanged,     ///< nothing
    NotifyInterpretSelection, ///< the flag of itemAndFlag(): whether reloads take selection and open groups from the
                              ///< items
};

/// One change of a layer tree. The host owns it; a change whose item is null is ignored.
class IChangeDescription {
public:
    struct Move {
        ILayerListItem* item = nullptr;
        /// Null for the top level.
        IGroupItem* newParent = nullptr;
        std::size_t index = 0;
    };

    virtual ~IChangeDescription() = default;

    /// The index that names no position. An item inserted there comes first.
    virtual std::size_t invalidIndex() const = 0;
    virtual ChangeType changeType() const = 0;

    virtual ILayerListItem* item() const = 0;
    /// The new item and its index among the children of its parent.
    virtual std::pair<ILayerListItem*, std::size_t> insertion() const = 0;
    virtual Move move() const = 0;
    virtual std::pair<ILayerListItem*, bool> itemAndFlag() const = 0;
};

} // namespace Layers

/// The host's source of a document's layer tree. It notifies its listeners once for each change, and a layer list
/// builds its rows from those changes alone.
class ILayersDataSource : public INamedDataSource {
public:
    /// Never null while the source notifies its listeners.
    virtual const Layers::IChangeDescription* currentChange() const = 0;
    /// True spares the list its full reload after each change of a series.
    virtual bool isBatchInProgress() const = 0;
    /// Rows are 4 points higher than this; 0 turns thumbnails off.
    virtual std::int16_t thumbnailSize() const = 0;

    /// The user dropped items in `newParent`, null for the top level. `index` counts its children as if the items had
    /// been taken out already. The host moves them and reports ItemMoved.
    virtual void moveItems(
        ILayerListItem* const* items, std::size_t count, IGroupItem* newParent, std::size_t index) = 0;
    virtual void selectAllLayerContent() = 0;
};

} // namespace Tavon::Ardenix::DataBinding
