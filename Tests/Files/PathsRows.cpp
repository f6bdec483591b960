// Every file that names others, against names that lead out of the UI folders and the user's folder, and every one
// that names images, against images that cannot be shown.
#include "Tests/Files/Battery.h"

namespace Tavon::Ardenix::Testing::Battery {

namespace {

constexpr const char* kClimbs = "which is not read: it climbs with \"..\" out of the UI folders and the user's folder";
constexpr const char* kLinkOut = "outside the UI folders and the user's folder";
constexpr const char* kMissing = "it does not exist";
constexpr const char* kNotRegular = "it is not a regular file";
constexpr const char* kFromFramework =
    "it is an absolute path, but the name is taken as relative to \"" GALLERY_FOLDER "/Framework\"";
constexpr const char* kPresetsFolder = "but a kind of presets has its file in the presets folder itself";

const Row kPaths[] = {
    {"layout panel", "climbing path", kClimbs},
    {"layout panel", "absolute path", kFromFramework},
    {"layout panel", "named link to outside", kLinkOut},
    {"layout panel", "missing file", kMissing},
    {"layout bar", "climbing path", kClimbs},
    {"layout bar", "absolute path", kFromFramework},
    {"layout bar", "named link to outside", kLinkOut},
    {"layout bar", "missing file", kMissing},
    {"layout load", "climbing path", kClimbs},
    {"layout load", "absolute path", kFromFramework},
    {"layout load", "named link to outside", kLinkOut},
    {"layout load", "missing file", kMissing},
    {"theme image", "climbing path", "is not read: it climbs with \"..\" out of the UI folders and the user's folder"},
    {"theme image", "absolute path",
        "is not read: it is an absolute path outside the UI folders and the user's folder"},
    {"theme image", "named link to outside", kLinkOut},
    {"theme image", "missing file", kMissing},
    {"UI include", "climbing path",
        "is not included: it climbs with \"..\" out of the UI folders and the user's folder"},
    {"UI include", "absolute path", "is not included: it is an absolute path, but the name is taken as relative to"},
    {"UI include", "named link to outside", kLinkOut},
    {"UI include", "missing file", "does not exist"},
    {"UI extern", "climbing path", kClimbs},
    {"UI extern", "absolute path", kFromFramework},
    {"UI extern", "named link to outside", kLinkOut},
    {"UI extern", "missing file", kMissing},
    {"UI image", "climbing path", "is not shown: it climbs with \"..\" out of the UI folders and the user's folder"},
    {"UI image", "absolute path", "is not shown: it is an absolute path outside the UI folders and the user's folder"},
    {"UI image", "named link to outside", kLinkOut},
    {"UI image", "missing file", kMissing},
    {"UI popup", "climbing path", "is not read: it climbs with \"..\" out of the UI folders and the user's folder"},
    {"UI popup", "absolute path",
        "is not read: it is an absolute path, but the name is taken as relative to \"" GALLERY_FOLDER
        "/Framework/Popups\""},
    {"UI popup", "named link to outside", kLinkOut},
    {"UI popup", "missing file", kMissing},
    {"theme extern", "climbing path", kClimbs},
    {"theme extern", "absolute path", kFromFramework},
    {"theme extern", "named link to outside", kLinkOut},
    {"theme extern", "missing file", kMissing},
    {"theme list file", "climbing path", kClimbs},
    {"theme list file", "absolute path", "is not read: it is an absolute path, but the name is taken as relative to"},
    {"theme list file", "missing file", kMissing},
    // Whatever a kind's name holds, it names no file beyond the presets folder; the line names that folder.
    {"UI presets", "climbing path", kPresetsFolder, "Presets"},
    {"UI presets", "climbing to presets", kPresetsFolder, "Presets"},
    {"presets naming a kind", "climbing to presets", kPresetsFolder, "Presets"},
    {"UI presets", "absolute path", kPresetsFolder, "Presets"},
    {"UI presets", "named link to outside", kPresetsFolder, "Presets"},
    {"presets naming a kind", "climbing path", kPresetsFolder, "Presets"},
    {"presets naming a kind", "absolute path", kPresetsFolder, "Presets"},
};

const Row kImages[] = {
    // The theme names it for every image button: one line, and one decoding of the header alone.
    {"theme image", "huge image", "has 5600 x 5600 pixels, and an image may have at most 16777216", "UI/Huge.png"},
    {"theme image", "image folder", "is a folder that holds no PNG or JPEG image", "UI/Folder.png"},
    {"theme image", "image link loop", "it is a link that leads round in a loop"},
    {"UI image", "huge image", "has 5600 x 5600 pixels", "UI/Huge.png"},
    {"theme image", "image of a long side", "has 1000001 x 1 pixels", "UI/Long.png"},
    {"UI image", "image of a long side", "and be at most 32767 wide and high", "UI/Long.png"},
    {"theme image", "image just longer than the decoder takes", "has 32768 x 1 pixels", "UI/Long.png"},
    {"UI image", "image just longer than the decoder takes", "has 32768 x 1 pixels", "UI/Long.png"},
    {"UI image", "image folder", "is a folder that holds no PNG or JPEG image", "UI/Folder.png"},
    {"UI image", "image link loop", "it is a link that leads round in a loop"},
    {"theme image", "huge image file", "it is larger than 64 MB", "UI/Large.png"},
    {"UI image", "huge image file", "it is larger than 64 MB", "UI/Large.png"},
    // The reader knows a PNG and a JPEG by their marks, and says which it found cut short.
    {"theme image", "damaged image", "is damaged: it is a PNG image that is cut short before its end",
        "UI/Damaged.png"},
    {"UI image", "damaged image", "is damaged: it is a PNG image that is cut short before its end", "UI/Damaged.png"},
    {"theme image", "cut JPEG", "is damaged: it is a JPEG image that is cut short before its end", "UI/Cut.jpg"},
    {"UI image", "cut JPEG", "is damaged: it is a JPEG image that is cut short before its end", "UI/Cut.jpg"},
    {"theme image", "words named as an image", "Words.png is not a PNG or JPEG image.", "UI/Words.png"},
    {"UI image", "words named as an image", "Words.png is not a PNG or JPEG image.", "UI/Words.png"},
    // What the decoder says is in the one line, and nowhere else.
    {"theme image", "image damaged where it is passed over", "is shown, though it is damaged: tEXt: CRC error",
        "UI/Text.png"},
    {"UI image", "image damaged where it is passed over", "is shown, though it is damaged: tEXt: CRC error",
        "UI/Text.png"},
    {"theme image", "image damaged in its pixels", "its image cannot be decoded (IDAT: CRC error)", "UI/Pixels.png"},
    {"UI image", "image damaged in its pixels", "its image cannot be decoded (IDAT: CRC error)", "UI/Pixels.png"},
    // Told as cut short before the decoder takes memory by what a chunk or segment claims.
    {"theme image", "image chunk past its end", "is damaged: it is a PNG image that is cut short before its end",
        "UI/Claims.png"},
    {"UI image", "image chunk past its end", "is damaged: it is a PNG image that is cut short before its end",
        "UI/Claims.png"},
    {"theme image", "JPEG segment past its end", "is damaged: it is a JPEG image that is cut short before its end",
        "UI/Claims.jpg"},
    {"UI image", "JPEG segment past its end", "is damaged: it is a JPEG image that is cut short before its end",
        "UI/Claims.jpg"},
};

/// Whatever names a pipe does not wait for it, and a file that names a pipe or a folder in the place of a file is told
/// by the line that names it, and read on. An image may be a folder of its variants, and its pipe is told as an image.
const Row kPipes[] = {
    {"layout panel", "named pipe", kNotRegular},
    {"layout bar", "named pipe", kNotRegular},
    {"layout load", "named pipe", kNotRegular},
    {"theme image", "named pipe", kNotRegular, "UI/Pipe.png"},
    {"theme extern", "named pipe", kNotRegular},
    {"UI include", "named pipe", kNotRegular},
    {"UI extern", "named pipe", kNotRegular},
    {"UI image", "named pipe", kNotRegular, "UI/Pipe.png"},
    {"UI popup", "named pipe", kNotRegular},
    {"layout panel", "named folder", kNotRegular},
    {"layout bar", "named folder", kNotRegular},
    {"layout load", "named folder", kNotRegular},
    {"theme extern", "named folder", kNotRegular},
    {"UI include", "named folder", kNotRegular},
    {"UI extern", "named folder", kNotRegular},
    {"UI popup", "named folder", kNotRegular},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Paths, HostileFilesTest, testing::ValuesIn(kPaths), rowName);
INSTANTIATE_TEST_SUITE_P(Images, HostileFilesTest, testing::ValuesIn(kImages), rowName);
INSTANTIATE_TEST_SUITE_P(Pipes, HostileFilesTest, testing::ValuesIn(kPipes), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
