#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/FieldEditor.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Tables/ViewPlace.h"
#include "Platform/Views/View.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Utility/KeyboardThroughModal.h"

#include <optional>
#include <vector>

namespace Tavon::Ardenix::Framework {

namespace {

class NotedHolders : public KeyboardHolders {
public:
    NotedHolders()
    {
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            auto* view = dynamic_cast<Platform::View*>(window->firstResponder());
            if (!view)
                continue;
            const auto* field = dynamic_cast<const Platform::TextField*>(view);
            const auto* editor = field ? field->currentEditor() : nullptr;
            mHolders.push_back(
                {window, Platform::ViewPlace(*view), editor ? std::optional(editor->selectedRange()) : std::nullopt});
        }
    }
    ~NotedHolders() override
    {
        for (const auto& [window, view, selection] : mHolders)
            giveBack(window.lock(), Platform::retain(view.view()), selection);
    }
    NotedHolders(const NotedHolders&) = delete;
    NotedHolders& operator=(const NotedHolders&) = delete;

private:
    /// Only where the keyboard was given up to the window itself, and the view can take it again. The end of an edit
    /// may have had a list make its rows anew, and the view that stands where the field stood is the one given it.
    static void giveBack(const std::shared_ptr<Platform::Window>& window, const std::shared_ptr<Platform::View>& view,
        const std::optional<Platform::TextRange>& selection)
    {
        if (!window || !view || window->firstResponder() != window.get() || view->window() != window.get()
            || !view->acceptsFirstResponder() || view->isHiddenOrHasHiddenAncestor()
            || !view->validateProposedFirstResponder(*view, Platform::Event())
            || !window->makeFirstResponder(view.get()))
            return;
        // The edit goes on with the text selected as it was, so that what is typed next does not replace it all.
        const auto* field = dynamic_cast<const Platform::TextField*>(view.get());
        if (auto* editor = field && selection ? field->currentEditor() : nullptr;
            editor && selection->location + selection->length <= field->stringValue().length())
            editor->setSelectedRange(*selection);
    }

    struct Holder {
        std::weak_ptr<Platform::Window> window;
        Platform::ViewPlace view;
        std::optional<Platform::TextRange> selection;
    };
    std::vector<Holder> mHolders;
};

} // namespace

std::unique_ptr<KeyboardHolders> noteKeyboardHolders()
{
    return std::make_unique<NotedHolders>();
}

} // namespace Tavon::Ardenix::Framework
