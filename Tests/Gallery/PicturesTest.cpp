// What the gallery shows of a picture is the picture drawn at the screen's pixels, within the place of the view that
// shows it: at one pixel a point, and once more at two (Gallery.PicturesAtDoubleResolution).
#include "Tests/Support/Pictures.h"
#include "Examples/Gallery/DarkColors.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Images/TAImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATemporalPaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_PresetControl.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Rect;

std::string describe(const Rect& rect)
{
    std::ostringstream text;
    text << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
    return text.str();
}

/// A picture that a view draws, and where in the view.
struct Shown {
    std::string what;
    const Platform::View* view;
    Rect rect;
    Platform::Image picture;
    /// What of the view it must keep within.
    Rect place;
    /// What the view draws over it, as a flyout's button its disclosure triangle.
    Rect over = {};
};

/// How many of the view's pixels in the rectangle differ from the picture as drawn there at the window's pixels a
/// point: a picture drawn by way of fewer pixels, or elsewhere, differs in most of them.
int pixelsUnlikeThePicture(User& user, const Shown& shown)
{
    const double scale = shown.view->window()->backingScaleFactor();
    const Platform::Image drawn = Platform::Image::draw(
        shown.rect.size,
        [&] {
            shown.picture.drawInRect({{}, shown.rect.size});
        },
        scale);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(drawn.pixelsWide() * drawn.pixelsHigh()));
    drawn.copyPixels(pixels.data(), Platform::PixelFormat::BGRA);
    int unlike = 0;
    for (int row = 0; row < drawn.pixelsHigh(); ++row) {
        for (int column = 0; column < drawn.pixelsWide(); ++column) {
            const double down = (row + 0.5) / scale;
            const Platform::Point point(shown.rect.minX() + (column + 0.5) / scale,
                shown.view->isFlipped() ? shown.rect.minY() + down : shown.rect.maxY() - down);
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(row * drawn.pixelsWide() + column)];
            const auto channel = [pixel](int shift) { return ((pixel >> shift) & 0xFF) / 255.0; };
            const auto alpha = channel(24);
            if (alpha < 0.99 || shown.over.contains(point))
                continue; // What shows through a part of the picture, or over it, is not the picture's.
            const auto expected = Platform::Color::fromRGB(channel(16), channel(8), channel(0), alpha);
            unlike += isNear(user.pixel(Spot(*shown.view, point)), expected, 8.0 / 255) ? 0 : 1;
        }
    }
    return unlike;
}

void collectImageButtons(const Platform::View& view, std::vector<Shown>& shown)
{
    if (view.isHiddenOrHasHiddenAncestor())
        return;
    if (const auto* button = dynamic_cast<const TAImageButton*>(&view); button && button->frameworkObject()) {
        const Utility::ImageBuffer* picture = button->frameworkObject()->currentPicture();
        // The triangle lies in the bottom right corner of the picture's width, measured from the view's left.
        const double width = button->pictureRect().width();
        const Rect triangle = button->frameworkObject()->showDisclosureTriangle() ? Rect(width - 7, 0, 8, 7) : Rect();
        if (picture && picture->getWidth() > 0)
            shown.push_back({"the image button " + button->frameworkObject()->getID(), button, button->pictureRect(),
                picture->createCGImage(), button->bounds(), triangle});
    }
    for (const auto& subview : view.subviews())
        collectImageButtons(*subview, shown);
}

/// How bright the brightest pixel of its picture is on the screen, from 0 to 1.
double brightestOfThePicture(User& user, const TAImageButton& button)
{
    const Rect rect = button.pictureRect();
    double brightest = 0;
    for (double x = rect.minX() + 0.5; x < rect.maxX(); x += 1) {
        for (double y = rect.minY() + 0.5; y < rect.maxY(); y += 1) {
            const Platform::Color color = user.pixel(Spot(button, Platform::Point(x, y)));
            brightest = std::max({brightest, color.red(), color.green(), color.blue()});
        }
    }
    return brightest;
}

} // namespace

