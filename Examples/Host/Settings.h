#pragma once

#include "Platform/Foundation/File.h"

#include "Vantaframe/Public/Host/IDataSourceRegistry.h"

#include <memory>
#include <optional>
#include <string>

namespace Tavon::Ardenix::Utility::XML {
class Document;
}

namespace Tavon::Ardenix::Example {

/// The document in which persistent sources keep their values from one run to the next.
class Settings : public virtual IDataSourceRegistry {
public:
    Settings();
    ~Settings() override;

    /// Starts from an empty document, and answers false, when the file is missing or malformed. A malformed one is
    /// kept aside by the save that replaces it.
    bool loadSettings(const std::string& path);
    /// False when the file cannot be written. A document without entries needs no file, and one that is as it was
    /// read is not written.
    bool saveSettings(const std::string& path);
    void setPersistenceEnabled(bool enabled) { mPersistenceEnabled = enabled; }

    /// The file last loaded, or empty.
    const std::string& settingsPath() const { return mPath; }
    DataBinding::DataSourceSerializer* settingsDocument() override { return mSerializer.get(); }
    bool isPersistenceEnabled() override { return mPersistenceEnabled; }

private:
    void attachSerializer();
    void tellRepeatedEntries() const;

    std::unique_ptr<Utility::XML::Document> mDocument;
    std::unique_ptr<DataBinding::DataSourceSerializer> mSerializer;
    /// The file last loaded, which the lines about its entries name.
    std::string mPath;
    /// The document as it was read, written out; empty when nothing was read.
    std::string mLoadedText;
    /// Why the save of the file loaded keeps the one it replaces aside, as "unreadable"; empty when it need not.
    std::string mKeepAsideAs;
    /// What a save leaves out of the file loaded, which the save that keeps it aside tells.
    std::string mLeftOut;
    /// The file loaded could not be read, nor can it be kept aside: it is not saved over.
    bool mKeepFile = false;
    /// The file loaded is a link to what could not be read as settings, such as another kind's file: the link is kept
    /// aside itself, and the settings saved in a file of their own, never into the file it leads to.
    bool mKeepLinkAside = false;
    /// The file loaded as it was read or last saved, by which a save knows that another program changed it since.
    std::optional<Platform::FileStamp> mStamp;
    bool mPersistenceEnabled = true;
};

} // namespace Tavon::Ardenix::Example
