// An image file that the decoder reads with a remark, or stops at: its reader's one line says what the decoder found,
// and nothing else reaches the terminal.
#include "Tests/Files/PlainPNG.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Public/NativePicture.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Source/ImageFiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <gmock/gmock.h>
#include <zlib.h>

namespace Tavon::Ardenix::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What Qt prints while it lives, which no test expects.
class QtMessages {
public:
    QtMessages()
        : mEarlier(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            sTaken.push_back(message.toStdString());
        }))
    {
        sTaken.clear();
    }
    ~QtMessages() { qInstallMessageHandler(mEarlier); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    static std::vector<std::string> take() { return std::exchange(sTaken, {}); }

private:
    static inline std::vector<std::string> sTaken;
    QtMessageHandler mEarlier;
};

/// A small PNG with `chunks` after its header.
std::string pngWith(const std::string& chunks)
{
    return Battery::plainPNG(4, 4, {0, 0, 255}, 9).insert(8 + 25, chunks);
}

std::string chunk(const std::string& type, const std::string& data)
{
    std::string whole;
    const auto append = [&whole](std::uint32_t number) {
        for (int shift = 24; shift >= 0; shift -= 8)
            whole += static_cast<char>(number >> shift);
    };
    append(static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    whole += typed;
    append(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    return whole;
}

/// A zTXt chunk whose text inflates to that many bytes.
std::string inflatingText(std::size_t bytes)
{
    const std::string text(bytes, 'a');
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
        static_cast<uLong>(text.size()));
    compressed.resize(size);
    return chunk("zTXt", std::string("Comment\0\0", 9) + compressed);
}

std::string manyTexts(int count)
{
    std::string chunks;
    for (int text = 0; text < count; ++text)
        chunks += chunk("tEXt", std::string("Title\0x", 7));
    return chunks;
}

TEST(ImageRemarksTest, WhatTheDecoderFindsIsToldOnceInTheLineOfTheFile)
{
    const struct {
        const char* name;
        std::string bytes;
        bool shown;
        const char* line;
    } cases[] = {
        {"text.png", Battery::damagedPNG(Battery::PNGDamage::TextCheck), true,
            "text.png is shown, though it is damaged: tEXt: CRC error."},
        {"palette.png", Battery::damagedPNG(Battery::PNGDamage::IndicesPastThePalette), true,
            "palette.png is shown, though it is damaged: IDAT: Read palette index exceeding num_palette."},
        {"pixels.png", Battery::damagedPNG(Battery::PNGDamage::PixelsCheck), false,
            "pixels.png is damaged: its image cannot be decoded (IDAT: CRC error)."},
        {"empty.png", "", false, "empty.png is empty."},
        // What the decoder's own bounds stop at, in a file that is whole.
        {"texts.png", pngWith(manyTexts(2000)), true,
            "texts.png is shown, though not all of it is read: it holds more chunks than the decoder keeps, and those "
            "past them are passed over."},
        {"inflating.png", pngWith(inflatingText(std::size_t{40} << 20)), true,
            "inflating.png is shown, though not all of it is read: its zTXt text is cut short or inflates past what "
            "the decoder reads."},
    };
    const TemporaryFolder folder;
    const QtMessages printed;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        const Platform::Image image = Utility::loadImageFile(TVXStringUTF8(folder.write(one.name, one.bytes)));
        EXPECT_EQ(static_cast<bool>(image), one.shown);
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(one.line)));
        EXPECT_THAT(QtMessages::take(), IsEmpty());
    }
    // A file is decoded once, and told of once.
    EXPECT_TRUE(Utility::loadImageFile(TVXStringUTF8(folder.path("text.png"))));
    EXPECT_THAT(takeLog(), IsEmpty());
}

