#include "DataBinding/Client/EventArguments.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Examples/Gallery/Exhibit.h"
#include "Platform/Views/Screen.h"

#include <QColorDialog>

#include <array>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string>

namespace Tavon::Ardenix::Example {

namespace {

using DataBinding::IDataSource;
using DataBinding::TypedDataSource;

/// The host's current colour and its second one, of which the indicator targets one: the wheel, which works in HSL,
/// the swatches and the colour set edit that one, and the wheel shows it. The previous colour is the one that a drag on
/// the wheel started from. The two colours are the painter's, kept from one run to the next; the HSL form follows the
/// RGB one and so needs no keeping of its own.
class ColourHost {
public:
    explicit ColourHost(Host& host)
        : mHost(host)
        , mHSL(host.addSource<unsigned int>("colour-hsl", 0))
        , mRGB(host.addCheckedSource<unsigned int>("current-color-rgb", 0x00D0563C, rgbColour))
        , mPaper(host.addCheckedSource<unsigned int>("colour-paper", 0x00F2E6C8, rgbColour))
        , mPrevious(host.addSource<unsigned int>("previous-color", 0x003C8CD0))
        , mPrimaryTargeted(host.addSource("colour-primary-targeted", true))
        , mDragDone(host.addSource("colorwheel-complete-drag", true))
        , mMixerChanged(host.addSource("colour-mixer-changed", false))
        , mPrimary(mRGB.getValue())
    {
        mHSLListener.bind(&mHSL, this, &ColourHost::hslChanged, false);
        mRGBListener.bind(&mRGB, this, &ColourHost::rgbChanged, true);
        mPaperListener.bind(&mPaper, this, &ColourHost::showTheEditedColour, false);
        mTargetListener.bind(&mPrimaryTargeted, this, &ColourHost::showTheEditedColour, false);
        mDragListener.bind(&mDragDone, this, &ColourHost::dragChanged, false);
        host.addResponder("OnAppSwitchPrimaryAndSecondaryColors", [this] {
            const unsigned int paper = mPaper.getValue();
            write(mPaper, mRGB.getValue());
            write(mRGB, paper);
        });
        host.mixer.announceTo(&mMixerChanged);
    }

    /// The colour that the wheel and the swatches edit.
    TypedDataSource<unsigned int>& edited() { return mPrimaryTargeted.getValue() ? mRGB : mPaper; }

private:
    void hslChanged(const IDataSource*) { follow(edited(), mHost.convertPixel(mHSL.getValue())); }

    void rgbChanged(const IDataSource*)
    {
        // The colour set writes the current colour: with the second one targeted, that is what it meant.
        if (!mPrimaryTargeted.getValue() && !mWriting) {
            const unsigned int chosen = mRGB.getValue();
            write(mRGB, mPrimary);
            write(mPaper, chosen);
            return;
        }
        mPrimary = mRGB.getValue();
        showTheEditedColour(nullptr);
        mHost.mixer.setPaint(0xFF000000 | mRGB.getValue());
    }

    void showTheEditedColour(const IDataSource*) { follow(mHSL, mHost.toDisplayPixel(edited().getValue())); }

    void dragChanged(const IDataSource*)
    {
        if (!mDragDone.getValue())
            mPrevious = edited().getValue();
    }

    /// A write of the host's own, which is not taken for an edit.
    void write(TypedDataSource<unsigned int>& colour, unsigned int value)
    {
        const bool writing = mWriting;
        mWriting = true;
        colour = value;
        mWriting = writing;
    }

    /// The two forms do not round-trip exactly, so each write of one is not followed back.
    void follow(TypedDataSource<unsigned int>& other, unsigned int value)
    {
        if (mFollowing)
            return;
        mFollowing = true;
        other = value;
        mFollowing = false;
    }

