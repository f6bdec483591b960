#pragma once

// The arguments of the events that lists, trees and swatches fire. They live only as long as the firing.

#include "DataBinding/Client/Event.h"

#include <string>
#include <utility>

namespace Tavon::Ardenix::DataBinding {

class ILibraryItem;
class ITreeData;

/// The properties whose changes list and tree sources announce.
namespace PropertyNames {
inline constexpr char kList[] = "list";
inline constexpr char kSelection[] = "selection";
inline constexpr char kIcon[] = "icon";
inline constexpr char kVisibility[] = "visibility";
inline constexpr char kNodeChanged[] = "node-changed";
} // namespace PropertyNames

class PropertyChangedEventArgs : public IEventArguments {
public:
    explicit PropertyChangedEventArgs(std::string name)
        : propertyName(std::move(name))
    {
    }

    std::string propertyName;
};

class TreeNodeChangedArgs : public PropertyChangedEventArgs {
public:
    explicit TreeNodeChangedArgs(ITreeData* changedNode)
        : PropertyChangedEventArgs(PropertyNames::kNodeChanged)
        , node(changedNode)
    {
    }

    ITreeData* node;
};

class SelectItemChangedArguments : public IEventArguments {
public:
    explicit SelectItemChangedArguments(ILibraryItem* selectedItem)
        : item(selectedItem)
    {
    }

    ILibraryItem* item;
};

/// Says which swatch was pressed.
class IColorSwatchEventArgs : public IEventArguments {
public:
    IColorSwatchEventArgs(bool pushColor, int index)
        : mPushColor(pushColor)
        , mIndex(index)
    {
    }

    bool shouldPushColor() const { return mPushColor; }
    int indexOfAffectedColor() const { return mIndex; }

private:
    bool mPushColor;
    int mIndex;
};

} // namespace Tavon::Ardenix::DataBinding
