// The lights of one lighting editor, by ascending id. Its text is that of each light, followed by "|".
#pragma once

#include "Vantaframe/Source/Objects/Controls/Editors/UIFireflyRecord.h"

#include <map>

namespace Tavon::Ardenix::Framework {

class UIFireflyCollection {
public:
    using Light = Fireflies::UIFireflyRecord::Ptr;

    /// False, and no change, when the id is taken.
    bool add(const Light& light) { return mLights.emplace(light->id, light).second; }
    /// Null when there is none.
    Light find(int id) const;
    /// Ignores -1.
    void remove(int id);
    std::size_t getSize() const { return mLights.size(); }
    /// The light with the greatest id. There must be one.
    const Light& getLast() const { return mLights.rbegin()->second; }

    std::string toString() const;
    /// Replaces the lights and moves the id counter past them. A bad light throws, and leaves those before it.
    void rebuild(const std::string& text);

private:
    std::map<int, Light> mLights;
};

} // namespace Tavon::Ardenix::Framework
