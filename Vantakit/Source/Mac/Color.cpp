#include "Vantakit/Public/Color.h"

#include "Platform/Graphics/Context.h"
#include "Vantakit/Public/MathUtils.h"

namespace Tavon::Ardenix::Utility {

Platform::Color Color::ToNSColor() const
{
    return Platform::Color::fromRGB(util::scaleByte2Float(mRed), util::scaleByte2Float(mGreen),
        util::scaleByte2Float(mBlue), util::scaleByte2Float(mAlpha));
}

void Color::SetCGContextStrokeColor(Platform::Context& context) const
{
    context.setStrokeColor(ToNSColor());
}

void Color::SetCGContextFillColor(Platform::Context& context) const
{
    context.setFillColor(ToNSColor());
}

} // namespace Tavon::Ardenix::Utility
