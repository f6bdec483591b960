// Control themes: named sets of attributes per element, kept apart from the UI files in the host's "Themes" folders.
//
//     <ui-theme name="compact">
//       <control type="slider" height="value:16;maximum:20;" control-size="small"/>
//     </ui-theme>
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantakit/Public/XMLUtility.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Framework {

class ControlTheme {
public:
    /// What one "control" entry may give. The entry is copied into every element of its type, so a larger one is taken
    /// for a damaged or hostile file, and ignored with a line.
    static constexpr std::size_t kMostAttributes = 256;

    /// Takes up a "control" element, in place of an earlier one of its "type".
    void setControl(AttributeMap control);

    /// Merges the theme into an element's attributes. The theme wins, except that it only completes sizes and only
    /// fills in a few matters of style.
    void apply(const std::string& element, AttributeMap& attributes) const;

    /// In pixels; Utility::kNotSet when the theme gives none.
    int getDefaultWidth(const std::string& type) const;
    int getDefaultHeight(const std::string& type) const;

private:
    int getDimension(const std::string& type, const std::string& key) const;

    std::map<std::string, AttributeMap> mControls;
};

/// Every theme of the stock and the user's folder, where the user's replace their namesakes.
class ControlThemeSet {
public:
    /// Reads the theme files on first use.
    static ControlThemeSet* instance();
    /// Drops the themes, so that the files are read again.
    static void finalize();

    /// Null when there is no such theme. The theme lasts until finalize().
    const ControlTheme* find(const std::string& name) const;

private:
    ControlThemeSet() = default;

    static void readXMLNodeStart(void* set, const char* element, const char** attributes);

    void load();
    void addTheme(const TVXStringUTF8& path, bool isUsers);
    /// How many of the user's theme files, in their order, hold no more than the user's files of a layout may hold
    /// together; the first past it is told once.
    static std::size_t themesWithinTheBound(const std::vector<TVXStringUTF8>& files);
    /// Takes up a "control" entry of the theme being filled.
    void addControl(AttributeMap entry);
    /// Drops, with a line, each value of a user's entry that names a file that is not read.
    void dropFilesThatAreNotRead(AttributeMap& entry) const;
    /// Drops, with a line, each number of a user's entry that an element would not be given.
    void dropNumbersThatAreNotTaken(AttributeMap& entry) const;

    std::map<std::string, ControlTheme> mThemes;
    ControlTheme* mCurrentTheme = nullptr;
    /// The user's theme file being read; empty while a file of the host's is.
    std::string mUsersFile;
    /// The theme file being read, and its parser, by which a line says where it stands.
    std::string mFile;
    XML_Parser mParser = nullptr;
};

} // namespace Tavon::Ardenix::Framework
