#pragma once

// The interfaces through which a data source is seen when its value type does not matter. A source belongs to whoever
// made it, usually the host; everyone else borrows it. Main thread only.

#include <string>

namespace Tavon::Ardenix::DataBinding {

class IDataListener;

/// Something observable. Always derive from it virtually; DataSourceBase implements it.
class IDataSource {
public:
    virtual ~IDataSource() = default;

    /// Makes this the listener's source. With `notifyNow` the listener is also called at once.
    virtual void registerForChangeNotifications(IDataListener* listener, bool notifyNow) = 0;

    /// Ends every registration of the listener, of both kinds.
    virtual void unregisterForChangeNotifications(IDataListener* listener) = 0;

    /// Like registerForChangeNotifications(), but the listener is called after all change listeners.
    virtual void registerForHasChangedNotifications(IDataListener* listener, bool notifyNow) = 0;

    /// Calls every listener except `origin`, in the order of registration.
    virtual void notify(const IDataListener* origin) const = 0;
};

class INamedDataSource : public virtual IDataSource {
public:
    virtual std::string getName() const = 0;
};

/// A source as presets, dialog checkpoints and the settings document see it: as text.
class IDataSourceSerializable : public INamedDataSource {
public:
    virtual void initialize() = 0;
    virtual void finalize() = 0;

    virtual void toString(std::wstring& text) = 0;

    /// Throws TavPref::Detail::BadConversion, and keeps the value, when the text is not of the source's type.
    virtual void fromString(const std::wstring& text) = 0;

    /// The same for a text that a file kept, such as a preset's: a number in it must be written whole, be finite and
    /// lie within what the source's type holds. Throws TavPref::Detail::BadStoredValue, which says why, or the
    /// BadConversion of fromString(), which this calls unless it is overridden.
    virtual void fromStoredString(const std::wstring& text) { fromString(text); }
    /// The same for a text that the file named keeps, which storedIn() names while the source holds what it gave.
    virtual void fromStoredStringIn(const std::string& file, const std::wstring& text)
    {
        static_cast<void>(file);
        fromStoredString(text);
    }
    /// The file that the present value was read from, the host's settings or a presets file, while the source still
    /// holds what it gave, so that a line about the value can name it; empty for a value that came otherwise.
    virtual std::string storedIn() const { return {}; }

    virtual bool isSerializable() const = 0;
};

/// Implemented by sources that know their default value, for a dialog's reset command.
class IDataSourceResettable {
public:
    virtual ~IDataSourceResettable() = default;

    virtual void reset() = 0;
};

/// Receives the sources gathered over a tree of listeners.
class IDataSourceCollection {
public:
    virtual ~IDataSourceCollection() = default;

    /// `source` is null for a listener that has none.
    virtual void processDataSource(IDataSource* source) = 0;
};

/// The host's source of that name, or null.
IDataSource* findDataSource(const std::string& name);

} // namespace Tavon::Ardenix::DataBinding
