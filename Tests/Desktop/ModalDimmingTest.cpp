// While a modal window of the gallery runs, what it keeps from the user looks disabled on the screen itself, its
// background as much as its titles and controls: the menu
// bar, which Qt draws, the bars of the top dock, a docked panel and a floating palette; and each is seen whole again
// once the window has gone. Under a window manager and under none.

#include "DataBinding/Client/TypedDataSource.h"
#include "Examples/Gallery/DarkColors.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/ViewTree.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutObject.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_PresetControl.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Rect;

/// How bright, from 0 to 1, what the server shows in an area is.
struct Look {
    /// The brightest pixel, of a title or a control.
    double brightest = 0;
    /// The middle one, of what most of the area shows: its background.
    double typical = 0;

    bool operator==(const Look&) const = default;
    bool isDimmedFrom(const Look& shown) const
    {
        return brightest < shown.brightest * 0.75 && typical < shown.typical * 0.8;
    }
    bool isCloseTo(const Look& shown) const
    {
        return std::abs(brightest - shown.brightest) < 0.02 && std::abs(typical - shown.typical) < 0.02;
    }
    std::string describe() const { return std::to_string(brightest) + " over " + std::to_string(typical); }
};

Look lookOnServer(const Rect& area)
{
    const QRect place = Platform::toQtScreen(area);
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    std::vector<int> brightness;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            brightness.push_back(std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}));
        }
    }
    if (brightness.empty())
        return {};
    std::ranges::sort(brightness);
    return {brightness.back() / 255.0, brightness[brightness.size() / 2] / 255.0};
}

double brightestOnServer(const Rect& area)
{
    return lookOnServer(area).brightest;
}

Rect areaOf(const std::string& tag)
{
    auto* node = Framework::LayoutManager::instance()->getLayoutObjectByGuid(tag);
    const auto* shown = node ? dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getFrameworkObject()) : nullptr;
    return shown && shown->containerView() ? onScreen(*shown->containerView()) : Rect();
}

} // namespace

class ModalDimmingTest : public DesktopTest {
protected:
    explicit ModalDimmingTest(WindowManager windowManager = WindowManager::Openbox)
        : DesktopTest(windowManager)
    {
    }

    void expectWhatAModalWindowKeepsToLookDisabled();
};

class BareModalDimmingTest : public ModalDimmingTest {
protected:
    BareModalDimmingTest()
        : ModalDimmingTest(WindowManager::None)
    {
    }
};

