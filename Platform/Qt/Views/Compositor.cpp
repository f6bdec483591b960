#include "Platform/Qt/Views/Compositor.h"

#include "Platform/Qt/QtApplication.h"

#include <QApplication>
#include <QLibrary>

#include <algorithm>
#include <vector>

namespace Tavon::Ardenix::Platform {

namespace {

/// Qt has loaded the library already. Looking the two functions up spares the build a dependency on it.
template <typename Function>
Function* xlibFunction(const char* name)
{
    constexpr int version = 6;
    return reinterpret_cast<Function*>(QLibrary::resolve(QStringLiteral("X11"), version, name));
}

/// Clears the pixels that an ordered dither leaves out at this opacity, so that the rest stands for the whole.
void ditherAway(QImage& alpha, double opacity)
{
    constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < alpha.height(); ++y) {
        uchar* const row = alpha.scanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            const double threshold = (kOrder[y % 4][x % 4] + 0.5) / 16.0;
            if (row[x] / 255.0 * opacity <= threshold)
                row[x] = 0;
        }
    }
}

} // namespace

bool isCompositorRunning()
{
    const auto* x11 = qtApplication().nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return true;

    using Id = unsigned long;
    static auto* const internAtom = xlibFunction<Id(Display*, const char*, int)>("XInternAtom");
    static auto* const selectionOwner = xlibFunction<Id(Display*, Id)>("XGetSelectionOwner");
    if (!internAtom || !selectionOwner)
        return true;

    static const Id selection = internAtom(x11->display(), "_NET_WM_CM_S0", 0);
    return selectionOwner(x11->display(), selection) != 0;
}

QRegion regionCoveredBy(const QImage& image, double opacity)
{
    QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    if (opacity < 1)
        ditherAway(alpha, std::max(opacity, 0.0));
    std::vector<QRect> runs;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* const row = alpha.constScanLine(y);
        const uchar* const rowEnd = row + alpha.width();
        for (const uchar* end = row; end != rowEnd;) {
            const uchar* const start = std::find_if(end, rowEnd, [](uchar value) { return value != 0; });
            end = std::find(start, rowEnd, 0);
            if (start != end)
                runs.emplace_back(static_cast<int>(start - row), y, static_cast<int>(end - start), 1);
        }
    }
    if (runs.empty())
        return {-1, -1, 1, 1};

    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

} // namespace Tavon::Ardenix::Platform
