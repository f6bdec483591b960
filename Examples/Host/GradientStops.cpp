/*
 * Holds a colour gradient as a sorted list of stops and lets a control edit it through text
 * messages. Each message is split into words, applied to the stops or the selection, and followed
 * by publishing the whole state as one text to the map source. If a name to keep the gradient
 * under is given, the stops are also written to that source and read back from it. Throughout, the
 * first stop stays at 0 and the last at width - 1, with positions strictly rising between them,
 * which colorAt and the edits rely on.
 */
#include "Examples/Host/GradientStops.h"

#include "Examples/Host/CheckedSource.h"
#include "Examples/Host/Sources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace Tavon::Ardenix::Example {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kWhite = 0xFFFFFF;

/// "mouse-event|move-slider|1;57;" gives "mouse-event", "move-slider", "1" and "57".
std::vector<std::string> wordsOf(const std::string& message)
{
    std::vector<std::string> words;
    std::string word;
    std::istringstream stream(message);
    while (std::getline(stream, word, '|'))
        words.push_back(word);
    if (words.empty())
        return words;

    // The last part holds the arguments, so it is taken off and split again at the semicolons. The
    // one that ends it adds no empty word.
    std::istringstream last(words.back());
    words.pop_back();
    while (std::getline(last, word, ';'))
        words.push_back(word);
    return words;
}

/// -1 for a word that is not a number.
int numberIn(const std::vector<std::string>& words, std::size_t index)
{
    int number = -1;
    if (index < words.size())
        std::from_chars(words[index].data(), words[index].data() + words[index].size(), number);
    return number;
}

// Blends each of the three bytes by itself, so none carries into the next: halfway from 0x000000
// to 0x808080, each becomes 64, which gives 0x404040.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share)
{
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = from >> shift & 0xFF;
        const double b = to >> shift & 0xFF;
        mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
    }
    return mixed;
}

/// The stops of a text that keeps them, or none when the text holds no sound gradient over that width.
std::optional<std::vector<GradientStops::Stop>> stopsIn(const std::string& text, int width)
{
    // Without a bar the colours count as missing, and the text is refused.
    const std::size_t bar = text.find('|');
    const auto positions = wholeNumbersIn(std::string_view(text).substr(0, bar));
    const auto colors = bar == text.npos ? std::nullopt : wholeNumbersIn(std::string_view(text).substr(bar + 1));
    if (!positions || !colors || positions->size() != colors->size() || positions->size() < 2 || positions->front() != 0
        || positions->back() != width - 1)
        return std::nullopt;
    std::vector<GradientStops::Stop> stops;
    for (std::size_t i = 0; i < positions->size(); ++i) {
        const long long position = (*positions)[i];
        const long long color = (*colors)[i];
        // Strictly rising positions between 0 and width - 1 also make the narrowing to int below
        // lossless.
        if ((i > 0 && position <= stops.back().position) || color < 0 || color > kWhite)
            return std::nullopt;
        stops.push_back({static_cast<int>(position), static_cast<std::uint32_t>(color)});
    }
    return stops;
}

// Writes the form that stopsIn reads, with no semicolon at the end of a list: the starting stops
// at width 3 give "0;1;2|0;8421504;16777215".
std::string keptText(const std::vector<GradientStops::Stop>& stops)
{
    std::string positions;
    std::string colors;
    for (const GradientStops::Stop& stop : stops) {
        positions += (positions.empty() ? "" : ";") + std::to_string(stop.position);
        colors += (colors.empty() ? "" : ";") + std::to_string(stop.color);
    }
    return positions + '|' + colors;
}

} // namespace

// A width of 256 puts the starting stops at 0, 127 and 255. They need a width of at least 3 to lie
// on three different points.
GradientStops::GradientStops(
    Sources& host, const std::string& mapName, const std::string& messagesName, int width, const std::string& keptAs)
    : mMap(host.addSource(mapName, ""))
    , mStops{{0, kBlack}, {(width - 1) / 2, kGrey}, {width - 1, kWhite}}
    , mWidth(width)
{
    if (!keptAs.empty()) {
        mKept = &host.addCheckedSource(keptAs, keptText(mStops), [width](const std::string& text) {
            return stopsIn(text, width)
                ? nullptr
                : "is not two or more stops from the first point to the last, in order, each with a colour";
        });
        // Must come before publish, which writes the current stops to the same source and would
        // replace the kept ones.
        takeKeptStops();
    }
    publish();
    listenTo(&host.addSource(messagesName, ""), false);
}

std::uint32_t GradientStops::colorAt(int position) const
{
    // The first stop beyond the position. On a stop itself, that stop becomes the one before, and
    // a share of 0 gives its exact colour. With stops at 0 and 50, position 25 gets a share of
    // 0.5.
    const auto after = std::ranges::find_if(mStops, [position](const Stop& stop) { return stop.position > position; });
    if (after == mStops.begin())
        return after->color;
    if (after == mStops.end())
        return mStops.back().color;
    const Stop& before = *(after - 1);
    return mix(before.color, after->color,
        static_cast<double>(position - before.position) / (after->position - before.position));
}

