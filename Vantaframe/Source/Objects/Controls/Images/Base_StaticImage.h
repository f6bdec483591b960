// A picture that is only looked at. It comes from a file, from a source that holds a path or a picture, or from code.
// The control can publish its rectangle in the source that "rect-src" names.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageControl.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <memory>

namespace Tavon::Ardenix::Framework {

class StaticImage : public ImageControl {
public:
    explicit StaticImage(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    using ImageControl::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override;
    using ImageControl::notify;
    void notify(const std::string& message, AttributeMap& arguments) override;

    /// A file that cannot be read frees the picture, but the view goes on showing it.
    virtual void setImagePath(const std::wstring& path);
    /// Shows a copy. Null, or a picture without pixels, clears the view.
    virtual void setImage(Utility::ImageBuffer* picture);
    /// Frees the picture without telling the view.
    virtual void cleanupImage() { mImage.reset(); }
    /// Has the view show getImage().
    virtual void imageUpdated() = 0;
    virtual void resolutionChanged(const DataBinding::IDataSource*) {}
    /// Publishes the rectangle. This may delete the control.
    virtual void postMoveAndSize(int x, int y, int width, int height);
    virtual Utility::ImageBuffer* getImage() const { return mImage.get(); }

protected:
    bool hasRectSource() const { return !mRectSourceName.empty(); }

    DataBinding::Attribute<int, StaticImage> mResolution{"resolution", 0, this, this, &StaticImage::resolutionChanged};
    DataBinding::Attribute<bool> mBordered{"bordered", false, this};
    DataBinding::Attribute<bool> mInvertColors{
        "invert-colors", getApplicationDeafultsValue(Utility::Trait::StaticImageInvertColors, "false") == "true", this};

private:
    void publishRect(const Utility::Rect& rect) const;

    std::wstring mImagePath;
    std::unique_ptr<Utility::ImageBuffer> mImage;
    /// The source is looked up for each write, because the host may remove it.
    std::string mRectSourceName;
};

} // namespace Tavon::Ardenix::Framework
