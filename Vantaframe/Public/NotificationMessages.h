// The names of the messages that the item factory broadcasts to every object (see IFrameworkObject::notify).

#pragma once

#include <string>

namespace Tavon::Ardenix::Framework::Messages {

// Being inline, each name is one object in the whole program, however many files include it. It is
// a std::string built at run time, so it cannot serve as a case label or in a constant expression.
inline const std::string kApplication_FinishedLoading = "application-loaded";
inline const std::string kMainFrame_Move = "main-frame-move";
inline const std::string kMainFrame_Resize = "main-frame-resize";
inline const std::string kMainFrame_ResizeComplete = "main-frame-resize-complete";
inline const std::string kGroup_FinishedLoading = "group-loaded";
inline const std::string kDrawer_Resize = "drawer-resize";
inline const std::string kDrawer_Toggle = "drawer-toggle";
inline const std::string kDrawer_Drag = "drawer-drag";
inline const std::string kShowModalDialog = "show-modal";
inline const std::string kCloseModalDialog = "close-modal";
// The name and the text go different ways here, so a search for one does not turn up the other.
inline const std::string kMainFrame_ChangeScrollbars = "show-hide-scrollbars";
inline const std::string kPointInside = "point-inside";
inline const std::string kApplication_Refresh = "application-refresh";
inline const std::string kPalette_Visibility_Change = "palette-visibility-change";
// From here on the text puts the verb first and ends in "-state", unlike the constant's name.
inline const std::string kTextureTransformation_Activate = "activate-texture-transformation-state";
inline const std::string kTextureTransformation_Deactivate = "deactivate-texture-transformation-state";
inline const std::string kSynthesisInputTexturePreparation_Activate =
    "activate-synthesis-input-texture-preparation-state";
inline const std::string kSynthesisInputTexturePreparation_Deactivate =
    "deactivate-synthesis-input-texture-preparation-state";

} // namespace Tavon::Ardenix::Framework::Messages
