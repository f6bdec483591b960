#include "Platform/Views/Application.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/AnimationController.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PanelDragging.h"
#include "Vantaframe/Source/Objects/Dialogs/Base_ProgressDialog.h"
#include "Vantaframe/Source/Objects/Dialogs/MessageBox.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/SCKManager.h"
#include "Vantaframe/Source/Objects/Utility/Cursor.h"
#include "Vantaframe/Source/SystemAccess.h"

#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

class VantaframeImpl final : public IVantaframe {
public:
    ~VantaframeImpl() override
    {
        ItemFactory::finalize_ItemFactory();
        MenuFactory::finalize();
        destroy_TAPanelDragManager();
    }

    IItemFactory* ItemFactory() override { return ItemFactory::instance(); }
    IAnimation* Animation() override { return AnimationController::instance(); }
    ICursor* Cursor() override { return Cursor::instance(); }
    ISystemAccess* SystemAccess() override { return SystemAccess::instance(); }
    ILayoutManager* LayoutManager() override { return LayoutManager::instance(); }
    IProgressBar* ProgressBar() override { return ProgressDialog::instance(); }
    ISCKManager* SCKManager() override { return CSCKManager::Instance(); }

    IMessageBox* MessageBox() override
    {
        static Framework::MessageBox sMessageBox;
        return &sMessageBox;
    }
};

// Not a smart pointer: a host that exits without ending the framework has no services left to tear the UI down with.
VantaframeImpl* gpVantaframe = nullptr;

} // namespace

} // namespace Tavon::Ardenix::Framework

using namespace Tavon::Ardenix;

Framework::IVantaframe* CreateUserExperience(IAppServices* services)
{
    gpAppServices = services;
    if (!Framework::gpVantaframe)
        Framework::gpVantaframe = new Framework::VantaframeImpl;
    return Framework::gpVantaframe;
}

void EndUserExperience()
{
    Framework::ControlThemeSet::finalize();
    delete std::exchange(Framework::gpVantaframe, nullptr);
    // Left to the end of the process, what the framework made of the toolkit for a host without its own may take the
    // process down with it.
    Platform::Application::endToolkitIfUnused();
}
