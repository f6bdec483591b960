/*
 * Finds or makes the formatter that a control's attributes describe, and keeps it as the value of
 * a host source. initializeAttributes() must come first, since it settles the source's name;
 * create() then attaches the source if the host has none, and listens to it. represent() and
 * parse() look the formatter up through that listener at each call, so a newly written one is used
 * at once.
 */
#include "Vantaframe/Source/Objects/Utility/FormatterObject.h"

#include "DataBinding/Client/BindingText.h"
#include "DataBinding/Client/DataFormatter.h"
#include "DataBinding/Client/DataSource.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/MathUtils.h"

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>

namespace Tavon::Ardenix::Framework {

namespace {

// Gives each table row a plain function pointer; constructor arguments travel as template
// arguments, so make<PixelDataFormatter, true> constructs with true.
template <typename Formatter, auto... arguments>
std::unique_ptr<IDataFormatter> make()
{
    return std::make_unique<Formatter>(arguments...);
}

struct Format {
    std::string_view keyword;
    std::unique_ptr<IDataFormatter> (*make)();
};

constexpr Format kFormats[] = {
    {"percent", make<PercentDataFormatter>},
    {"log", make<LogDataFormatter>},
    {"log-percent", make<PercentLogDataFormatter>},
    {"exp-scale", make<PercentScaleDataFormatter>},
    {"float", make<FloatDataFormatter>},
    {"double", make<DoubleDataFormatter>},
    {"degrees", make<DegreeDataFormatter>},
    {"path", make<PathDataFormatter>},
    {"preset", make<PresetDataFormatter>},
    {"string", make<StringDataFormatter>},
    {"unsigned integer", make<UnsignedIntegerDataFormatter>},
    {"pixels", make<PixelDataFormatter, false>},
    {"pixels-compact", make<PixelDataFormatter, true>},
    {"dpi", make<DPIDataFormatter>},
    {"log-with-zero", make<ZeroLogDataFormatter>},
};

// The classic locale keeps the point as decimal separator whatever the user's language. "12.5 px"
// gives 12.5, and text without a leading number gives 0.
template <typename T>
T leadingNumber(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    T number{};
    stream >> number;
    return number;
}

// "2.7" gives 2. Clamping turns 40000 into 32767, where the bare cast would make it negative.
short precisionIn(const std::string& text)
{
    using Limits = std::numeric_limits<short>;
    const int digits = Utility::Math::truncateToInt(leadingNumber<float>(text));
    return static_cast<short>(std::clamp<int>(digits, Limits::min(), Limits::max()));
}

} // namespace

// The owner is handed its own source, not the formatter's, so that it shows its value anew. mOwner
// is null until create().
void FormatterObject::FormatterChangeListener::onSourceChanged(const DataBinding::IDataSource*)
{
    if (mOwner && !mIsMuted)
        mOwner->onSourceChanged(mOwner->getDataSource());
}

// When no source of type T has the tagged name, the name itself is read as a number: a tag around
// "12" then gives 12.
template <typename T>
T FormatterObject::getTaggedValue(const std::string& text)
{
    if (!DataBinding::hasDataSourceTag(text))
        return leadingNumber<T>(text);
    const std::string name = DataBinding::sourceNameIn(text);
    const auto* source = dynamic_cast<DataBinding::DataSource<T>*>(DataBinding::findDataSource(name));
    return source ? source->getValue() : leadingNumber<T>(name);
}

// The template's body is visible only here, so other files can link to no type but double.
template double FormatterObject::getTaggedValue<double>(const std::string&);

void FormatterObject::initializeAttributes(AttributeMap& attributes)
{
    // A named source makes the other attributes irrelevant. mFormat is then not read, so if the
    // host lacks that source, create() attaches one without a formatter.
    mFormatSourceName = attributes.lookFor("format-source");
    if (!mFormatSourceName.empty())
        return;

    mFormat = attributes.lookFor("format");
    if (mFormat.empty())
        mFormat = "string";
    mFormatSourceName = "formatter-" + mFormat;

    const std::pair<const char*, std::string&> settings[] = {
        {"min", mMinimum}, {"max", mMaximum}, {"step", mStep}, {"precision", mPrecision}};
    // The fixed order gives equal attributes equal names: "float" with min "0" and precision "2"
    // becomes "formatter-float-min-0-precision-2". Values enter as written, so "2" and "2.0" make
    // separate sources.
    for (const auto& [name, value] : settings) {
        value = attributes.lookFor(name);
        if (!value.empty())
            mFormatSourceName.append("-").append(name).append("-").append(value);
    }
}

void FormatterObject::create(DataBinding::IDataListener& owner)
{
    // The owner must be set before listening starts, or the first notification would not reach it.
    mChangeListener.mOwner = &owner;
    if (mFormatSourceName.empty())
        return;
    if (!_AppServices()->getDataSource(mFormatSourceName, true))
        _AppServices()->attachFormatSource(mFormatSourceName, makeFormatter());
    installFormatSource(mFormatSourceName);
}

std::unique_ptr<IDataFormatter> FormatterObject::makeFormatter() const
{
    const auto* format = std::ranges::find(kFormats, mFormat, &Format::keyword);
    if (format == std::end(kFormats)) {
        // The host can tell from the question that a format was unknown; the framework itself reports nothing.
        _AppServices()->isDiagnosticMode();
        return nullptr;
    }

    std::unique_ptr<IDataFormatter> formatter = format->make();
    // Formatters without a numerical mask ignore the four settings. An empty setting leaves the
    // formatter's own value, and a tagged one is read just once, here.
    if (auto* numerical = dynamic_cast<INumericalMaskDataFormatter*>(formatter.get())) {
        if (!mMinimum.empty())
            numerical->setMin(getTaggedValue<double>(mMinimum));
        if (!mMaximum.empty())
            numerical->setMax(getTaggedValue<double>(mMaximum));
        if (!mStep.empty())
            numerical->setStep(getTaggedValue<double>(mStep));
        if (!mPrecision.empty())
            numerical->setPrecision(precisionIn(mPrecision));
    }
    return formatter;
}

void FormatterObject::installFormatSource(const std::string& name)
{
    // A muted listener stays registered, so that it learns when the source it still reads goes away.
    mChangeListener.mIsMuted = name.empty();
    if (name.empty())
        return;
    // The old source is let go first, since formatter() expects the listener to have a single
    // source.
    mChangeListener.stopListening();
    mChangeListener.listenTo(DataBinding::findDataSource(name), true);
}

IDataFormatter* FormatterObject::formatter() const
{
    // Null when nothing is listened to or the source holds another type; represent() then gives
    // empty text and parse() false.
    const auto* source = DataBinding::typedSource<IDataFormatter*>(mChangeListener.getDataSource());
    return source ? source->getValue() : nullptr;
}

std::wstring FormatterObject::represent(const DataBinding::IDataSource* source, IFormatHost* host)
{
    IDataFormatter* current = formatter();
    return current ? current->represent(source, host) : std::wstring();
}

bool FormatterObject::parse(const std::wstring& text, DataBinding::IDataSource* target)
{
    IDataFormatter* current = formatter();
    return current && current->parse(text, target);
}

} // namespace Tavon::Ardenix::Framework
