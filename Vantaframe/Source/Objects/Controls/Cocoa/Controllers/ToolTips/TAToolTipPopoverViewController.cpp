/*
 * Splits the tool-tip's text into a picture's path and a caption, then lays them out in a view
 * just large enough for both. The constructor fills the image view and the text field first and
 * loads the view last, because the layout is measured from their contents. A path that is refused
 * costs only the picture: the refusal is reported and the text still appears.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/ToolTips/TAToolTipPopoverViewController.h"

#include "Platform/Views/Controls/ImageView.h"
#include "Platform/Views/Controls/TextField.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantakit/Source/ImageFiles.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr double kMargin = 8;
/// The text wraps at this width, or at the picture's if that is greater.
constexpr double kTextWidth = 240;
constexpr double kTextPadding = 2 * TextFieldCell::kTextPadding;

String between(const String& text, std::size_t opening, std::size_t closing)
{
    // npos is the largest index, so a missing opening bracket fails the second test. In "a{bc}d"
    // the brackets are at 1 and 4, which gives the 2 characters from index 2.
    if (closing == String::npos || opening >= closing)
        return {};
    return text.substring(opening + 1, closing - opening - 1);
}

/// A tool-tip's text names its picture by a full path, which must lie where a UI may name files.
Image pictureAt(const std::string& path)
{
    // The placeholder of the host's pictures gives a full path; any other is no picture's.
    if (!path.starts_with('/'))
        return {};
    // An empty refusal means that the place is allowed. The check comes before the file is read.
    if (const std::string refusal = Framework::refusalOfPlace(path); !refusal.empty()) {
        Framework::tellAboutNamedFile("the tool-tip's picture \"" + path + "\" is not shown: " + refusal + ".");
        return {};
    }
    return Utility::loadImageFile(path);
}

} // namespace

TAToolTipPopoverViewController::TAToolTipPopoverViewController(const String& extendedText)
    : mImageView(std::make_shared<ImageView>())
    , mTextField(TextField::label({}))
{
    mImageView->setImage(pictureAt(stringInsideBracketsFromString(extendedText).utf8()));
    // The search for the text starts after the first "}", so the path's brackets are not found
    // again. Without a second pair the text is empty.
    if (const auto endOfPath = extendedText.find("}"); endOfPath != String::npos)
        mTextField->setStringValue(stringInsideBracketsFromString(extendedText.substring(endOfPath + 1)));
    // Loads the view now, when the picture and the text are both in place for loadView() to
    // measure.
    view();
}

String TAToolTipPopoverViewController::stringInsideBracketsFromString(const String& text)
{
    return between(text, text.units().find(u'{'), text.units().find(u'}'));
}

// Pairs the last of each bracket without regard to nesting: "{a}{b}" gives "b", but "{a{b}c}"
// gives "b}c".
String TAToolTipPopoverViewController::stringInsideLastBracketsFromString(const String& text)
{
    return between(text, text.units().rfind(u'{'), text.units().rfind(u'}'));
}

void TAToolTipPopoverViewController::loadView()
{
    mTextField->setFont(Font::systemFontOfSize(Font::kSmallSystemFontSize));
    mTextField->cell().setWraps(true);

    const Size picture = mImageView->image().size();
    // The cell's padding is taken off the width for wrapping and added back below. A picture 300
    // wide thus gives a column of 300 and, with both margins, a content view of 316.
    const Size text = boundingSize(
        mTextField->stringValue(), std::max(picture.width, kTextWidth) - kTextPadding, {.font = mTextField->font()});
    const double width = std::ceil(std::max(picture.width, text.width + kTextPadding));
    const double gap = mImageView->image() ? kMargin : 0;

    mTextField->setFrame({kMargin, kMargin, width, std::ceil(text.height)});
    // The vertical axis points up, so the picture starts where the text ends.
    mImageView->setFrame({kMargin, mTextField->frame().maxY() + gap, width, picture.height});

    const auto content = std::make_shared<View>(Rect{0, 0, width + 2 * kMargin, mImageView->frame().maxY() + kMargin});
    content->addSubview(mImageView);
    content->addSubview(mTextField);
    setView(content);
}

} // namespace Tavon::Ardenix
