// The pixels behind an Image, shared by all its copies.
#pragma once

#include "Platform/Graphics/Image.h"

#include <QImage>

namespace Tavon::Ardenix::Platform {

struct Image::Data {
public:
    explicit Data(QImage pixels);

    /// As they were given, so that straight alpha survives a round trip unchanged.
    const QImage& pixels() const { return mPixels; }
    /// In the format that the painter is fastest with.
    const QImage& premultiplied() const;
    /// Averaged down to `size`. The last size asked for is kept.
    const QImage& reduced(QSize size) const;

private:
    QImage mPixels;
    mutable QImage mPremultiplied;
    mutable QImage mReduced;
};

} // namespace Tavon::Ardenix::Platform
