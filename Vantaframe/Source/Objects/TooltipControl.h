// Carries an object's tool-tip to its view, and follows the host's source when the text names one
// ("data-source:name;"). Every Object owns one. The view layer defines it.
#pragma once

#include <memory>
#include <string>

namespace Tavon::Ardenix::DataBinding {
class IDataSource;
}

namespace Tavon::Ardenix::Framework {

class IFrameworkObject;

class TooltipControl {
public:
    TooltipControl();
    virtual ~TooltipControl();

    /// Takes up the owner's present tool-tip. An empty one leaves the view's as it is.
    void create(IFrameworkObject* owner);

    virtual void onStringChanged(const DataBinding::IDataSource* source);
    /// A tool-tip belongs to its owner's view: it has no native control, and so nothing to embed.
    virtual void* getControlRef() const { return nullptr; }
    virtual bool requiresEmbedding() const { return false; }

private:
    struct Binding;

    void showText(const std::wstring& text) const;

    IFrameworkObject* mOwner = nullptr;
    std::unique_ptr<Binding> mBinding;
};

} // namespace Tavon::Ardenix::Framework