// A progressive JPEG is decoded scan by scan, each a pass over the whole picture: one of many scans is refused before
// it is decoded, with one line, and one as encoders write it is shown.
TEST(ImageRemarksTest, AJPEGOfTooManyScansIsRefusedUndecoded)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(picture));
    const std::string plain = buffer.data().toStdString();
    const std::size_t lastScan = plain.rfind("\xFF\xDA");
    const std::size_t end = plain.rfind("\xFF\xD9");
    ASSERT_LT(lastScan, end);
    ASSERT_GT(Utility::scansOfJPEG(plain), 1U);
    std::string scans = plain.substr(0, end);
    for (int copy = 0; copy < 200; ++copy)
        scans += plain.substr(lastScan, end - lastScan);
    scans += plain.substr(end);

    const TemporaryFolder folder;
    EXPECT_TRUE(Utility::loadImageFile(TVXStringUTF8(folder.write("plain.jpg", plain))));
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_FALSE(Utility::loadImageFile(TVXStringUTF8(folder.write("scans.jpg", scans))));
    EXPECT_THAT(takeLog(),
        ElementsAre(testing::EndsWith("scans.jpg is not loaded: it holds "
            + std::to_string(Utility::scansOfJPEG(plain) + 200) + " scans, and an image may hold at most 100.")));
}

// A folder named as an image holds its variants: it is read once, however many controls name it, and no further than a
// folder of variants may hold, with one line for what is past that. A file in it that is no image is passed over.
TEST(ImageRemarksTest, AFolderOfVariantsIsReadOnceAndNoFurtherThanItsBound)
{
    const TemporaryFolder folder;
    const std::string variants = folder.makeFolder("x.png") + "/";
    for (const int width : {16, 32, 48})
        folder.write("x.png/a" + std::to_string(width) + ".png", Battery::plainPNG(width, width, {9, 9, 9}, 9));
    constexpr std::size_t kOthers = Utility::kMostFilesOfVariants + 6;
    for (std::size_t other = 0; other < kOthers; ++other)
        folder.write("x.png/j" + std::to_string(100 + other), "");
    const std::string shown = folder.path("x.png");

    const std::size_t before = Utility::probedImageFiles();
    for (int control = 0; control < 4; ++control) {
        const auto picture = Utility::NativePicture::Load(TVXStringUTF8(shown), 0, true);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getWidth(), 48);
        Utility::ImageBuffer buffer;
        EXPECT_TRUE(buffer.fromFile(TVXStringUTF8(shown)));
        EXPECT_EQ(buffer.getWidth(), 48U);
    }
    EXPECT_EQ(Utility::probedImageFiles() - before, Utility::kMostFilesOfVariants);
    const std::string most = std::to_string(Utility::kMostFilesOfVariants);
    EXPECT_THAT(takeLog(),
        ElementsAre(testing::EndsWith("x.png is a folder that holds " + std::to_string(kOthers + 3)
            + " files, and a folder of an image's variants may hold at most " + most + ": only the first " + most
            + " by name are read.")));

    // A folder whose entries change is another, read again.
    for (std::size_t other = 0; other < kOthers; ++other)
        std::remove((variants + "j" + std::to_string(100 + other)).c_str());
    folder.write("x.png/a64.png", Battery::plainPNG(64, 64, {9, 9, 9}, 9));
    folder.write("x.png/notes.txt", "variants");
    const auto picture = Utility::NativePicture::Load(TVXStringUTF8(shown), 0, true);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 64);
    EXPECT_EQ(Utility::probedImageFiles() - before, Utility::kMostFilesOfVariants + 5);
    EXPECT_THAT(takeLog(), IsEmpty());
}

// A folder past the bound whose first files hold no image is told in the one line of the bound.
TEST(ImageRemarksTest, AFolderPastItsBoundWithNoImageInItsFirstFilesIsToldInOneLine)
{
    const TemporaryFolder folder;
    folder.makeFolder("x.png");
    constexpr std::size_t kEmpty = Utility::kMostFilesOfVariants * 4;
    for (std::size_t other = 0; other < kEmpty; ++other)
        folder.write("x.png/e" + std::to_string(1000 + other), "");
    folder.write("x.png/z.png", Battery::plainPNG(16, 16, {9, 9, 9}, 9));
    const std::string shown = folder.path("x.png");
    for (int control = 0; control < 3; ++control)
        EXPECT_FALSE(Utility::NativePicture::Load(TVXStringUTF8(shown), 0, true));
    const std::string most = std::to_string(Utility::kMostFilesOfVariants);
    EXPECT_THAT(takeLog(),
        ElementsAre(testing::EndsWith("x.png is a folder that holds " + std::to_string(kEmpty + 1)
            + " files, and a folder of an image's variants may hold at most " + most + ": only the first " + most
            + " by name are read, and none of them is a PNG or JPEG image.")));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
