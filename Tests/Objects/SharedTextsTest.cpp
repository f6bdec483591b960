#include "DataBinding/Client/HeldValue.h"
#include "Platform/Foundation/SharedText.h"
#include "Platform/Views/Controls/Button.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantakit/Public/StringUtility.h"

#include <malloc.h>

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace Tavon::Ardenix::Testing {
namespace {

/// One long text that a theme or a source gives to many controls is held once by all of them: in their attributes,
/// their titles and their views. A user's theme of one value of a megabyte would otherwise cost a few megabytes for
/// each control of its kind.
class SharedTextsTest : public FrameworkTest {
protected:
    static constexpr int kButtons = 40;
    static constexpr std::size_t kLength = 100'000;

    static double heapBytes() { return static_cast<double>(mallinfo2().uordblks); }

    /// Shows the buttons, each given `attributes`, and returns what the heap grew by.
    double showButtons(const std::string& attributes)
    {
        std::string markup = R"(<container flow="top-to-bottom" width="300">)";
        for (int button = 0; button < kButtons; ++button)
            markup += "<button id=\"b" + std::to_string(button) + "\" height=\"20\" " + attributes + "/>";
        const double before = heapBytes();
        mUI = &show(markup + "</container>");
        return heapBytes() - before;
    }

    Platform::Button& button(int index) const { return mUI->view<Platform::Button>("b" + std::to_string(index)); }

    /// How many buffers hold the texts of the buttons' views that `text` gives.
    template <class Text>
    std::size_t buffers(Text&& text) const
    {
        std::set<const char16_t*> held;
        for (int index = 0; index < kButtons; ++index)
            held.insert(text(button(index)).units().data());
        return held.size();
    }

private:
    LoadedUI* mUI = nullptr;
};

TEST_F(SharedTextsTest, AThemesLongValueIsHeldOnceByEveryControlOfItsType)
{
    const std::string tip(kLength, 't');
    const std::string caption(kLength, 'c');
    // A name of a responder that the host does not have is kept as the button's command.
    userFiles.write("UI/Themes/Long.xml",
        R"(<ui-theme name="default"><control type="button" tool-tip=")" + tip + R"(" caption=")" + caption
            + R"(" onClick=")" + std::string(kLength, 'o') + R"("/></ui-theme>)");
    factory().reinitialize();

    // The controls' copies of 4 bytes a character alone would be 32 MB.
    const double grown = showButtons("");
    EXPECT_LT(grown, 8.0 * kLength * 4) << "bytes";
    EXPECT_EQ(buffers([](const Platform::Button& view) -> auto& { return view.toolTip(); }), 1u);
    EXPECT_EQ(buffers([](const Platform::Button& view) -> auto& { return view.title(); }), 1u);
    EXPECT_TRUE(button(kButtons - 1).toolTip().utf8() == tip);
    EXPECT_TRUE(button(0).title().utf8() == caption);
}

TEST_F(SharedTextsTest, ASourcesLongTextIsHeldOnceByEveryControlThatShowsItAndChangesForAll)
{
    auto& name = host.addSource("name", std::wstring(kLength, L'n'));
    const double grown = showButtons(R"(caption="data-source:name" tool-tip="data-source:name")");
    EXPECT_LT(grown, 8.0 * kLength * 4) << "bytes";
    EXPECT_EQ(buffers([](const Platform::Button& view) -> auto& { return view.title(); }), 1u);
    EXPECT_EQ(buffers([](const Platform::Button& view) -> auto& { return view.toolTip(); }), 1u);

    const std::wstring longer = std::wstring(kLength, L'n') + L"!";
    name.setValue(longer, nullptr);
    EXPECT_TRUE(button(0).title().wide() == longer);
    EXPECT_TRUE(button(kButtons - 1).toolTip().wide() == longer);
    EXPECT_EQ(buffers([](const Platform::Button& view) -> auto& { return view.title(); }), 1u);
}

TEST_F(SharedTextsTest, AChangeToOneHolderOfASharedTextLeavesTheOthersAsTheyWere)
{
    const Platform::String text(std::u16string(kLength, u'x'));
    Platform::String copy = text;
    const Platform::String same(std::u16string(kLength, u'x'));
    EXPECT_EQ(std::as_const(copy).units().data(), text.units().data());
    EXPECT_EQ(same.units().data(), text.units().data());

    copy.units()[0] = u'y';
    copy += Platform::String("!");
    EXPECT_TRUE(text.units() == std::u16string(kLength, u'x'));
    EXPECT_TRUE(same == text);
    EXPECT_EQ(copy.length(), kLength + 1);
    EXPECT_FALSE(copy == text);

    auto& source = host.addSource("shared", std::wstring(kLength, L'w'));
    auto& other = host.addSource("other", std::wstring(kLength, L'w'));
    source.getValueDirect()[0] = L'v';
    EXPECT_TRUE(other.getValue() == std::wstring(kLength, L'w'));
}

// A long text given to many holders is converted once, for all of them: what was converted never outlives a change.
TEST_F(SharedTextsTest, AHeldTextIsConvertedOnceAndAChangeIsNeverMissed)
{
    using Held = DataBinding::HeldValue<std::wstring>;
    const std::wstring text(kLength, L'x');
    Held one(text);
    Held two(text);
    const Platform::String shown(one.get());
    const Platform::String again(two.get());
    EXPECT_EQ(again.units().data(), shown.units().data());

    // A change of the units of what was shown, by their only holder, leaves the text's conversion as it was.
    const Held three(std::wstring(kLength, L'z'));
    Platform::String edited(three.get());
    edited.units()[0] = u'e';
    EXPECT_TRUE(Platform::String(three.get()).wide() == std::wstring(kLength, L'z'));

    // A holder that changes a shared text gets its own; one that holds it alone changes it in place.
    one.edit()[0] = L'o';
    EXPECT_TRUE(Platform::String(one.get()).wide() == L'o' + text.substr(1));
    EXPECT_TRUE(Platform::String(two.get()).wide() == text);
    two.edit()[1] = L't';
    EXPECT_TRUE(Platform::String(two.get()).wide() == L"xt" + text.substr(2));
    EXPECT_TRUE(shown.wide() == text);

    // The wide form of a long UTF-8 value is made once while it is held, and only for that value.
    const std::string utf8 = "\u00E9" + std::string(kLength, 'u');
    const auto first = Platform::sharedWideOf(utf8, utf8_to_w);
    EXPECT_EQ(Platform::sharedWideOf(utf8, utf8_to_w), first);
    EXPECT_TRUE(*first == L"\u00E9" + std::wstring(kLength, L'u'));
    const auto other = Platform::sharedWideOf("\u00E8" + std::string(kLength, 'u'), utf8_to_w);
    EXPECT_NE(other, first);
    EXPECT_TRUE(*other == L"\u00E8" + std::wstring(kLength, L'u'));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