void ModalDimmingTest::expectWhatAModalWindowKeepsToLookDisabled()
{
    // The user's own layout, which leaves out the web page: the web engine has no place in these tests.
    TemporaryFolder userFiles;
    userFiles.write("Layouts/Layout.xml", R"(<ardenix-ui><layout version="13.0.0.0">
        <dock dock-position="top">
            <bar tag="workspace-bar" path="Bars/Workspace.xml" orientation="horizontal"/>
            <bar tag="options-bar" path="Bars/Options.xml" orientation="horizontal"/>
        </dock>
        <dock dock-position="right">
            <tab-group><panel tag="buttons-panel" path="Panels/Buttons.xml"/></tab-group>
        </dock>
        <palette bounds="x: 140; y: 140; width: 260; height: 200;">
            <tab-group><panel tag="canvas-panel" path="Panels/Canvas.xml"/></tab-group></palette>
        </layout></ardenix-ui>)");
    // As the gallery's program does, whose colours the disabled look of Qt's controls then takes.
    const QPalette former = QApplication::palette();
    QApplication::setPalette(Example::darkColors());
    const Platform::Handle restore([&] { QApplication::setPalette(former); });
    Example::Gallery gallery(userFiles.path());
    show(gallery.mainWindow());
    const Platform::View* menuBar = nullptr;
    for (const auto& view : gallery.mainWindow().contentView()->subviews()) {
        if (dynamic_cast<const Platform::MenuBar*>(view.get()))
            menuBar = view.get();
    }
    ASSERT_TRUE(menuBar);
    std::map<std::string, Rect> areas{{"the menu bar", onScreen(*menuBar)},
        {"the workspace bar", areaOf("workspace-bar")}, {"the options bar", areaOf("options-bar")},
        {"a docked panel", areaOf("buttons-panel")}, {"a floating palette", areaOf("canvas-panel")}};
    // The pointer may rest where an earlier story left it, over a title of the menu bar, which it then lights: it is
    // taken to the main window's empty middle, away from all that is looked at, so that nothing is lit by it.
    const Rect mainFrame = gallery.mainWindow().frame();
    const Platform::Point away(mainFrame.midX(), mainFrame.midY());
    for (const auto& [what, area] : areas)
        ASSERT_FALSE(area.contains(away)) << what;
    xdotool(moveTo(away));
    std::map<std::string, Look> shown;
    for (const auto& [what, area] : areas) {
        ASSERT_FALSE(area.isEmpty()) << what;
        // Taken once the server shows the same twice running, so that a window still being mapped or placed by the
        // window manager is not taken for what it shows.
        shown[what] = {};
        int alike = 0;
        EXPECT_TRUE(eventually([&, &what = what, &area = area] {
            const Look now = lookOnServer(area);
            alike = now.brightest > 0.6 && now == shown[what] ? alike + 1 : 0;
            shown[what] = now;
            return alike >= 20;
        })) << what;
    }

    // Dimmed as a whole: the titles and controls, and the background that they lie on.
    const auto dimmed = [&] {
        return std::ranges::all_of(
            areas, [&](const auto& each) { return lookOnServer(each.second).isDimmedFrom(shown[each.first]); });
    };
    const auto seenWhole = [&] {
        return std::ranges::all_of(
            areas, [&](const auto& each) { return lookOnServer(each.second).isCloseTo(shown[each.first]); });
    };
    const auto describe = [&] {
        std::string text;
        for (const auto& [what, area] : areas)
            text += what + " " + lookOnServer(area).describe() + " of " + shown[what].describe() + "; ";
        return text;
    };
    const std::pair<const char*, std::function<void()>> modals[] = {
        {"Effects|MessageBox", [] { answerAlert("Cancel"); }},
        {"Effects|InputBox", [] { Platform::Application::shared().stopModal(0); }},
        {"Effects|Sharpen", [] { Platform::Application::shared().stopModal(0); }},
    };
    for (const auto& [command, close] : modals) {
        SCOPED_TRACE(command);
        // Looked at a turn of the modal loop at a time, which the loop draws in between, for some seconds at most.
        constexpr int kLooks = 400;
        int looks = 0;
        bool wasDimmed = false;
        std::string seen;
        const Platform::Handle look = Platform::callEvery(0.02, [&, close = close] {
            if (!Platform::Application::shared().isRunningModal() || looks > kLooks)
                return;
            wasDimmed = dimmed();
            if (wasDimmed || ++looks > kLooks) {
                seen = describe();
                looks = kLooks + 1;
                close();
            }
        });
        gallery.host().executeCommand(command, {});
        EXPECT_TRUE(wasDimmed) << seen;
        EXPECT_TRUE(eventually(seenWhole)) << describe();
    }
}

TEST_F(ModalDimmingTest, WhatAModalWindowKeepsLooksDisabledOnTheScreen)
{
    expectWhatAModalWindowKeepsToLookDisabled();
}

TEST_F(BareModalDimmingTest, WhatAModalWindowKeepsLooksDisabledOnTheScreen)
{
    expectWhatAModalWindowKeepsToLookDisabled();
}

