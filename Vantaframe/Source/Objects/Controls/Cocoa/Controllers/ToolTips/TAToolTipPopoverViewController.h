// The content of an extended tool-tip's popover: its picture above its wrapped text. The popover owns it.
#pragma once

#include "Platform/Views/ViewController.h"

namespace Tavon::Ardenix::Platform {
class ImageView;
class TextField;
} // namespace Tavon::Ardenix::Platform

namespace Tavon::Ardenix {

class TAToolTipPopoverViewController final : public Platform::ViewController {
public:
    /// Takes "...{path of a picture}{text}". A picture that cannot be read leaves the text alone.
    explicit TAToolTipPopoverViewController(const Platform::String& extendedText);

    /// The text between the first "{" and the first "}", and between the last ones. Empty unless they come in order.
    static Platform::String stringInsideBracketsFromString(const Platform::String& text);
    static Platform::String stringInsideLastBracketsFromString(const Platform::String& text);

    Platform::ImageView& imageView() const { return *mImageView; }
    Platform::TextField& textField() const { return *mTextField; }

private:
    void loadView() override;

    std::shared_ptr<Platform::ImageView> mImageView;
    std::shared_ptr<Platform::TextField> mTextField;
};

} // namespace Tavon::Ardenix
