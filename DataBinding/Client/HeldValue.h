// How attributes, sources and the texts that controls keep from their elements hold their values. Texts are kept as
// shared buffers (Platform/Foundation/SharedText.h), so that one long text of a theme, a UI file or a host's source,
// given to many controls, is held once. A copy of a holder shares its buffer.
#pragma once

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

} // namespace Tavon::Ardenix::DataBinding
