#include "Platform/Graphics/Context.h"
#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Graphics/ImageData.h"

#include <QBuffer>
#include <QImageReader>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace Tavon::Ardenix::Platform {

namespace {

const char* formatName(ImageFileType type)
{
    return type == ImageFileType::PNG ? "png" : "jpeg";
}

constexpr std::string_view kPNGMark = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJPEGMark = "\xFF\xD8";

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < size; ++index)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + index]);
    return value;
}

/// Each chunk is walked, and each must lie wholly within the file up to the end chunk: the decoder takes memory for a
/// chunk by the length it declares before it reads the chunk, so a chunk that claims more than the file holds would
/// cost that much even in a file of a few bytes.
bool isWholePNG(std::string_view bytes)
{
    constexpr std::size_t kLengthAndType = 8;
    constexpr std::size_t kCheck = 4;
    if (!bytes.starts_with(kPNGMark))
        return false;
    for (std::size_t at = kPNGMark.size(); bytes.size() - at >= kLengthAndType + kCheck;) {
        const std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - kLengthAndType - kCheck)
            return false;
        if (bytes.substr(at + 4, 4) == "IEND")
            return true;
        at += kLengthAndType + length + kCheck;
    }
    return false;
}

/// Where the scan that starts at `at`, after its header, ends: at the first marker that is neither a stuffed byte nor
/// a restart marker; the size of the data when there is none.
std::size_t endOfScan(std::string_view bytes, std::size_t at)
{
    for (; at + 1 < bytes.size(); ++at) {
        if (bytes[at] != '\xFF')
            continue;
        const auto next = static_cast<std::uint8_t>(bytes[at + 1]);
        const bool restart = next >= 0xD0 && next <= 0xD7;
        if (next != 0x00 && next != 0xFF && !restart)
            return at;
    }
    return bytes.size();
}

/// The decoder pads a file that was cut off with grey and reports success, so the end marker is looked for here, and
/// every segment on the way, before the scans and between them, must lie within the file. A thumbnail inside a segment
/// is passed over with it, end marker and all.
bool isWholeJPEG(std::string_view bytes)
{
    constexpr std::string_view kStartOfImage = kJPEGMark;
    constexpr std::uint8_t kStartOfScan = 0xDA;
    constexpr std::uint8_t kEndOfImage = 0xD9;
    constexpr std::size_t kMarkerSize = 2;
    constexpr std::size_t kLengthSize = 2;

    if (!bytes.starts_with(kStartOfImage))
        return false;
    for (std::size_t at = kMarkerSize; at + kMarkerSize <= bytes.size();) {
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        // Bytes between segments, and the fill before a marker, are passed over as the decoder passes over them.
        if (bytes[at] != '\xFF' || marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == kEndOfImage)
            return true;
        const bool standsAlone = marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
        if (standsAlone) {
            at += kMarkerSize;
            continue;
        }
        if (at + kMarkerSize + kLengthSize > bytes.size())
            return false;
        const std::uint32_t length = bigEndian(bytes, at + kMarkerSize, kLengthSize);
        if (length > bytes.size() - at - kMarkerSize)
            return false;
        // A length too short to hold itself is passed over, as the decoder passes over it or stops at it.
        at += kMarkerSize + std::max<std::size_t>(length, kLengthSize);
        if (marker == kStartOfScan)
            at = endOfScan(bytes, at);
    }
    return false;
}

