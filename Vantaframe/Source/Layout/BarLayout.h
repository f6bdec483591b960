// The node of a bar: one UI file, usually a group box, in a palette or a dock.
//
// The host can switch a bar on and off through the source that its "external-visible" names. The property bar and the
// brush selector come as two files each, between which two further sources of the host choose.
#pragma once

#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Layout/LayoutObject.h"

namespace Tavon::Ardenix::Framework {

class BarLayout final : public LayoutObject {
public:
    BarLayout();
    ~BarLayout() override;

    IFrameworkObject* getFrameworkObject() const override;

    /// Null while the bar is in no palette.
    PaletteLayout* getPaletteLayout() const { return mpPalette; }
    void setPaletteLayout(PaletteLayout* palette) { mpPalette = palette; }

    /// The UI file, within the host's "Framework" folder.
    const std::string& getPath() const { return mPath; }
    void setPath(const std::string& path) { mPath = path; }

    void setAttributes(const AttributeMap& attributes) override;
    void setDefaultPaletteAttributes(PaletteLayout* palette) override;

    /// Loads the file into the palette's window, unless that is done. hideIfClosed() completes the bar.
    void constructBar(PaletteLayout* palette);
    void hideIfClosed();
    /// Builds the bar, and first its palette, unless they exist.
    void ensureValid();

    void setVisibility(ObjectVisibility visibility) override;
    void showBar();

    bool isExternallyHidden() const;
    /// Gives the host's switch the value that the layout remembers.
    void fixExternalVisible();

    bool isPropertyBarWithLabels() const;
    bool isPropertyBarWithoutLabels() const;
    bool isPropertyBar() const { return isPropertyBarWithLabels() || isPropertyBarWithoutLabels(); }
    bool isTallBrushSelector() const;
    bool isShortBrushSelector() const;
    bool isBrushSelector() const { return isTallBrushSelector() || isShortBrushSelector(); }

    /// What the host's two sources say; a missing one reads false.
    static bool prefersPropertyBarWithLabels();
    static bool prefersTallBrushSelector();
    /// Tells those sources which of the two files this bar is, and takes the file that they ask for.
    void saveSettingsFromBarToPreferences();
    void applySettingsFromPreferencesToBar();

private:
    DataBinding::TypedDataSource<bool>* externalVisible() const;
    void onExternalVisibilityChanged(const DataBinding::IDataSource*);
    void onFrameworkObjectVisibilityChanged(const DataBinding::IDataSource*);
    /// Moves the bar into a palette of its own when its dock shows only one.
    void lastBarUndockPalette();

    BuiltObject<Object> mpObject;
    std::string mPath;
    PaletteLayout* mpPalette = nullptr;
    DataBinding::ReflectBinding<BarLayout> mObjectVisibilityBinding;
    DataBinding::ReflectBinding<BarLayout> mExternalVisibilityBinding;
};

} // namespace Tavon::Ardenix::Framework
