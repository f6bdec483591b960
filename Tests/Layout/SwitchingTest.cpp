/*
 * Tests how the layout manager saves, lists, loads and deletes named layouts, using real files in
 * the user's Layouts folder. The fixture offers two stock layouts and starts with Color and Mixer
 * in one palette, so an outline tells which layout is in use. Layouts are then switched through
 * the manager, or by a button inside the layout itself. A helper built on inotify reports which
 * layout files were opened, which shows when names are read from disk and when they come from
 * memory.
 */
#include "Tests/Support/WorkspaceTest.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <set>

namespace Tavon::Ardenix::Testing {

using LayoutList = Framework::ILayoutManager::LayoutList;

namespace {

/// Which of the named layouts of a folder anyone opens, as the system tells of it.
class FilesOpened {
public:
    // Non-blocking, so that a read with nothing waiting returns at once; otherwise since() would
    // hang when no file was opened.
    explicit FilesOpened(const std::string& folder)
        : mNotices(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Watching starts here: files opened earlier, such as those a test has just written, are
        // not reported.
        inotify_add_watch(mNotices, folder.c_str(), IN_OPEN);
    }
    ~FilesOpened() { close(mNotices); }
    FilesOpened(const FilesOpened&) = delete;
    FilesOpened& operator=(const FilesOpened&) = delete;