void GradientStops::onSourceChanged(const DataBinding::IDataSource* source)
{
    if (const auto* messages = DataBinding::typedSource<std::string>(source)) {
        // Counts each message, even one whose action is unknown and changes nothing.
        ++mMessageCount;
        answer(wordsOf(messages->getValue()));
        publish();
    }
}

void GradientStops::answer(const std::vector<std::string>& words)
{
    const std::string action = words.size() > 1 ? words[1] : std::string();
    const int last = static_cast<int>(mStops.size()) - 1;
    if (action == "add-slider") {
        addStop(numberIn(words, 2), numberIn(words, 3) == 1);
    } else if (action == "select-slider") {
        // A missing or unreadable number arrives as -1, which clears the selection. A stop and an
        // indicator are not selected together here, so the other one is cleared.
        mSelectedStop = std::clamp(numberIn(words, 2), -1, last);
        mSelectedIndicator = -1;
    } else if (action == "move-slider") {
        // The message "mouse-event|move-slider|1;57;" moves stop 1 to 57 only while stop 1 is the
        // selected one.
        if (numberIn(words, 2) == mSelectedStop)
            moveSelectedStop(numberIn(words, 3));
    } else if (action == "select-indicator") {
        // Indicators lie between neighbouring stops, so there is one fewer of them than of stops.
        mSelectedIndicator = std::clamp(numberIn(words, 2), -1, last - 1);
        mSelectedStop = -1;
    } else if (action == "left-arrow-button" || action == "right-arrow-button") {
        // moveSelectedStop checks this as well, but its argument already reads the selected stop.
        if (isMovable(mSelectedStop))
            moveSelectedStop(mStops[mSelectedStop].position + (action == "left-arrow-button" ? -1 : 1));
    } else if (action == "home-button" || action == "end-button") {
        mSelectedStop = action == "home-button" ? 0 : last;
    } else if (action == "tab-button") {
        // Wraps from the last stop to the first, and starts at the first when none is selected.
        mSelectedStop = (mSelectedStop + 1) % (last + 1);
    } else if (action == "delete-button") {
        deleteSelectedStop();
    }
}

void GradientStops::addStop(int position, bool withSelectedColor)
{
    // May be the end of the list for a position past the last stop. The range tests below come
    // first, so that it is not read then.
    const auto after = std::ranges::find_if(mStops, [position](const Stop& stop) { return stop.position >= position; });
    // On the ends, or on another stop.
    if (position <= 0 || position >= mWidth - 1 || after->position == position)
        return;
    // Taken before the selection moves to the new stop and before that stop is inserted, as both
    // would change the answer.
    const std::uint32_t color =
        withSelectedColor && mSelectedStop >= 0 ? mStops[mSelectedStop].color : colorAt(position);
    // The index is worked out before the insertion, which invalidates the iterator.
    mSelectedStop = static_cast<int>(after - mStops.begin());
    mStops.insert(after, {position, color});
    mSelectedIndicator = -1;
}

void GradientStops::moveSelectedStop(int position)
{
    if (!isMovable(mSelectedStop))
        return;
    // Stays at least one point away from both neighbours: between stops at 0 and 50, a move to 80
    // ends at 49. Two stops on one point would make colorAt divide by zero.
    mStops[mSelectedStop].position =
        std::clamp(position, mStops[mSelectedStop - 1].position + 1, mStops[mSelectedStop + 1].position - 1);
}

void GradientStops::deleteSelectedStop()
{
    if (!isMovable(mSelectedStop))
        return;
    mStops.erase(mStops.begin() + mSelectedStop);
    // The index now means the stop that followed the deleted one.
    mSelectedStop = std::min(mSelectedStop, static_cast<int>(mStops.size()) - 1);
}

void GradientStops::takeKeptStops()
{
    // Text that holds no sound gradient leaves the present stops in place.
    if (auto kept = stopsIn(mKept->getValue(), mWidth)) {
        mStops = std::move(*kept);
        // The kept gradient may have fewer stops than the one it replaces.
        mSelectedStop = std::min(mSelectedStop, static_cast<int>(mStops.size()) - 1);
    }
}

void GradientStops::publish()
{
    if (mKept)
        *mKept = keptText(mStops);
    // One colour for each column, so the reader of the map need not blend. At width 3 the starting
    // stops give "0;8421504;16777215;".
    std::string strip;
    for (int column = 0; column < mWidth; ++column)
        strip += std::to_string(colorAt(column)) + ';';
    std::string positions;
    std::string colors;
    for (const Stop& stop : mStops) {
        positions += std::to_string(stop.position) + ';';
        colors += std::to_string(stop.color) + ';';
    }
    // Five parts parted by bars: strip, positions, colours, selected stop and selected indicator,
    // where -1 means none. Unlike the kept text, each list ends with a semicolon.
    mMap = strip + '|' + positions + '|' + colors + '|' + std::to_string(mSelectedStop) + '|'
        + std::to_string(mSelectedIndicator);
}

} // namespace Tavon::Ardenix::Example
