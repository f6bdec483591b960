// The pixels behind an Image, shared by all its copies.
#pragma once

#include "Platform/Graphics/Image.h"

#include <QImage>

#include <memory>
#include <vector>

namespace Tavon::Ardenix::Platform {

struct Image::Data {
public:
    /// `keeper` lives as long as the pixels: what owns them, or what counts them.
    explicit Data(QImage pixels, std::shared_ptr<const void> keeper = {});

    /// As they were given, so that straight alpha survives a round trip unchanged.
    const QImage& pixels() const { return mPixels; }
    /// In the format that the painter is fastest with. A large picture with straight alpha is given as it is, since a
    /// converted copy would double what it takes: the painter converts what it draws of it.
    const QImage& premultiplied() const;
    /// Averaged down to `size`. The last few sizes asked for are kept, since several views may show one picture.
    const QImage& reduced(QSize size) const;

private:
    QImage mPixels;
    std::shared_ptr<const void> mKeeper;
    mutable QImage mPremultiplied;
    /// The latest last.
    mutable std::vector<QImage> mReduced;
};

} // namespace Tavon::Ardenix::Platform
