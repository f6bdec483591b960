// The node of a custom palette: a panel that is made from one common template, and that the host fills with buttons.
#pragma once

#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

class CustomPalettePanelLayout final : public PanelLayout {
public:
    explicit CustomPalettePanelLayout(int customPaletteID);
    ~CustomPalettePanelLayout() override;

    int getCustomPaletteID() const { return mCustomPaletteID; }

    /// The caption that the panel will be built with.
    void setCaption(const TVXStringUTF8& caption);
    /// Lays the buttons out again whenever their size changes. Replaces an earlier source.
    void bind(DataBinding::TypedDataSource<int>* gridSize);

    void panelGone(Panel* panel) override;

private:
    Panel* createObject(IFrameworkObject* parent) override;
    void onFlowGridSizeChanged(const DataBinding::IDataSource*);

    int mCustomPaletteID;
    DataBinding::ReflectBinding<CustomPalettePanelLayout> mGridSizeBinding;
};

} // namespace Tavon::Ardenix::Framework
