#pragma once

namespace Tavon::Ardenix::Framework {

/// Sets the application's mouse cursor by number. The numbers are the host's, listed in Framework/Cursors/cursors.xml;
/// two of them have a system cursor to fall back on.
class ICursor {
public:
    static constexpr int kArrow = -1;
    static constexpr int kCrosshair = 2;

    virtual ~ICursor() = default;

    /// Reads the cursor table again and forgets every transformed cursor.
    virtual void reinitialize() = 0;
    /// An id that has neither a picture nor a system cursor changes nothing.
    virtual void setCursor(int id) = 0;
    virtual void showCursor(bool show) = 0;
    /// Sets the picture of `id` tinted and turned by `angle` radians. That is what `id` shows from then on.
    virtual void transformCursor(int id, unsigned int& color, float angle) = 0;
};

} // namespace Tavon::Ardenix::Framework