    Host& mHost;
    TypedDataSource<unsigned int>& mHSL;
    TypedDataSource<unsigned int>& mRGB;
    TypedDataSource<unsigned int>& mPaper;
    TypedDataSource<unsigned int>& mPrevious;
    TypedDataSource<bool>& mPrimaryTargeted;
    TypedDataSource<bool>& mDragDone;
    TypedDataSource<bool>& mMixerChanged;
    /// The current colour as the painter last set it.
    unsigned int mPrimary;
    DataBinding::ReflectBinding<ColourHost> mHSLListener;
    DataBinding::ReflectBinding<ColourHost> mRGBListener;
    DataBinding::ReflectBinding<ColourHost> mPaperListener;
    DataBinding::ReflectBinding<ColourHost> mTargetListener;
    DataBinding::ReflectBinding<ColourHost> mDragListener;
    bool mFollowing = false;
    bool mWriting = false;
};

/// A palette of swatches from light to dark, in the texts that the strip reads.
void prepareSwatches(Host& host, ColourHost&)
{
    constexpr std::array<unsigned int, 12> kHues{0xD0563C, 0xE08A3C, 0xE8C450, 0x9CC45A, 0x4EA86C, 0x3CA0A0, 0x3C8CD0,
        0x5A64C8, 0x8C5AC0, 0xC05AA0, 0x8C6446, 0x5A5A5A};
    std::vector<ListSource<int>::Item> items;
    for (int index = 0; index < 40; ++index) {
        const unsigned int base = kHues[static_cast<std::size_t>(index) % kHues.size()];
        const int shade = index / static_cast<int>(kHues.size());
        const auto part = [&](int shift) {
            return std::to_wstring((base >> shift & 0xFF) * (4 - shade) / 4 + 16 * shade);
        };
        items.push_back({index, L"R: " + part(16) + L", G: " + part(8) + L", B: " + part(0)});
    }
    host.addList<int>("colour-swatches", std::move(items));
}

void prepare(Gallery& gallery)
{
    Host& host = gallery.host();
    auto& colours = gallery.keep<ColourHost>(host);
    prepareSwatches(host, colours);
    host.addResponder("swatch-pressed",
        [&host, &colours](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
            const auto* hit = dynamic_cast<const DataBinding::IColorSwatchEventArgs*>(arguments);
            auto* list = dynamic_cast<ListSource<int>*>(host.getDataSource("colour-swatches", true));
            if (!hit || !list || !hit->shouldPushColor())
                return;
            int red = 0;
            int green = 0;
            int blue = 0;
            if (std::swscanf(list->itemText(static_cast<std::size_t>(hit->indexOfAffectedColor())).c_str(),
                    L"R: %d, G: %d, B: %d", &red, &green, &blue)
                == 3)
                colours.edited() = static_cast<unsigned int>(red << 16 | green << 8 | blue);
        });
    // The real colour dialog.
    host.onPickColor = [](std::uint32_t& pixel) {
        const QColor chosen = QColorDialog::getColor(QColor::fromRgb(pixel & 0xFFFFFF));
        if (!chosen.isValid())
            return false;
        pixel = chosen.rgb() & 0xFFFFFF;
        return true;
    };
}

/// A few strokes on the mixer pad, as if the user had mixed there.
void start(Gallery& gallery)
{
    Mixer& mixer = gallery.host().mixer;
    // The pad has as many pixels a point as the screen, and the strokes are given in points.
    const std::optional<Platform::Screen> screen = Platform::Screen::mainScreen();
    const double scale = screen ? screen->backingScaleFactor : 1;
    mixer.setPixelsPerPoint(scale);
    const auto stroke = [&mixer, scale](std::uint32_t paint, int fromX, int toX, int y) {
        const auto pixels = [scale](double points) { return static_cast<int>(std::lround(points * scale)); };
        mixer.setPaint(paint);
        mixer.mouseDown(pixels(fromX), pixels(y), 0);
        for (int x = fromX; x <= toX; x += 3)
            mixer.mouseDrag(pixels(x), pixels(y + (x - fromX) / 6), 0);
        mixer.mouseUp(pixels(toX), pixels(y), 0);
    };
    mixer.setBrushRadius(9);
    stroke(0xFFD0563C, 24, 120, 40);
    stroke(0xFFE8C450, 70, 170, 70);
    stroke(0xFF3C8CD0, 40, 200, 110);
    mixer.setBrushRadius(6);
    if (auto* rgb = DataBinding::typedSource<unsigned int>(gallery.host().getDataSource("current-color-rgb", true)))
        mixer.setPaint(0xFF000000 | rgb->getValue());
}

const Exhibit sExhibit{"Colour", prepare, start};

} // namespace

} // namespace Tavon::Ardenix::Example
