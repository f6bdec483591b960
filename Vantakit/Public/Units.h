#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

// Positions and sizes (`T` is `int`) and font sizes (`float`) as the UI files write them: "120", "12.5mm", "50%w".

namespace Tavon::Ardenix::Utility {

/// Marks a number that is not set, for `float` as well.
inline constexpr int kNotSet = std::numeric_limits<int>::min();

enum UnitCode : int {
    kUnitPixels = 1,
    kUnitMillimetres = 2,
    kUnitCentimetres = 3,
    kUnitInches = 4,
    kUnitScreenWidthPercent = 5,
    kUnitScreenHeightPercent = 6,
    kUnitApplicationWidthPercent = 7,
    kUnitApplicationHeightPercent = 8,
    kUnitHost = 999,
};

template <typename T>
class Units {
public:
    /// The unit whose suffix occurs anywhere in the text, else pixels. `pos`, which may be null, is given the
    /// suffix's position or `npos`.
    static UnitCode getUnit(const std::wstring& text, std::size_t* pos);

    /// Converts by what the host says now. A text that is blank or only a unit gives `kNotSet`, and so does an `int`
    /// out of range; any other text without a number gives 0.
    static T toPixels(const std::wstring& text);
};

/// One part of a unit value, converted to pixels when it is set.
template <typename T>
class UnitValueData {
public:
    explicit UnitValueData(const T& value);
    virtual ~UnitValueData() = default;

    virtual T getValue() const;
    virtual void setValue(const T& value);
    virtual void setValue(const std::wstring& text);
    virtual void addValue(const T& amount);
    virtual std::unique_ptr<UnitValueData> clone() const;

protected:
    T mValue;
};

/// A part that follows the application's window, because it converts its text at every read. The inherited number
/// is what has been added since.
template <typename T>
class DynamicUnitValueData : public UnitValueData<T> {
public:
    explicit DynamicUnitValueData(std::wstring text);

    T getValue() const override;
    void setValue(const T& value) override;
    void setValue(const std::wstring& text) override;
    std::unique_ptr<UnitValueData<T>> clone() const override;

private:
    std::wstring mText;
};

/// A number of pixels with a minimum and a maximum. Each of the three parts may be absent, or present but `kNotSet`.
///
/// A part that is set from "%aw" or "%ah" follows the application's window until it is given a number other than the
/// one it reads, so writing back what was read changes nothing.
template <typename T>
class UnitValue {
public:
    UnitValue() = default;
    UnitValue(const T& value);
    UnitValue(const T& value, const T& minimum, const T& maximum);
    UnitValue(const UnitValue& other);
    UnitValue(UnitValue&& other) noexcept;
    UnitValue& operator=(const UnitValue& other);
    UnitValue& operator=(UnitValue&& other) noexcept;

    /// Reads "value:50%aw;minimum:2cm;maximum:400;", any part of that, or a value alone.
    static UnitValue parse(const std::wstring& text);
    /// The same with a value part that starts as `value` instead of `kNotSet`, which a text that names no value keeps.
    static UnitValue parse(const std::wstring& text, const T& value);
    /// Writes the parts in pixels, in the form that `parse` reads.
    std::wstring toString() const;

    /// The value within its bounds, of which the maximum wins. An unset value reads as the minimum, else `kNotSet`.
    operator T() const;

    /// Each sets one part, from pixels or from a number with an optional unit.
    UnitValue& operator=(const T& value);
    UnitValue& operator=(const std::wstring& text);
    void setMinimum(const T& minimum);
    void setMinimum(const std::wstring& text);
    void setMaximum(const T& maximum);
    void setMaximum(const std::wstring& text);

    /// Moves the value part, if it is set.
    void addValue(const T& amount);

    /// Takes from `other` the parts that are absent here.
    UnitValue& operator&=(const UnitValue& other);

    /// Whether a part is present, be it `kNotSet`.
    bool hasValue() const { return isPresent(kValuePart); }
    bool hasMinimum() const { return isPresent(kMinimumPart); }
    bool hasMaximum() const { return isPresent(kMaximumPart); }

    /// One part by itself; `kNotSet` if it is absent.
    T value() const;
    T minimum() const;
    T maximum() const;

private:
    enum Part : std::uint8_t { kValuePart, kMinimumPart, kMaximumPart, kPartCount };
    /// Every control holds a dozen unit values, nearly all of them plain numbers, so those are kept in place. Only a
    /// part that follows the window is an object of its own.
    using FollowingParts = std::array<std::unique_ptr<UnitValueData<T>>, kPartCount>;

    bool isPresent(Part part) const { return (mPresent & (1u << part)) != 0; }
    UnitValueData<T>* followingPart(Part part) const { return mFollowing ? (*mFollowing)[part].get() : nullptr; }
    T read(Part part) const;
    void set(Part part, const T& number);
    void set(Part part, const std::wstring& text);
    void setNumber(Part part, const T& number);
    void copyPart(Part part, const UnitValue& other);

    std::array<T, kPartCount> mNumbers{};
    std::uint8_t mPresent = 0;
    std::unique_ptr<FollowingParts> mFollowing;
};

/// How many times any unit value has been written, which a layout compares to learn whether what it read has changed
/// since.
std::uint64_t unitValueWrites();

extern template class Units<int>;
extern template class Units<float>;
extern template class UnitValueData<int>;
extern template class UnitValueData<float>;
extern template class DynamicUnitValueData<int>;
extern template class DynamicUnitValueData<float>;
extern template class UnitValue<int>;
extern template class UnitValue<float>;

} // namespace Tavon::Ardenix::Utility
