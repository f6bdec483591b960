// How attributes, sources and the texts that controls keep from their elements hold their values. Texts are kept as
// shared buffers (Platform/Foundation/SharedText.h), so that one long text of a theme, a UI file or a host's source,
// given to many controls, is held once. A copy of a holder shares its buffer.
#pragma once

#include "DataBinding/Client/SharedLists.h"
#include "Platform/Foundation/SharedText.h"

#include <memory>
#include <string>

namespace Tavon::Ardenix::DataBinding {

template <class T>
class HeldValue {
public:
    explicit HeldValue(const T& value)
        : mValue(value)
    {
    }

    const T& get() const { return mValue; }
    void set(const T& value) { mValue = value; }
    /// The value to be changed in place.
    T& edit() { return mValue; }

private:
    T mValue;
};

template <class Character>
class HeldValue<std::basic_string<Character>> {
public:
    using Text = std::basic_string<Character>;

    HeldValue() = default;
    explicit HeldValue(const Text& value)
        : mText(Platform::sharedText(value))
    {
    }

    const Text& get() const
    {
        static const Text kEmpty;
        return mText ? *mText : kEmpty;
    }
    void set(const Text& value)
    {
        if (!mText || &value != mText.get())
            mText = Platform::sharedText(value);
    }
    /// The text of this holder alone, copied first if it is shared.
    Text& edit() { return Platform::unsharedText(mText); }

private:
    /// Null for the empty text.
    std::shared_ptr<Text> mText;
};

/// A list of texts is held as one list for all holders with the same texts (SharedLists.h).
template <>
class HeldValue<TextList> {
public:
    HeldValue() = default;
    explicit HeldValue(const TextList& value)
        : mList(value.empty() ? nullptr : sharedList(value))
    {
    }

    const TextList& get() const
    {
        static const TextList kEmpty;
        return mList ? *mList : kEmpty;
    }
    void set(const TextList& value)
    {
        if (&value != &get())
            mList = value.empty() ? nullptr : sharedList(value);
    }
    /// The list of this holder alone, copied first unless it is one that this holder made for its own changes.
    TextList& edit()
    {
        if (!mOwn || mList != mOwn || mOwn.use_count() > 2) {
            mOwn = std::make_shared<TextList>(get());
            mList = mOwn;
        }
        return *mOwn;
    }

private:
    /// Null for the empty list.
    std::shared_ptr<const TextList> mList;
    /// The list that edit() gave, which no other holder is given.
    std::shared_ptr<TextList> mOwn;
};

} // namespace Tavon::Ardenix::DataBinding
