// Every file that names others, against names that lead out of the UI folders and the user's folder, and every one
// that names images, against images that cannot be shown.
#include "Tests/Files/Battery.h"

namespace Tavon::Ardenix::Testing::Battery {

namespace {

constexpr const char* kClimbs = "which is not read: it climbs with \"..\" out of the UI folders and the user's folder";
constexpr const char* kLinkOut = "outside the UI folders and the user's folder";
constexpr const char* kMissing = "it does not exist";
constexpr const char* kNotRegular = "it is not a regular file";

const Row kPaths[] = {
    {"layout panel", "climbing path", kClimbs},
    {"layout panel", "absolute path", kMissing},
    {"layout panel", "named link to outside", kLinkOut},
    {"layout panel", "missing file", kMissing},
    {"layout bar", "climbing path", kClimbs},
    {"layout bar", "absolute path", kMissing},
    {"layout bar", "named link to outside", kLinkOut},
    {"layout bar", "missing file", kMissing},
    {"layout load", "climbing path", kClimbs},
    {"layout load", "absolute path", kMissing},
    {"layout load", "named link to outside", kLinkOut},
    {"layout load", "missing file", kMissing},
    {"theme image", "climbing path", "is not read: it climbs with \"..\" out of the UI folders and the user's folder"},
    {"theme image", "absolute path",
        "is not read: it is an absolute path outside the UI folders and the user's folder"},
    {"theme image", "named link to outside", kLinkOut},
    {"theme image", "missing file", kMissing},
    {"UI include", "climbing path",
        "is not included: it climbs with \"..\" out of the UI folders and the user's folder"},
    {"UI include", "absolute path", "does not exist"},
    {"UI include", "named link to outside", kLinkOut},
    {"UI include", "missing file", "does not exist"},
    {"UI extern", "climbing path", kClimbs},
    {"UI extern", "absolute path", kMissing},
    {"UI extern", "named link to outside", kLinkOut},
    {"UI extern", "missing file", kMissing},
    {"UI image", "climbing path", "is not shown: it climbs with \"..\" out of the UI folders and the user's folder"},
    {"UI image", "absolute path", "is not shown: it is an absolute path outside the UI folders and the user's folder"},
    {"UI image", "named link to outside", kLinkOut},
    {"UI image", "missing file", kMissing},
};

const Row kImages[] = {
    // The theme names it for every image button: one line, and one decoding of the header alone.
    {"theme image", "huge image", "has 5600 x 5600 pixels, and an image may have at most 16777216", "UI/Huge.png"},
    {"theme image", "image folder", "is a folder that holds no PNG or JPEG image", "UI/Folder.png"},
    {"theme image", "image link loop", "it is a link that leads round in a loop"},
    {"UI image", "huge image", "has 5600 x 5600 pixels", "UI/Huge.png"},
    {"UI image", "image folder", "is a folder that holds no PNG or JPEG image", "UI/Folder.png"},
    {"UI image", "image link loop", "it is a link that leads round in a loop"},
    {"theme image", "huge image file", "it is larger than 64 MB", "UI/Large.png"},
    {"UI image", "huge image file", "it is larger than 64 MB", "UI/Large.png"},
    {"theme image", "damaged image", "is damaged, or is not a PNG or JPEG image", "UI/Damaged.png"},
    {"UI image", "damaged image", "is damaged, or is not a PNG or JPEG image", "UI/Damaged.png"},
};

/// Whatever names a pipe does not wait for it.
const Row kPipes[] = {
    {"layout panel", "named pipe", kNotRegular, "UI/Pipe.png"},
    {"layout bar", "named pipe", kNotRegular, "UI/Pipe.png"},
    {"layout load", "named pipe", kNotRegular, "UI/Pipe.png"},
    {"theme image", "named pipe", kNotRegular, "UI/Pipe.png"},
    {"UI include", "named pipe", kNotRegular, "UI/Pipe.png"},
    {"UI extern", "named pipe", kNotRegular, "UI/Pipe.png"},
    {"UI image", "named pipe", kNotRegular, "UI/Pipe.png"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Paths, HostileFilesTest, testing::ValuesIn(kPaths), rowName);
INSTANTIATE_TEST_SUITE_P(Images, HostileFilesTest, testing::ValuesIn(kImages), rowName);
INSTANTIATE_TEST_SUITE_P(Pipes, HostileFilesTest, testing::ValuesIn(kPipes), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
