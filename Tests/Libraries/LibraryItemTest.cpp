/*
 * Tests the wrapper that displays use in place of a host's library item. A TALibraryItem is built
 * from a host item's raw pointer, which it does not own, and keeps a name and pictures that
 * outlive that item. Clicks go through the pointer to the host until the wrapper is detached, so a
 * host item may be destroyed under a live wrapper only if nothing forwards to it afterwards.
 * Copies follow the state of the wrapper they are taken from.
 */
#include "Examples/Host/LibraryContent.h"
#include "Platform/Views/Menus/Menu.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Example::BrushItem;
using Example::LibraryItem;
using LibraryItemTest = FrameworkTest;

// A square PNG of one colour, as the byte vector that host items take. Tests tell pictures apart
// by their size, so each picture of an item gets its own.
std::vector<std::uint8_t> png(int size, std::uint32_t color = 0xFF336699)
{
    const std::string bytes = solidPNG(size, size, color);
    return {bytes.begin(), bytes.end()};
}

TEST_F(LibraryItemTest, KeepsItsOwnPicturesOfTheHostItem)
{
    // The brush's three pictures measure 30 by 30, 12 by 12 and 5 by 3, so one handed out in place
    // of another fails the size checks.
    Utility::ImageBuffer preview;
    preview.makeSolidPicture(5, 3, 0x00FF0000);
    auto brush = std::make_unique<BrushItem>(L"oil", L"Oil", png(30), png(12), preview);
    auto paper = std::make_unique<LibraryItem>(L"grain", L"Grain", png(20));
    auto noPreview = std::make_unique<BrushItem>(L"ink", L"Ink", png(8), png(8), Utility::ImageBuffer());
    auto bare = std::make_unique<LibraryItem>(L"bare", L"Bare", std::vector<std::uint8_t>());

    const TALibraryItem brushWrapper(brush.get());
    const TALibraryItem paperWrapper(paper.get());
    const TALibraryItem noPreviewWrapper(noPreview.get());
    const TALibraryItem bareWrapper(bare.get());
    // Their pictures are decoded later, from bytes that must not be the host's.
    brush.reset();
    paper.reset();
    noPreview.reset();
    bare.reset();

    // These wrappers were not detached, so only names and pictures are read from here on: a click
    // would be forwarded to a destroyed item.
    EXPECT_EQ(brushWrapper.name(), "Oil");
    EXPECT_EQ(brushWrapper.image().size(), Platform::Size(30, 30));
    EXPECT_EQ(brushWrapper.secondaryImage().size(), Platform::Size(12, 12));
    EXPECT_EQ(brushWrapper.previewImage().size(), Platform::Size(5, 3));

    EXPECT_EQ(paperWrapper.image().size(), Platform::Size(20, 20));
    EXPECT_TRUE(paperWrapper.secondaryImage().isNull());
    EXPECT_TRUE(paperWrapper.previewImage().isNull());

    // An empty preview buffer gives a null preview and leaves the item's main picture as it is.
    EXPECT_FALSE(noPreviewWrapper.image().isNull());
    EXPECT_TRUE(noPreviewWrapper.previewImage().isNull());

    EXPECT_TRUE(bareWrapper.image().isNull());
    EXPECT_EQ(bareWrapper.name(), "Bare");
}

TEST_F(LibraryItemTest, ADetachedWrapperLeavesTheHostItemAlone)
{
    LibraryItem item(L"grain", L"Grain", png(16));
    item.claimsCommandClick = true;
    TALibraryItem wrapper(&item);

    EXPECT_EQ(wrapper.UUID(), "grain");
    wrapper.doubleClick();
    EXPECT_TRUE(wrapper.commandClick());
    EXPECT_EQ(item.doubleClicks, 1);
    EXPECT_EQ(item.commandClicks, 1);

    // Detaching cuts the way to the host: both counters stay at 1, the command click is no longer
    // claimed and the UUID is empty, while name and picture remain.
    wrapper.detachFromLibrary();
    wrapper.doubleClick();
    EXPECT_FALSE(wrapper.commandClick());
    EXPECT_EQ(wrapper.UUID(), "");
    EXPECT_EQ(item.doubleClicks, 1);
    EXPECT_EQ(item.commandClicks, 1);
    EXPECT_EQ(wrapper.name(), "Grain");
    EXPECT_FALSE(wrapper.image().isNull());

    // A wrapper around null answers as a detached one does.
    const TALibraryItem none(nullptr);
    EXPECT_EQ(none.UUID(), "");
    EXPECT_FALSE(TALibraryItem(nullptr).commandClick());
}

TEST_F(LibraryItemTest, ACopyStartsWithoutColoursOrMenuAndADetachedOneStaysDetached)
{
    auto item = std::make_unique<LibraryItem>(L"grain", L"Grain", png(16));
    TALibraryItem wrapper(item.get());
    // Colours, menu and drop mark are all set first, or a copy that wrongly took them over would
    // look the same as one that starts afresh.
    TALibraryItemColors colors;
    colors.borderStartColor = Platform::Color::redColor();
    colors.textColor = Platform::Color::blueColor();
    wrapper.setColors(colors);
    wrapper.setCntxtMenu(std::make_shared<Platform::Menu>());
    wrapper.setValidDropTarget(true);

    const auto copy = wrapper.copy();
    EXPECT_EQ(copy->libraryItem(), item.get());
    EXPECT_EQ(copy->UUID(), "grain");
    EXPECT_EQ(copy->colors().borderStartColor, Platform::Color());
    EXPECT_EQ(copy->colors().textColor, Platform::Color());
    EXPECT_EQ(copy->cntxtMenu(), nullptr);
    EXPECT_FALSE(copy->validDropTarget());

    // The host's item is gone once its wrapper is detached; copying must not read it.
    wrapper.detachFromLibrary();
    item.reset();
    // A copy made now has only the wrapper to draw on, and its double click must not reach the
    // destroyed item either.
    const auto detachedCopy = wrapper.copy();
    EXPECT_TRUE(detachedCopy->isDetached());
    EXPECT_EQ(detachedCopy->UUID(), "");
    EXPECT_EQ(detachedCopy->name(), "Grain");
    EXPECT_EQ(detachedCopy->image().size(), Platform::Size(16, 16));
    detachedCopy->doubleClick();
    EXPECT_FALSE(detachedCopy->commandClick());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
