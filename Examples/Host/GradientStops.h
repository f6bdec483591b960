#pragma once

#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/IDataListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Example {

class Sources;

/// A gradient of the host's own, for an "editgradient" element. It publishes its map in one source and does what the
/// editor's messages in another ask:
///
///     Example::GradientStops gradient(host, "gradient-map", "gradient-messages", 256);
///     <editgradient gradient-map="gradient-map" on-key-or-mouse-event="gradient-messages"/>
///
/// The first and the last stop stay at the ends, and a stop never passes its neighbours, so the stops keep their order.
/// The arrow keys move the selected stop by one point, Home and End select the end stops, Tab the next stop, and
/// Delete removes the selected stop. A stop added with Option held takes the colour of the selected one; otherwise it
/// takes the colour that the gradient has where it is added.
class GradientStops : public DataBinding::IDataListener {
public:
    struct Stop {
        int position;
        /// 0xRRGGBB.
        std::uint32_t color;

        bool operator==(const Stop&) const = default;
    };

    /// A ramp from black to white over `width` points, with a grey stop in the middle that is selected. With a name to
    /// keep them as, the stops are kept in the settings, and come back from there at the next start.
    GradientStops(Sources& host, const std::string& mapName, const std::string& messagesName, int width,
        const std::string& keptAs = {});

    const std::vector<Stop>& stops() const { return mStops; }
    /// -1 for none.
    int selectedStop() const { return mSelectedStop; }
    int selectedIndicator() const { return mSelectedIndicator; }
    /// The messages heard so far.
    int messageCount() const { return mMessageCount; }

    /// The colour at a point of the strip.
    std::uint32_t colorAt(int position) const;

    void onSourceChanged(const DataBinding::IDataSource* source) override;

private:
    void answer(const std::vector<std::string>& words);
    void addStop(int position, bool withSelectedColor);
    void moveSelectedStop(int position);
    void deleteSelectedStop();
    bool isMovable(int index) const { return index > 0 && index + 1 < static_cast<int>(mStops.size()); }
    void publish();
    void takeKeptStops();

    DataBinding::DataSource<std::string>& mMap;
    /// The positions and the colours of the stops, as "0;127;255|0;8421504;16777215"; null when they are not kept.
    DataBinding::DataSource<std::string>* mKept = nullptr;
    std::vector<Stop> mStops;
    int mWidth;
    int mSelectedStop = 1;
    int mSelectedIndicator = -1;
    int mMessageCount = 0;
};

} // namespace Tavon::Ardenix::Example
