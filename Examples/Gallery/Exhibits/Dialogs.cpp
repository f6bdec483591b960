#include "Examples/Gallery/Exhibit.h"
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/IMessageBox.h"
#include "Vantaframe/Public/IProgressBar.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <filesystem>
#include <thread>

namespace Tavon::Ardenix::Example {

namespace {

constexpr unsigned short kOK = 1;
constexpr unsigned short kSaveDontSaveCancel = 9;

/// The user's presets are added to a copy of the stock file, which is put in the presets folder when it is not there.
/// It is saved as every file of the user's folder is, so that it goes through no link; what keeps it out is told, but
/// for a presets folder that is no folder, which the reading of the presets tells.
void installStockPresets(Host& host)
{
    namespace fs = std::filesystem;
    const std::string folder = w_to_utf8(host.presetsFolder());
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(host.uiPath("Presets"), error)) {
        const std::string target = folder + '/' + entry.path().filename().string();
        // Whoever keeps saves out of the folder has told why.
        if (!entry.is_regular_file(error) || host.fileExists(TVXStringUTF8(target))
            || !Platform::savesRefusal(target).empty())
            continue;
        if (const Platform::SaveResult made = Platform::makeFolder(folder); !made) {
            if (made.fault != Platform::SaveFault::NotAFolder || made.where != folder)
                Platform::log("The stock presets are not put in \"" + folder + "\", which cannot be made ("
                    + Platform::makingReason(made) + ").");
            return;
        }
        const Platform::FileContents stock = Platform::readFile(entry.path().string(), std::size_t{1} << 20);
        if (const Platform::SaveResult saved = Platform::saveFile(target, stock.bytes); stock && saved.isWorthTelling())
            Platform::log("The stock presets \"" + target + "\" cannot be written: " + saved.reason() + ".");
    }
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
    // As its slider takes it, from the settings and from a preset alike.
    host.addCheckedSource("sharpen-amount", 20.0f, within(0.0f, 100.0f, "is not from 0 to 100"));
    host.addSource("sharpen-edges-only", true, true);

    host.addCommand("Effects|Sharpen", [&] {
        if (const std::unique_ptr<Framework::IDialog> dialog{framework.ItemFactory()->loadDialog(L"Sharpen", false)})
            dialog->doModal();
    });
    host.addCommand("Effects|MessageBox", [&] { framework.MessageBox()->Show("SaveChanges", kSaveDontSaveCancel); });
    host.addCommand("Effects|InputBox",
        [&] { framework.MessageBox()->ShowInputBox("Effects|InputMessage", "Effects|InputTitle", L""); });
    host.addCommand("Effects|Progress", [&] { dryThePaint(gallery); });

    // What the painter is to know of: that a preset's name is taken, so that nothing was saved.
    host.onAlert = [&](int alertId) {
        bool found = false;
        const std::wstring text = host.stringTable()->getString(L"Alerts", std::to_wstring(alertId), found);
        if (found)
            framework.MessageBox()->Show(text, kOK);
    };
}

const Exhibit sExhibit{"Dialogs", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
