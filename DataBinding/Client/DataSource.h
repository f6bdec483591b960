#pragma once

#include "DataBinding/Client/DataSourceSerializer.h"
#include "DataBinding/Client/TypedDataSource.h"

#include <optional>

namespace Tavon::Ardenix::DataBinding {

/// A named source's dealings with the host, which are the same for every value type.
class SourceRegistration {
public:
    SourceRegistration(const std::string& name, bool persistent);

    const std::string& name() const { return mName; }
    std::wstring wideName() const;

    void open(IDataSourceSerializable& source);

    /// Answers false when it has been closed before.
    bool close(IDataSourceSerializable& source);

    /// The host's settings; null when the source is not to be read from them, or written to them.
    DataSourceSerializer* settingsToLoad() const;
    DataSourceSerializer* settingsToSave() const;

private:
    std::string mName;
    bool mPersistent;
    bool mFinalized = false;
};

/// A source that UI files can bind to by name: it is in the host's registry from its construction until finalize().
/// An empty name keeps it out of the registry.
///
/// A persistent source takes its value from the host's settings in initialize(), which its creator calls, and puts it
/// back in finalize(). A source whose type has no text form is neither serializable nor saved.
template <class T>
class DataSource : public IDataSourceSerializable, public TypedDataSource<T> {
public:
    DataSource(const std::string& name, const T& initial, bool persistent = false)
        : TypedDataSource<T>(initial)
        , mRegistration(name, persistent)
    {
        mRegistration.open(*this);
    }

    ~DataSource() override { DataSource::finalize(); }

    std::string getName() const override { return mRegistration.name(); }

    /// Throws what the settings' Read() throws for a saved text that cannot be read. The text stays in the settings
    /// until the value changes, as one that can be read does: another version of the host may read it.
    void initialize() override
    {
        if constexpr (TavPref::HasTextForm<T>) {
            DataSourceSerializer* settings = mRegistration.settingsToLoad();
            T saved = this->getValue();
            try {
                if (settings && settings->Read(mRegistration.wideName().c_str(), saved)) {
                    if (const char* reason = refusalOfSaved(saved))
                        throw TavPref::Detail::BadStoredValue(
                            reason, settings->textAsSaved(mRegistration.wideName().c_str(), saved));
                    // Before the listeners hear of it, as they may tell of it.
                    mStored = Stored{settings->fileName().empty() ? "the settings" : settings->fileName(), saved};
                    this->setValue(saved, nullptr);
                    mValueAsSaved = this->getValue();
                }
            } catch (const TavPref::Detail::BadConversion&) {
                mValueAsSaved = this->getValue();
                throw;
            }
        }
    }

    /// Leaves the registry, drops the listeners and saves a persistent value. Only the first call does anything.
    void finalize() override
    {
        if (!mRegistration.close(*this))
            return;
        this->removeNotify();
        if constexpr (TavPref::HasTextForm<T>) {
            DataSourceSerializer* settings = mRegistration.settingsToSave();
            if (settings && !(mValueAsSaved && isSameValue(*mValueAsSaved, this->getValue())))
                settings->Write(mRegistration.wideName().c_str(), this->getValue());
        }
    }

    void toString(std::wstring& text) override
    {
        if constexpr (TavPref::HasTextForm<T>)
            text = TavPref::ToLosslessString(this->getValue());
        else
            text.clear();
    }

    void fromString([[maybe_unused]] const std::wstring& text) override
    {
        if constexpr (TavPref::HasTextForm<T>)
            this->setValue(TavPref::FromString<T>(text), nullptr);
    }

    /// A stored value that the source refuses (refusalOfSaved()) is thrown as the settings' is, and not taken.
    void fromStoredString([[maybe_unused]] const std::wstring& text) override
    {
        if constexpr (TavPref::HasTextForm<T>)
            this->setValue(checkedStoredValue(text), nullptr);
    }

    void fromStoredStringIn(const std::string& file, [[maybe_unused]] const std::wstring& text) override
    {
        if constexpr (TavPref::HasTextForm<T>) {
            const T value = checkedStoredValue(text);
            mStored = Stored{file, value};
            this->setValue(value, nullptr);
        }
    }

    std::string storedIn() const override
    {
        return mStored && isSameValue(mStored->value, this->getValue()) ? mStored->file : std::string();
    }

    bool isSerializable() const override { return TavPref::HasTextForm<T>; }

protected:
    /// Why a value that the settings or a preset hold, which is of the type, makes no sense to the source, in a few
    /// words ("is not five whole numbers from 0 to 256"); null when it does. A refused value is thrown as one that is
    /// not of the type: the source keeps what it had, and the text stays in the file.
    virtual const char* refusalOfSaved([[maybe_unused]] const T& value) const { return nullptr; }

private:
    T checkedStoredValue(const std::wstring& text) const
    {
        const T value = TavPref::FromStoredString<T>(text);
        if (const char* reason = refusalOfSaved(value))
            throw TavPref::Detail::BadStoredValue(reason, text);
        return value;
    }

public:
    using TypedDataSource<T>::operator=;

    DataSource& operator=(const T& value) override
    {
        this->setValue(value, nullptr);
        return *this;
    }

    DataSource& operator=(const DataSource& other) { return *this = other.getValue(); }

private:
    SourceRegistration mRegistration;
    /// The value that the saved text gave, or that the source kept when the text could not be read. While the source
    /// holds it, the text is left as the user's file has it.
    std::optional<T> mValueAsSaved;
    /// The value that a file's text gave last, and the file.
    struct Stored {
        std::string file;
        T value;
    };
    std::optional<Stored> mStored;
};

} // namespace Tavon::Ardenix::DataBinding
