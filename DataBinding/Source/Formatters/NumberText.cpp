#include "DataBinding/Source/Formatters/NumberText.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace Tavon::Ardenix::Framework {

std::wstring fixedText(double value, short precision, const std::locale& locale)
{
    std::wostringstream stream;
    stream.imbue(locale);
    stream.precision(precision);
    stream << std::fixed << value;
    return stream.str();
}

double leadingNumber(const std::wstring& text, const std::locale& locale)
{
    std::wistringstream stream(text);
    stream.imbue(locale);
    double number = 0.0;
    stream >> number;
    return number;
}

float toFloat(double value)
{
    constexpr double kLimit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

} // namespace Tavon::Ardenix::Framework
