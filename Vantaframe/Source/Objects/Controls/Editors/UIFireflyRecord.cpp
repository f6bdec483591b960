#include "Vantaframe/Source/Objects/Controls/Editors/UIFireflyRecord.h"

#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"
#include "common/include/TavPref/Conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Tavon::Ardenix::Framework {

namespace Fireflies {

namespace {

constexpr char firefly_field_delim[] = ";";
constexpr std::size_t kFieldCount = 10;

template <class T>
void appendField(std::string& out, T value)
{
    out += w_to_utf8(TavPref::ToString(value));
    out += firefly_field_delim;
}

/// Truncates. The greatest float that fits an int leaves room for the ids that follow it.
template <class Integer>
Integer toInteger(float value)
{
    constexpr auto lowest = static_cast<float>(std::numeric_limits<Integer>::min());
    if (value < lowest || value >= -lowest)
        throw TavPref::Detail::BadConversion();
    return static_cast<Integer>(value);
}

} // namespace

UIFireflyRecord::UIFireflyRecord(float atX, float atY, float distance, float headingX, float headingY, float rise,
    float spreads, float brightness, unsigned int rgb, int identity)
    : x(atX)
    , y(atY)
    , dx(headingX)
    , dy(headingY)
    , dz(rise)
    , id(identity)
    , colour(rgb)
    , mDistance(distance)
    , mSpreads(spreads)
    , mBrightness(brightness)
{
}

UIFireflyRecord::Ptr UIFireflyRecord::create(float x, float y, float distance, float dx, float dy, float dz,
    float spreads, float brightness, unsigned int colour, int id)
{
    if (const float length = std::sqrt(dx * dx + dy * dy + dz * dz); length != 0) {
        dx /= length;
        dy /= length;
        dz /= length;
    }
    return std::make_shared<UIFireflyRecord>(x, y, distance, dx, dy, dz, spreads, brightness, colour, id);
}

UIFireflyRecord::Ptr UIFireflyRecord::createDefault(
    float x, float y, float distance, float spreads, float brightness, float elevation, unsigned int colour)
{
    // A host's list can leave the counter near its limit, where it must wrap rather than overflow.
    m_lastUsedID = static_cast<int>(static_cast<unsigned int>(m_lastUsedID) + 1);
    return std::make_shared<UIFireflyRecord>(
        x, y, distance, std::cos(elevation), 0.0f, std::sin(elevation), spreads, brightness, colour, m_lastUsedID);
}

UIFireflyRecord::Ptr UIFireflyRecord::createFromExist(const Ptr& existing, float x, float y)
{
    return createDefault(x, y, existing->mDistance, existing->mSpreads, existing->mBrightness, existing->getElevation(),
        existing->colour);
}

UIFireflyRecord::Ptr UIFireflyRecord::create(const std::string& text)
{
    const auto tokens = Utility::String::Tokenizer<char>(text, firefly_field_delim).getTokens();
    std::array<float, kFieldCount> fields{};
    for (std::size_t index = 0; index < kFieldCount; ++index) {
        // A stored list: a number past a float's range is refused, not taken as the largest float.
        fields[index] = TavPref::FromStoredString<float>(utf8_to_w(tokens.at(index)));
    }
    const auto [x, y, distance, dx, dy, dz, spreads, brightness, colour, id] = fields;
    return std::make_shared<UIFireflyRecord>(x, y, distance, dx, dy, dz, spreads, brightness,
        static_cast<unsigned int>(toInteger<std::int64_t>(colour)), toInteger<int>(id));
}

void UIFireflyRecord::toString(std::string& out) const
{
    for (const float value : {x, y, mDistance, dx, dy, dz, mSpreads, mBrightness})
        appendField(out, value);
    appendField(out, colour);
    appendField(out, id);
}

float UIFireflyRecord::getElevation() const
{
    return std::asin(std::clamp(dz, -1.0f, 1.0f));
}

void UIFireflyRecord::setElevation(float elevation)
{
    dz = std::sin(elevation);
    aim(dx, dy, elevation);
}

void UIFireflyRecord::setHeading(float towardsX, float towardsY)
{
    if (std::isfinite(towardsX) && std::isfinite(towardsY))
        aim(towardsX, towardsY, getElevation());
}

void UIFireflyRecord::aim(float towardsX, float towardsY, float elevation)
{
    float length = std::sqrt(towardsX * towardsX + towardsY * towardsY);
    if (length == 0)
        length = 1;
    // The float nearest a right angle lies just past it, where the cosine is a hair below zero: a light that points
    // straight up keeps its heading, rather than turning it round each time its elevation is set.
    constexpr float kRightAngle = std::numbers::pi_v<float> / 2;
    float horizontal = std::cos(elevation);
    if (std::abs(elevation) <= kRightAngle)
        horizontal = std::abs(horizontal);
    dx = towardsX / length * horizontal;
    dy = towardsY / length * horizontal;
}

} // namespace Fireflies

} // namespace Tavon::Ardenix::Framework