// Every image button of every shown palette, the context buttons of the tab groups among them, and the quick palette's
// menu icon, in each stock layout, each drawn from a picture with a pixel for each of the screen's.
TEST_F(GalleryTest, EveryPictureIsDrawnAtTheScreensPixelsWithinItsPlace)
{
    User user;
    auto& layouts = *Framework::LayoutManager::instance();
    // The quick palette comes up around the pointer, here clear of the palettes of both layouts.
    user.hover(Spot(Platform::Point(1000, 560)));
    for (const auto& [name, title] : layouts.getStockLayoutList()) {
        const auto list = layouts.getStockLayoutList();
        layouts.loadDefaultLayout(std::distance(list.begin(), list.find(name)));
        if (!gallery.host().isCommandChecked("Palettes|Quick", {}))
            gallery.host().executeCommand("Palettes|Quick", {});
        user.settle();
        std::vector<Shown> shown;
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            if (!window->isVisible() || !window->contentView())
                continue;
            collectImageButtons(*window->contentView(), shown);
            if (const auto* quick = dynamic_cast<const TATemporalPaletteView*>(window->contentView().get()))
                shown.push_back({"the quick palette's menu icon", quick, quick->menuIconRect(), quick->menuIcon(),
                    quick->bounds()});
        }
        ASSERT_GE(shown.size(), 8U);
        for (const Shown& each : shown) {
            SCOPED_TRACE(each.what + " at " + describe(each.rect) + " of the view at "
                + describe(each.view->window()->convertRectToScreen(
                    each.view->convertRectToView(each.view->bounds(), nullptr))));
            EXPECT_TRUE(each.place.contains(each.rect)) << "outside " << describe(each.place);
            // A picture of fewer pixels than the screen has there is drawn soft, however exactly it is placed.
            const double scale = each.view->window()->backingScaleFactor();
            EXPECT_GE(each.picture.pixelsWide(), std::floor(each.rect.width() * scale)) << "pixels wide";
            EXPECT_GE(each.picture.pixelsHigh(), std::floor(each.rect.height() * scale)) << "pixels high";
            EXPECT_EQ(pixelsUnlikeThePicture(user, each), 0);
        }
    }
}

// A preset that cannot be deleted greys the delete button, beside an add button that stays lit: the pictures of both
// are shapes that the buttons colour by their state, as the tools' are, and at the screen's pixels.
TEST_F(GalleryTest, TheDeleteButtonOfAPresetThatCannotBeDeletedIsGreyedBesideTheAddButton)
{
    // As the gallery's program shows its dialogs.
    const QPalette former = QApplication::palette();
    QApplication::setPalette(Example::darkColors());
    const Platform::Handle restore([&] { QApplication::setPalette(former); });
    User user;
    const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(L"Sharpen", false)};
    ASSERT_TRUE(dialog);
    dialog->doNonModal(nullptr, nullptr);
    user.settle();
    ASSERT_TRUE(firstOfKindUnder<Framework::PresetControl>(*dialog));
    // The control puts its buttons beside itself, in the container that it makes.
    const auto buttons = objectsOfKindUnder<Framework::ImageButton>(*dialog);
    ASSERT_EQ(buttons.size(), 2u);
    const auto viewOf = [](Framework::ImageButton* button) -> const TAImageButton& {
        return dynamic_cast<const TAImageButton&>(*dynamic_cast<Framework::Cocoa::ICocoaObject&>(*button).view());
    };
    const TAImageButton& add = viewOf(buttons.front());
    const TAImageButton& remove = viewOf(buttons.back());
    // The stock preset chosen at the start is protected.
    ASSERT_TRUE(buttons.front()->asObject()->isEnabled());
    ASSERT_FALSE(buttons.back()->asObject()->isEnabled());

    const double lit = brightestOfThePicture(user, add);
    const double greyed = brightestOfThePicture(user, remove);
    // The corner of the picture, which its shape leaves bare.
    const Platform::Color bare = user.pixel(Spot(remove, remove.pictureRect().origin + Platform::Point(0.5, 0.5)));
    const double background = std::max({bare.red(), bare.green(), bare.blue()});
    EXPECT_GT(lit, 0.7);
    EXPECT_LT(greyed, lit * 0.75);
    EXPECT_GT(greyed, background + 0.1) << "a greyed button is still seen";
    for (const TAImageButton* button : {&add, &remove}) {
        const Utility::ImageBuffer* picture = button->frameworkObject()->currentPicture();
        ASSERT_TRUE(picture);
        const Shown shown{"a preset button", button, button->pictureRect(), picture->createCGImage(), button->bounds()};
        EXPECT_GE(shown.picture.pixelsWide(), std::floor(shown.rect.width() * button->window()->backingScaleFactor()));
        EXPECT_EQ(pixelsUnlikeThePicture(user, shown), 0);
    }
    dialog->hide();
}

// The sign of an alert, a question or a piece of information, has the pixels of the screen it is on.
TEST_F(GalleryTest, TheSignOfAnAlertIsDrawnWithThePixelsOfItsScreen)
{
    User user;
    user.meanwhile([&] {
        auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(alert);
        const auto* sign = alert->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        ASSERT_TRUE(sign && !sign->pixmap().isNull());
        const QPixmap pixmap = sign->pixmap();
        EXPECT_EQ(pixmap.devicePixelRatio(), alert->devicePixelRatioF());
        EXPECT_GE(pixmap.width(), pixmap.deviceIndependentSize().width() * alert->devicePixelRatioF());
        EXPECT_GE(pixmap.deviceIndependentSize().width(), 32);
        answerAlert("Cancel");
    });
    gallery.host().executeCommand("Effects|MessageBox", "");
}

} // namespace Tavon::Ardenix::Testing