    // Reading takes the notices out of the queue, so a call reports what was opened since the call
    // before it. The set folds repeated opens of one file into one name.
    std::set<std::string> since()
    {
        std::set<std::string> names;
        // Aligned for inotify_event, because the records are read in place through a cast pointer.
        alignas(inotify_event) std::array<char, 1 << 16> notices{};
        // Once the queue is empty the read gives -1, which ends the loop.
        for (ssize_t length; (length = read(mNotices, notices.data(), notices.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* notice = reinterpret_cast<const inotify_event*>(notices.data() + at);
                // A notice about the folder itself carries no name and has a length of 0.
                // Layout.xml and names that start with a dot are left out as well.
                if (const std::string name = notice->len > 0 ? notice->name : "";
                    name.ends_with(".xml") && name != "Layout.xml" && !name.starts_with('.'))
                    names.insert(name);
                // Records vary in size: the header is followed by len bytes, which hold the name
                // and its padding.
                at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
            }
        }
        return names;
    }

private:
    // Owned by this object and closed once, which is why copying is deleted.
    int mNotices;
};

} // namespace

class SwitchingTest : public WorkspaceTest {
protected:
    SwitchingTest()
    {
        // The order gives the stock indexes used below: 0 is Default, 1 is Minimal.
        host.addStrings("LayoutsData", {{"Default", "Standard"}, {"Minimal", "Just layers"}});
        uiFiles.write("Layouts/Minimal.xml", layoutFile(dock("left", group(panel("Layers")))));
        writePanel("Color", R"(<button id="switch" caption="Minimal" onClick="minimal" width="90" height="24"/>)");
        start(palette(100, 100, group(panel("Color") + panel("Mixer"))));
    }
};

TEST_F(SwitchingTest, ALayoutIsSavedByNameLoadedAndDeleted)
{
    Framework::ILayoutManager& manager = *framework->LayoutManager();
    EXPECT_EQ(manager.getStockLayoutList(), (LayoutList{{L"Default", L"Standard"}, {L"Minimal", L"Just layers"}}));

    // Closing Color first makes the saved layout, with Mixer alone, differ from the one the
    // fixture starts with.
    tabsOf("Color").closeTabIndex(0);
    manager.saveLayout(L"Studio.xml", L"My Stüdio");
    manager.save();
    EXPECT_EQ(manager.getLayoutList(), (LayoutList{{L"Studio", L"My Stüdio"}}));

    manager.loadDefaultLayout(1);
    EXPECT_EQ(outline(), "left([*Layers])");
    manager.reloadCurrentLayout();
    EXPECT_EQ(outline(), "left([*Layers])");
    // Past the two stock layouts, so the fixture's own arrangement is expected instead of an
    // error.
    manager.loadDefaultLayout(9);
    EXPECT_EQ(outline(), "palette([*Color Mixer])");
    manager.loadLayout(0);
    EXPECT_EQ(outline(), "palette([*Mixer])");
    manager.loadLayout(9);
    EXPECT_EQ(outline(), "left([*Layers])") << "what was saved last";

    manager.deleteLayout(L"nothing");
    EXPECT_EQ(manager.getNumberOfLayouts(), 1u);
    // The name is matched without regard to case, so STUDIO removes Studio.xml.
    manager.deleteLayout(L"STUDIO");
    EXPECT_EQ(manager.getNumberOfLayouts(), 0u);
    EXPECT_FALSE(userFiles.exists("Layouts/Studio.xml"));
}

TEST_F(SwitchingTest, AButtonMaySwitchAwayTheLayoutThatHoldsIt)
{
    // The command runs inside the button's own click, so the button's layout is replaced while
    // that click is still being handled.
    host.addCommand("minimal", [] { layouts().loadDefaultLayout(1); });
    user.click(object("switch"));
    EXPECT_EQ(outline(), "left([*Layers])");
    EXPECT_TRUE(isOnScreen("Layers"));
}

TEST_F(SwitchingTest, FilesAreUsedUnderTheNamesThatTheyHave)
{
    for (const char* name : {"alpha.xml", "layout.XML", "Notes.txt"})
        userFiles.write(std::string("Layouts/") + name, layoutFile({}));
    userFiles.write("Layouts/Extra.XML", layoutFile(dock("right", group(panel("Mixer")))));
    layouts().save();
    // Notes.txt has another ending, and layout.XML counts as the reserved Layout.xml despite its
    // case. Extra stands before alpha, as E (0x45) is lower than a (0x61), so index 0 below means
    // Extra.
    EXPECT_EQ(layouts().getLayoutList(), (LayoutList{{L"Extra", L"Extra"}, {L"alpha", L"alpha"}}));

    layouts().loadLayout(0);
    EXPECT_EQ(outline(), "right([*Mixer])");
    layouts().deleteLayout(0);
    EXPECT_FALSE(userFiles.exists("Layouts/Extra.XML"));
}

TEST_F(SwitchingTest, NamedLayoutsAreListedByTheStartOfTheirFilesAlone)
{
    const auto named = [](const std::string& name, const std::string& rest) {
        return "<ardenix-ui><layout version=\"13.0.0.0\" name=\"" + name + "\"/>" + rest + "</ardenix-ui>";
    };
    // Larger than any layout may be, so that a reading of the whole would refuse it with a line.
    userFiles.write("Layouts/Huge.xml", named("Huge one", std::string(33 << 20, ' ')));
    // 70 << 10 is 71,680 spaces before the layout element, which puts the name beyond the start
    // that is read. The list then falls back on the file's name, Late.
    userFiles.write("Layouts/Late.xml", "<ardenix-ui>" + std::string(70 << 10, ' ') + named("Too late", ""));
    // The text breaks off in the middle of a tag, yet the name stands before the break and is
    // still found.
    userFiles.write("Layouts/Cut.xml", named("Cut one", "<dock><tab-group"));
    userFiles.makeFolder("Layouts/Folder.xml");
    // A name longer than the start that is read, given as the painter names a layout.
    const std::wstring longName(20 << 10, L'n');
    layouts().saveLayout(L"Long.xml", longName);
    EXPECT_EQ(layouts().getLayoutList(),
        (LayoutList{{L"Cut", L"Cut one"}, {L"Huge", L"Huge one"}, {L"Late", L"Late"}, {L"Long", longName}}));
}

TEST_F(SwitchingTest, AStartReadsNoNamedLayoutUntilTheirNamesAreAskedFor)
{
    for (const char* name : {"Studio", "Night", "Empty"})
        userFiles.write(std::string("Layouts/") + name + ".xml", layoutFile(dock("left", group(panel("Layers")))));
    userFiles.write("Layouts/Studio.xml",
        R"(<ardenix-ui><layout version="13.0.0.0" name="My Studio"><dock dock-position="left"/></layout></ardenix-ui>)");
    FilesOpened opened(userFiles.path("Layouts"));

    start(palette(100, 100, group(panel("Color"))));
    layouts().save();
    EXPECT_EQ(layouts().getNumberOfLayouts(), 3u);
    // Refused because Night.xml exists, which the file names alone can tell without opening
    // anything.
    EXPECT_FALSE(layouts().isValidLayoutName(L"night"));
    layouts().deleteLayout(L"empty");
    EXPECT_EQ(opened.since(), std::set<std::string>()) << "at the start, and in saving, listing and deleting";

    EXPECT_EQ(layouts().getLayoutList(), (LayoutList{{L"Night", L"Night"}, {L"Studio", L"My Studio"}}));
    EXPECT_EQ(opened.since(), (std::set<std::string>{"Night.xml", "Studio.xml"}));
    EXPECT_EQ(layouts().getLayoutList().size(), 2u);
    EXPECT_EQ(opened.since(), std::set<std::string>()) << "names once read are kept";
}

TEST_F(SwitchingTest, ANameMustBeNewAndStayInTheFolder)
{
    layouts().saveLayout(L"Studio.xml", {});
    // The length of 3 keeps the null character inside the second name; without it the string would
    // end after the a.
    for (const std::wstring& name : {std::wstring(), std::wstring(L"a\0b", 3), {L"layout"}, {L"sTUDIO"}, {L"../x"}})
        EXPECT_FALSE(layouts().isValidLayoutName(name)) << name;
    EXPECT_TRUE(layouts().isValidLayoutName(L"Layout.xml"));

    layouts().saveLayout(L"../x.xml", {});
    EXPECT_TRUE(logged("../x.xml"));
    EXPECT_FALSE(userFiles.exists("x.xml"));

    // A folder already holds this name, so no file can be written there, and the log has to name
    // it.
    userFiles.makeFolder("Layouts/Taken.xml");
    layouts().saveLayout(L"Taken.xml", {});
    EXPECT_TRUE(logged("Taken.xml"));
}

} // namespace Tavon::Ardenix::Testing
