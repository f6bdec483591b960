// The files that UI, layout and theme files name, and the places where they may lie.
//
// A file of the user's folder is written by the user, or by whatever the user downloaded, so what it names must not
// lead anywhere else on the machine: every file named through a UI, layout or theme file lies in the host's UI
// folders or in the user's folder. A name that climbs out of its folder with "..", an absolute name, and a link that
// leads out of those places are refused, each with the reason.
#pragma once

#include "Vantakit/Public/VXStringUTF8.h"

#include <string>

namespace Tavon::Ardenix::Framework {

/// A file as the host resolved it, or why it is not to be read.
struct NamedFile {
    TVXStringUTF8 path;
    /// Empty when the file may be read; otherwise a few words to end a line that names the file, such as "it does not
    /// exist" or "it lies outside the UI folders and the user's folder".
    std::string refusal;

    explicit operator bool() const { return refusal.empty(); }
    /// Whether it is refused only because nothing is there.
    bool isMissing() const;
};

/// A resource file such as "Framework/Panels/Brushes.xml", found by the host. One that is no regular file, such as a
/// pipe or a folder, is refused as such.
NamedFile findResource(const std::string& name);
/// A resource file that an element names within a folder of resources, such as "Panels/Brushes.xml" within
/// "Framework/". A name that is an absolute path names no file there, and is refused as such.
NamedFile findResource(const std::string& folder, const std::string& name);

/// Why `name`, which a file gives as relative to `folder`, names nothing there: it is an absolute path. Empty when it
/// is not.
std::string refusalOfAbsoluteName(const std::string& name, const std::string& folder);

/// An image or a folder of images such as "Tools/Brush.png", found by the host. An empty name is refused as missing.
NamedFile findImage(const std::wstring& name);

/// Why an image that the host does not find is not shown, when `namingFile` names it: "it does not exist", unless a
/// file of that name lies beside the naming file or in the user's folders, where the host does not seek images.
std::string refusalOfMissingImage(const std::string& name, const std::string& namingFile);

/// Why a file that a UI file includes, by the full path `path` that it made of `name`, must not be read; empty when it
/// may. The host's own files include what they like; one of the user's folder only what lies in the places above.
std::string refusalOfInclude(const std::string& includingFile, const std::string& path, const std::string& name);

/// Why `path`, a full path, must not be read: it leads out of the UI folders and the user's folder, lexically or
/// through a link. Empty when it may be read, and when there is nothing at the path.
std::string refusalOfPlace(const std::string& path);

/// Logs a sentence about a file that an element names, after the file and line being read when there is one. The
/// sentence starts in lower case, as after that place: "the image "x.png" is not shown: it does not exist."
void tellAboutNamedFile(const std::string& sentence);

/// The full path of an image that an element or a source names, or empty with a line that says why. `mayBeMissing`
/// keeps quiet about an image that is not there, for the pictures that a control only looks for.
std::wstring namedImagePath(const std::wstring& name, bool mayBeMissing = false);
std::wstring namedImagePath(const std::string& name, bool mayBeMissing = false);

/// The full path of a resource file that an element names within a folder of resources, such as "Zoom.xml" within
/// "Framework/Popups/", or empty with a line that says why. One that is not there is passed over in silence unless a
/// file of the user's names it, for the host may leave out what its own files name.
TVXStringUTF8 namedResourcePath(const std::string& folder, const std::string& name);

/// Whether the list file "<name>.xml" of the host's "data-sources" folder, which a combo box names, may be read; when
/// not, a line says why. The host's own files name what they like there; a file of the user's only what lies in the
/// places above, and one that is not there is told.
bool mayReadListFile(const std::string& name);
/// Why a file of the user's may not name that list file, or empty when it may.
std::string refusalOfListFile(const std::string& name);

/// Whether the full path lies in the user's folder or in the user's UI folder.
bool isInUsersFolders(const std::string& path);

/// While one lives, the folders above are followed through their links once, and each name is found once, and not
/// again for every element that names it: a layout names a file for each of its panels, and each panel more.
class PlacesHeld {
public:
    PlacesHeld();
    ~PlacesHeld();
    PlacesHeld(const PlacesHeld&) = delete;
    PlacesHeld& operator=(const PlacesHeld&) = delete;
};

} // namespace Tavon::Ardenix::Framework
