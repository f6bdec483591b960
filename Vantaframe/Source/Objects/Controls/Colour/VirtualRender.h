// Where a colour wheel's renderer sends its pixels. A host that draws the wheel itself implements the sinks; the
// framework's own view draws without them.
#pragma once

namespace Tavon::Ardenix::Framework {

class VirtualRender {
public:
    virtual ~VirtualRender() = default;

    // Around each pass of the ring or the triangle. `colour` is false for a grey pass.
    virtual void BeginRingRender(bool) {}
    virtual void EndRingRender(bool) {}
    virtual void BeginTriangleRender(bool) {}
    virtual void EndTriangleRender(bool) {}

    /// One pixel of the ring, y down, each component from 0 to 255.
    virtual void OutputRingPixel(int x, int y, int alpha, int red, int green, int blue, bool colour) = 0;
};

} // namespace Tavon::Ardenix::Framework
