// The two ways in which a host names the window that shows the application's main menu. The bar follows the menu,
// also when another takes its place. Key equivalents work in the layer's windows whether or not a bar is shown.
#pragma once

#include "Platform/Views/View.h"

class QWidget;

namespace Tavon::Ardenix::Platform {

/// For a main window of this layer: a view that the host puts along its top.
class MenuBar : public View {
public:
    explicit MenuBar(const Rect& frame = {});
    ~MenuBar() override;

    /// The height that the frame should have.
    static double preferredHeight();

protected:
    void viewDidMoveToWindow() override;
    void viewDidHide() override { placeWidget(); }
    void viewDidUnhide() override { placeWidget(); }
    void viewWillDraw() override { placeWidget(); }

private:
    struct Native;

    void placeWidget();

    std::unique_ptr<Native> mNative;
};

/// For a main window that is the host's own widget, a QMainWindow or one with a layout. Keys that none of its widgets
/// takes are offered to the menu. Both last as long as the handle.
Handle showMainMenuIn(QWidget& mainWindow);

} // namespace Tavon::Ardenix::Platform
