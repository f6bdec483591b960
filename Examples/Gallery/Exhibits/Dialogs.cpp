#include "Examples/Gallery/Exhibit.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/IMessageBox.h"
#include "Vantaframe/Public/IProgressBar.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"

#include <filesystem>
#include <thread>

namespace Tavon::Ardenix::Example {

namespace {

constexpr unsigned short kSaveDontSaveCancel = 9;

/// The user's presets are added to a copy of the stock file.
void installStockPresets(Host& host)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::copy(host.uiPath("Presets"), w_to_utf8(host.presetsFolder()),
        fs::copy_options::recursive | fs::copy_options::skip_existing, ignored);
}

/// Blocks the main thread, as a real effect would.
void dryThePaint(Gallery& gallery)
{
    constexpr int kSteps = 50;
    auto* progress = gallery.framework().ProgressBar();
    if (!progress)
        return;

    progress->BeginProgress(gallery.host().stringTable()->getString("Effects|Drying"), {});
    for (int step = 1; step <= kSteps; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        progress->UpdateProgress(static_cast<float>(step) / kSteps);
    }
    progress->EndProgress();
}

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    auto& framework = gallery.framework();
    installStockPresets(host);
    host.addSource("sharpen-amount", 20.0f, true);
    host.addSource("sharpen-edges-only", true, true);

    host.addCommand("Effects|Sharpen", [&] {
        if (const std::unique_ptr<Framework::IDialog> dialog{framework.ItemFactory()->loadDialog(L"Sharpen", false)})
            dialog->doModal();
    });
    host.addCommand("Effects|MessageBox", [&] { framework.MessageBox()->Show("SaveChanges", kSaveDontSaveCancel); });
    host.addCommand("Effects|InputBox",
        [&] { framework.MessageBox()->ShowInputBox("Effects|InputMessage", "Effects|InputTitle", L""); });
    host.addCommand("Effects|Progress", [&] { dryThePaint(gallery); });
}

const Exhibit sExhibit{"Dialogs", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