// A dialog that opens a dialog or an alert of its own is kept from the user as the rest of the program is, and looks
// it: Sharpen fades under the preset control's Add Preset dialog, which does not, and under the alert that refuses a
// name it has already, and is seen whole again once both have gone.
TEST_F(ModalDimmingTest, ADialogUnderADialogOrAnAlertOfItsOwnLooksDisabledOnTheScreen)
{
    TemporaryFolder userFiles;
    userFiles.write("Layouts/Layout.xml", R"(<ardenix-ui><layout version="13.0.0.0">
        <dock dock-position="top">
            <bar tag="workspace-bar" path="Bars/Workspace.xml" orientation="horizontal"/>
        </dock></layout></ardenix-ui>)");
    const QPalette former = QApplication::palette();
    QApplication::setPalette(Example::darkColors());
    const Platform::Handle restore([&] { QApplication::setPalette(former); });
    Example::Gallery gallery(userFiles.path());
    show(gallery.mainWindow());
    xdotool(moveTo(Platform::Point(gallery.mainWindow().frame().midX(), gallery.mainWindow().frame().midY())));

    const std::unique_ptr<Framework::IDialog> sharpen{gallery.framework().ItemFactory()->loadDialog(L"Sharpen", false)};
    ASSERT_TRUE(sharpen);
    auto* presets = firstOfKindUnder<Framework::PresetControl>(*sharpen);
    ASSERT_TRUE(presets);
    // A name that a preset has already, which the Add Preset dialog shows and its OK refuses by an alert.
    auto* name = DataBinding::typedSource<std::wstring>(gallery.host().getDataSource("Add-Preset-Name", false));
    ASSERT_TRUE(name);
    name->setValue(L"Crisp", nullptr);

    auto& application = Platform::Application::shared();
    enum class Stage { Settling, UnderDialog, UnderAlert, Whole, Done };
    Stage stage = Stage::Settling;
    Platform::Window* dialogWindow = nullptr;
    double shown = -1;
    int looks = 0;
    bool fadedUnderDialog = false, fadedUnderAlert = false, wholeAgain = false;
    std::string seen;
    const auto area = [&] { return onScreen(*dialogWindow->contentView()); };
    const auto next = [&](Stage to) {
        stage = to;
        looks = 0;
    };
    const Platform::Handle look = Platform::callEvery(0.02, [&] {
        constexpr int kLooks = 300;
        const bool tooLong = ++looks > kLooks;
        switch (stage) {
        case Stage::Settling: {
            if (!application.modalWindow())
                return;
            if (!dialogWindow) {
                dialogWindow = application.modalWindow();
                // Out of the way of the dialog that it opens, which comes in the main window's middle.
                dialogWindow->setFrameTopLeftPoint(
                    {gallery.mainWindow().frame().minX() + 40, gallery.mainWindow().frame().minY() + 260});
            }
            const double now = brightestOnServer(area());
            const bool settled = now > 0.6 && now == shown;
            shown = now;
            if (settled || tooLong)
                next(Stage::UnderDialog);
            return;
        }
        case Stage::UnderDialog: {
            Platform::Window* addPreset = application.modalWindow();
            if (!addPreset || addPreset == dialogWindow)
                return;
            const double dialog = brightestOnServer(area());
            const double added = brightestOnServer(onScreen(*addPreset->contentView()));
            fadedUnderDialog = dialog < shown * 0.75 && added > 0.6;
            if (fadedUnderDialog || tooLong) {
                seen += "under the dialog " + std::to_string(dialog) + " of " + std::to_string(shown) + ", it "
                    + std::to_string(added) + "; ";
                next(Stage::UnderAlert);
                if (auto* ok = firstSubviewWhere<Platform::Button>(
                        *addPreset->contentView(), [](const Platform::Button& each) { return each.title() == "OK"; }))
                    ok->performClick();
                else
                    application.stopModal(0);
            }
            return;
        }
        case Stage::UnderAlert: {
            if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                return;
            const double dialog = brightestOnServer(area());
            fadedUnderAlert = dialog < shown * 0.75;
            if (fadedUnderAlert || tooLong) {
                seen += "under the alert " + std::to_string(dialog) + "; ";
                next(Stage::Whole);
                answerAlert("OK");
            }
            return;
        }
        case Stage::Whole: {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                || application.modalWindow() != dialogWindow)
                return;
            const double dialog = brightestOnServer(area());
            wholeAgain = std::abs(dialog - shown) < 0.02;
            if (wholeAgain || tooLong) {
                seen += "alone again " + std::to_string(dialog);
                next(Stage::Done);
                application.stopModal(0);
            }
            return;
        }
        case Stage::Done:
            return;
        }
    });
    const Platform::Handle add =
        when([&] { return stage == Stage::UnderDialog; }, [&] { presets->launchAddPresetDialog(); });
    sharpen->doModal();
    EXPECT_EQ(stage, Stage::Done) << seen;
    EXPECT_GT(shown, 0.6) << seen;
    EXPECT_TRUE(fadedUnderDialog) << seen;
    EXPECT_TRUE(fadedUnderAlert) << seen;
    EXPECT_TRUE(wholeAgain) << seen;
}

} // namespace Tavon::Ardenix::Testing
