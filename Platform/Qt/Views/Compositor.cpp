#include "Platform/Qt/Views/Compositor.h"

#include "Platform/Qt/QtApplication.h"

#include <QApplication>
#include <QLibrary>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Platform {

namespace {

/// Qt has loaded the library already. Looking its functions up spares the build a dependency on it.
template <typename Function>
Function* xlibFunction(const char* name)
{
    constexpr int version = 6;
    return reinterpret_cast<Function*>(QLibrary::resolve(QStringLiteral("X11"), version, name));
}

/// Whether a client holds the selection by which the one that looks after the default screen makes itself known, as
/// window managers and compositors do. True where that cannot be asked.
bool isSelectionOwned(const std::string& prefix)
{
    const auto* x11 = qtApplication().nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return true;

    using Id = unsigned long;
    static auto* const internAtom = xlibFunction<Id(Display*, const char*, int)>("XInternAtom");
    static auto* const selectionOwner = xlibFunction<Id(Display*, Id)>("XGetSelectionOwner");
    static auto* const defaultScreen = xlibFunction<int(Display*)>("XDefaultScreen");
    if (!internAtom || !selectionOwner || !defaultScreen)
        return true;

    // Names of atoms stay with the server for as long as it runs.
    static std::map<std::string, Id> atoms;
    const std::string name = prefix + std::to_string(defaultScreen(x11->display()));
    auto [atom, isNew] = atoms.try_emplace(name, 0);
    if (isNew)
        atom->second = internAtom(x11->display(), name.c_str(), 0);
    return selectionOwner(x11->display(), atom->second) != 0;
}

/// An X server that is given a shape of some tens of thousands of rectangles may stop showing windows at all, ours and
/// those of later clients, for as long as it runs.
constexpr std::size_t kMostRuns = 8192;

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

/// The same by whole rows, which keeps a large picture to a few runs a row.
void ditherAwayByRows(QImage& alpha, double opacity)
{
    constexpr int kOrder[4] = {0, 2, 1, 3};
    for (int y = 0; y < alpha.height(); ++y) {
        uchar* const row = alpha.scanLine(y);
        const double threshold = (kOrder[y % 4] + 0.5) / 4.0;
        for (int x = 0; x < alpha.width(); ++x) {
            if (row[x] / 255.0 * opacity <= threshold)
                row[x] = 0;
        }
    }
}

/// The runs of pixels that are not wholly transparent, each row's merged into one when there are too many.
std::vector<QRect> runsOf(const QImage& alpha, bool merged)
{
    std::vector<QRect> runs;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* const row = alpha.constScanLine(y);
        const uchar* const rowEnd = row + alpha.width();
        const std::size_t rowStart = runs.size();
        for (const uchar* end = row; end != rowEnd;) {
            const uchar* const start = std::find_if(end, rowEnd, [](uchar value) { return value != 0; });
            end = std::find(start, rowEnd, 0);
            if (start != end)
                runs.emplace_back(static_cast<int>(start - row), y, static_cast<int>(end - start), 1);
        }
        if (merged && runs.size() > rowStart + 1) {
            const QRect whole = runs[rowStart].united(runs.back());
            runs.resize(rowStart);
            runs.push_back(whole);
        }
    }
    return runs;
}

} // namespace

bool isCompositorRunning()
{
    return isSelectionOwned("_NET_WM_CM_S");
}

bool isWindowManagerRunning()
{
    return isSelectionOwned("WM_S");
}

QRegion regionCoveredBy(const QImage& image, double opacity)
{
    const QImage whole = image.convertToFormat(QImage::Format_Alpha8);
    QImage alpha = whole;
    if (opacity < 1)
        ditherAway(alpha, std::max(opacity, 0.0));
    std::vector<QRect> runs = runsOf(alpha, false);
    if (runs.size() > kMostRuns && opacity < 1) {
        alpha = whole;
        ditherAwayByRows(alpha, std::max(opacity, 0.0));
        runs = runsOf(alpha, false);
    }
    if (runs.size() > kMostRuns)
        runs = runsOf(alpha, true);
    if (runs.empty())
        return {-1, -1, 1, 1};

    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

} // namespace Tavon::Ardenix::Platform