/// The width and height that a PNG's first chunk gives, each at least one and within what an int holds.
std::optional<QSize> sizeInHeaderOfPNG(std::string_view bytes)
{
    constexpr std::size_t kHeaderChunk = 8;
    if (!bytes.starts_with(kPNGMark) || bytes.size() < kHeaderChunk + 16 || bytes.substr(kHeaderChunk + 4, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = bigEndian(bytes, kHeaderChunk + 8, 4);
    const std::uint32_t height = bigEndian(bytes, kHeaderChunk + 12, 4);
    constexpr std::uint32_t kLargest = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width > kLargest || height > kLargest)
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

bool holdsWhole(std::string_view bytes, ImageFileType type)
{
    return type == ImageFileType::PNG ? isWholePNG(bytes) : isWholeJPEG(bytes);
}

/// Holds what Qt's decoders say on this thread while it lives, which they would print beside the line that the reader
/// of a file writes: damage that they pass over, read twice when the size is read before the pixels, or the fault
/// that stops them. Each remark is kept once, without the decoder's name.
class CaughtRemarks {
public:
    explicit CaughtRemarks(std::string* remarks)
        : mRemarks(remarks)
        , mOuter(std::exchange(sInnermost, this))
        , mThread(QThread::currentThread())
    {
        if (mOuter)
            return;
        sEarlierHandler = qInstallMessageHandler(take);
        // The PNG decoder's errors go to the standard error by the library's own hand, past Qt's messages.
        std::fflush(stderr);
        mCapture = ::memfd_create("decoder remarks", MFD_CLOEXEC);
        mStandardError = mCapture < 0 ? -1 : ::dup(STDERR_FILENO);
        if (mStandardError < 0 || ::dup2(mCapture, STDERR_FILENO) < 0)
            restoreStandardError();
    }
    CaughtRemarks(const CaughtRemarks&) = delete;
    CaughtRemarks& operator=(const CaughtRemarks&) = delete;
    ~CaughtRemarks()
    {
        sInnermost = mOuter;
        if (mOuter)
            return;
        qInstallMessageHandler(sEarlierHandler);
        std::fflush(stderr);
        const std::string written = restoreStandardError();
        for (std::size_t start = 0; start < written.size();) {
            const std::size_t end = std::min(written.find('\n', start), written.size());
            const std::string line = written.substr(start, end - start);
            // What is not the decoder's goes where it was meant to.
            if (line.starts_with("libpng "))
                add(line);
            else if (!line.empty())
                std::fprintf(stderr, "%s\n", line.c_str());
            start = end + 1;
        }
    }

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        CaughtRemarks* caught = sInnermost;
        if (type == QtFatalMsg || !caught || caught->mThread != QThread::currentThread()) {
            if (sEarlierHandler)
                sEarlierHandler(type, context, message);
            else
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
            return;
        }
        caught->add(message.toStdString());
    }

    void add(std::string remark)
    {
        for (const std::string_view prefix : {"libpng warning: ", "libpng error: "}) {
            if (remark.starts_with(prefix))
                remark.erase(0, prefix.size());
        }
        if (!mRemarks || remark.empty())
            return;
        const std::string separated = "; " + *mRemarks + "; ";
        if (separated.find("; " + remark + "; ") == std::string::npos)
            *mRemarks += (mRemarks->empty() ? "" : "; ") + remark;
    }

    /// Puts the standard error back, and answers what was written to it meanwhile.
    std::string restoreStandardError()
    {
        std::string written;
        if (mStandardError >= 0) {
            ::dup2(mStandardError, STDERR_FILENO);
            ::close(mStandardError);
            constexpr std::size_t kMostKept = 4096;
            written.resize(kMostKept);
            const ssize_t length = ::pread(mCapture, written.data(), written.size(), 0);
            written.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        }
        if (mCapture >= 0)
            ::close(mCapture);
        mStandardError = mCapture = -1;
        return written;
    }

    static inline CaughtRemarks* sInnermost = nullptr;
    static inline QtMessageHandler sEarlierHandler = nullptr;
    std::string* mRemarks;
    CaughtRemarks* mOuter;
    QThread* mThread;
    int mCapture = -1;
    int mStandardError = -1;
};

/// Reads the bytes as that type, and nothing else.
class Reader {
public:
    Reader(std::string_view bytes, ImageFileType type)
        : mData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
        , mDevice(&mData)
        , mReader(&mDevice, formatName(type))
    {
        mReader.setAutoDetectImageFormat(false);
    }

    QSize size() { return mReader.size(); }
    QImage read() { return mReader.read(); }

private:
    QByteArray mData;
    QBuffer mDevice;
    QImageReader mReader;
};

Image decodeAs(std::string_view bytes, ImageFileType type, std::string* remarks)
{
    if (!holdsWhole(bytes, type))
        return {};
    const CaughtRemarks caught(remarks);
    Reader reader(bytes, type);
    const QSize size = reader.size();
    return Image::isSaneSize(size.width(), size.height()) ? fromQImage(reader.read()) : Image();
}

Image flattenedOnWhite(const Image& image)
{
    const Rect bounds(0, 0, image.pixelsWide(), image.pixelsHigh());
    return Image::draw(bounds.size, [&] {
        rectFill(bounds, Color::whiteColor());
        image.drawInRect(bounds);
    });
}

} // namespace

Image Image::decode(
    std::span<const std::uint8_t> bytes, std::initializer_list<ImageFileType> types, std::string* remarks)
{
    for (const ImageFileType type : types) {
        if (Image image = decodeAs({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, type, remarks))
            return image;
    }
    return {};
}

std::optional<Image::Header> Image::readHeader(
    std::span<const std::uint8_t> bytes, std::initializer_list<ImageFileType> types, std::string* remarks)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const ImageFileType type : types) {
        if (!holdsWhole(data, type))
            continue;
        const CaughtRemarks caught(remarks);
        if (const QSize size = Reader(data, type).size(); size.isValid())
            return Header{type, size.width(), size.height()};
        // The decoder refuses a side of more than a million pixels, though the header that says so is whole.
        if (const auto size = sizeInHeaderOfPNG(data); size && type == ImageFileType::PNG)
            return Header{type, size->width(), size->height()};
    }
    return std::nullopt;
}

std::optional<ImageFileType> Image::typeOf(
    std::span<const std::uint8_t> bytes, std::initializer_list<ImageFileType> types)
{
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const ImageFileType type : types) {
        if (data.starts_with(type == ImageFileType::PNG ? kPNGMark : kJPEGMark))
            return type;
    }
    return std::nullopt;
}

bool Image::isWhole(std::span<const std::uint8_t> bytes, ImageFileType type)
{
    return holdsWhole({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, type);
}

std::vector<std::uint8_t> Image::encode(ImageFileType type) const
{
    const Image image = type == ImageFileType::JPEG ? flattenedOnWhite(*this) : *this;
    QBuffer device;
    if (!image || !image.data()->pixels().save(&device, formatName(type)))
        return {};
    return {device.data().begin(), device.data().end()};
}

} // namespace Tavon::Ardenix::Platform
