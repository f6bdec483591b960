// Mixed into the controls that show a source's value as text. It reads "format", "min", "max", "step" and "precision",
// or else "format-source", and passes represent() and parse() on to the formatter that they describe.
//
// The formatter is the value of one of the host's sources, which is named after those attributes. So controls with the
// same format share one formatter, and the host can give them all another by writing that source.

#pragma once

#include "DataBinding/Client/IDataFormatter.h"
#include "DataBinding/Client/IDataListener.h"
#include "Vantaframe/Public/IFrameworkObject.h"

#include <memory>
#include <string>

namespace Tavon::Ardenix::Framework {

class FormatterObject : public IDataFormatter {
public:
    /// Empty without a formatter.
    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    /// False without a formatter.
    bool parse(const std::wstring& text, DataBinding::IDataSource* target) override;

    /// The control calls these two from its own operations of the same names. From then on `owner` is told of its own
    /// source again whenever the formatter changes, the first time before create() returns.
    virtual void initializeAttributes(AttributeMap& attributes);
    void create(DataBinding::IDataListener& owner);

    /// Takes the formatter from another source. An empty name keeps the present source, but no longer reports its
    /// changes.
    void installFormatSource(const std::string& name);

    /// Null when there is no formatter, or when it is no T.
    template <typename T>
    T* GetFormatter() const
    {
        return dynamic_cast<T*>(formatter());
    }

    /// A number, or the present value of the source that "data-source:name;" names. Anything else is 0. T is double.
    template <typename T>
    static T getTaggedValue(const std::string& text);

private:
    /// Has the control show its value again when the formatter changes.
    struct FormatterChangeListener : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource*) override;

        DataBinding::IDataListener* mOwner = nullptr;
        bool mIsMuted = false;
    };

    IDataFormatter* formatter() const;
    std::unique_ptr<IDataFormatter> makeFormatter() const;

    FormatterChangeListener mChangeListener;
    std::string mFormat;
    std::string mFormatSourceName;
    std::string mMinimum;
    std::string mMaximum;
    std::string mStep;
    std::string mPrecision;
};

} // namespace Tavon::Ardenix::Framework
