#include "Platform/Views/Controls/Button.h"
#include "Tests/Support/FrameworkTest.h"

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

} // namespace
} // namespace Tavon::Ardenix::Testing
