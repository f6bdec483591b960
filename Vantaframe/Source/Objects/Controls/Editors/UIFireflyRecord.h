// One light of the lighting editor. Its text is "x;y;distance;dx;dy;dz;spreads;brightness;colour;id;".
#pragma once

#include <memory>
#include <string>

namespace Tavon::Ardenix::Framework {

namespace Fireflies {

class UIFireflyRecord {
public:
    using Ptr = std::shared_ptr<UIFireflyRecord>;

    UIFireflyRecord(float atX, float atY, float distance, float headingX, float headingY, float rise, float spreads,
        float brightness, unsigned int rgb, int identity);

    /// Normalises the direction.
    static Ptr create(float x, float y, float distance, float dx, float dy, float dz, float spreads, float brightness,
        unsigned int colour, int id);
    /// Both take a new id, and point along +x.
    static Ptr createDefault(
        float x, float y, float distance, float spreads, float brightness, float elevation, unsigned int colour);
    static Ptr createFromExist(const Ptr& existing, float x, float y);
    /// Throws std::out_of_range for too few fields, and TavPref::Detail::BadConversion for a bad one.
    static Ptr create(const std::string& text);

    /// Appends to `out`.
    void toString(std::string& out) const;

    // The meaning and range of these three are the host's.
    float getDistance() const { return mDistance; }
    void setDistance(float distance) { mDistance = distance; }
    float getSpreads() const { return mSpreads; }
    void setSpreads(float spreads) { mSpreads = spreads; }
    float getBrightness() const { return mBrightness; }
    void setBrightness(float brightness) { mBrightness = brightness; }

    /// In radians. Setting it keeps the heading.
    float getElevation() const;
    void setElevation(float elevation);
    /// Turns the light along a vector of any length, and keeps its elevation.
    void setHeading(float towardsX, float towardsY);

    /// Shared by all collections.
    static inline int m_lastUsedID = 0;

    /// Fractions of the image, from its top left.
    float x;
    float y;
    float dx;
    float dy;
    float dz;
    int id;
    /// 0xRRGGBB.
    unsigned int colour;

private:
    void aim(float towardsX, float towardsY, float elevation);

    float mDistance;
    float mSpreads;
    float mBrightness;
};

} // namespace Fireflies

} // namespace Tavon::Ardenix::Framework
