#pragma once

#include "Platform/Foundation/String.h"

#include <optional>
#include <string>

namespace boost::filesystem {
class path;
}

namespace Tavon::Ardenix {

struct AEDesc;
struct HFSUniStr255;

/// The characters that a folder name must not hold.
extern const char* const reservedPathCharacters;

/// The text of every path, and of most texts that are exchanged with the host. It is a value.
///
/// Positions and lengths count UTF-16 units and are cut to the text. Narrow input is UTF-8, which is also the system
/// encoding; it ends at its first zero byte, and gives the empty text if it is null or invalid. Nothing throws.
class TVXStringUTF8 {
public:
    /// The answer of a search that finds nothing. It is not `npos`.
    static constexpr unsigned long kNotFound = 0xFFFFFFFF;

    TVXStringUTF8();
    TVXStringUTF8(char character);
    TVXStringUTF8(const char* text);
    TVXStringUTF8(const wchar_t* text);
    TVXStringUTF8(const std::string& text);
    TVXStringUTF8(const std::wstring& text);
    /// The first byte is the number of bytes that follow.
    TVXStringUTF8(const unsigned char* lengthPrefixed);
    explicit TVXStringUTF8(Platform::String text);
    TVXStringUTF8(const TVXStringUTF8& other);
    virtual ~TVXStringUTF8();

    virtual TVXStringUTF8& operator=(const TVXStringUTF8& other);
    virtual TVXStringUTF8& operator=(const std::string& text);
    virtual TVXStringUTF8& operator=(const std::wstring& text);
    TVXStringUTF8& operator=(const char* text);
    TVXStringUTF8& operator=(const wchar_t* text);
    virtual TVXStringUTF8& operator+=(char character);
    virtual TVXStringUTF8& operator+=(unsigned short unit);
    virtual TVXStringUTF8& operator+=(const TVXStringUTF8& other);
    /// Canonically equivalent texts are equal; case matters.
    virtual bool operator==(const TVXStringUTF8& other) const;
    virtual bool operator!=(const TVXStringUTF8& other) const;
    virtual void InsertStr(const TVXStringUTF8& text, unsigned long position);

    // Reading. A pointer lasts until the object is destroyed, or is changed and asked for that form again.

    const Platform::String& GetPlatformString() const;
    const char* StrGet() const;
    const char* GetUTF8() const;
    const wchar_t* GetWide() const;
    operator std::string() const;
    operator std::wstring() const;
    /// Writes at most `size` bytes, the terminating zero included.
    void ToUTF8(char* out, unsigned long size) const;
    /// Points into one buffer of 2048 bytes that all objects share; empty if the text does not fit.
    const char* GetFileSystemUTF8() const;
    void ToFileSystemUTF8(char* out, unsigned long size) const;
    void ToCPtr(char* out, unsigned long size) const;
    /// Both write a length-prefixed text into 256 bytes, or answer false.
    bool ToPPtr(unsigned char* out) const;
    bool ToFSSpec(unsigned char* out) const;
    /// False for a text of more than 254 units.
    bool ToUnicode(HFSUniStr255* out) const;
    bool ToAEDesc(AEDesc* out) const;
    /// The decimal integer that the text begins with, or 0.
    int ToInt32() const;

    unsigned long Length() const;
    bool IsEmpty() const;
    /// 0 beyond the end.
    unsigned short GetChar(unsigned long position) const;
    bool IsCharAt(unsigned long position, const TVXStringUTF8& character) const;

    // Replacing the whole text. The argument may point into this object.

    void FromUTF8(const char* text);
    void FromCPtr(const char* text);
    void Initialize(const char* text, bool isUTF8);
    /// Both keep the old text if the new one cannot be read.
    void FromPPtr(const unsigned char* lengthPrefixed);
    void FromFSSpec(const unsigned char* lengthPrefixed);
    void FromInt(int number);
    void FromInt(long long number);
    /// The four bytes of `code`; a code up to '!!!!' is written as a number unless `asCharacters` is set.
    void FromFourCharT(unsigned int code, bool asCharacters);
    /// Two lower-case hexadecimal digits a byte.
    TVXStringUTF8& FromBinary(const unsigned char* bytes, unsigned long count);
    void FromCFStringRef(const Platform::String& text);
    bool FromUnicode(const HFSUniStr255* record);
    /// Leaves the object without text: it reads as empty, and takes no insertions until it is given a text again.
    void Purge();

    // Editing.

    void Empty();
    /// Shortens the text; it never lengthens it.
    void SetLength(unsigned long length);
    bool EraseStr(unsigned long position, unsigned long count);
    /// Replaces every occurrence at or after `position`.
    void Replace(const TVXStringUTF8& from, const TVXStringUTF8& to, unsigned long position);
    /// The same for two character codes; one above 0xFF stands for its two bytes, the high one first.
    void Replace(unsigned short from, unsigned short to, unsigned long position);
    void ToUpper();
    void ToLower();
    void TrimWhitespace();

    // Searching, unit by unit. The empty text is never found.

    unsigned long Find(const TVXStringUTF8& text, unsigned long position) const;
    unsigned long SearchStr(const TVXStringUTF8& text, unsigned long position) const;
    unsigned long FindPosFromRight(const TVXStringUTF8& text) const;
    /// The last occurrence that lies wholly within the units 0 to `position`.
    unsigned long FindPosFromRight(const TVXStringUTF8& text, unsigned long position) const;
    unsigned long FindFirstOf(const char* characters) const;
    unsigned long FindFirstNot(char character) const;
    TVXStringUTF8 SubString(unsigned long position, unsigned long count) const;

    bool IsEqualNotCaseSensitive(const TVXStringUTF8& other) const;
    bool IsLessThanCaseInsensitive(const TVXStringUTF8& other) const;

    // The text as a path, with '/' as the separator.

    std::string GetFSPath() const;
    operator boost::filesystem::path() const;
    /// What follows the last '.' of the last component.
    TVXStringUTF8 GetExtension() const;
    void RemoveExtension();
    /// What follows the last '/', and what leads up to and includes it. Both give the whole text if there is none.
    TVXStringUTF8 GetFileNameFromPathName() const;
    TVXStringUTF8 GetPathFromPathName() const;
    /// The empty text becomes "/".
    void EnsureEndsWithSeparator();
    /// Appends the separator only to the path of an existing folder.
    void EnsureDirEndsWithSeparator();
    void TrimSeparators();
    bool IsDirectory() const;
    /// A folder that is not called ".svn".
    bool IsValidDirectory() const;
    /// Not empty, without reserved characters, and with no blank at either end and no dot at the end.
    bool IsFolderNameCompliant() const;
    void MakeFolderNameCompliant();

    /// Whether the user's language is Chinese, Japanese or Korean. It is found out once.
    static bool VXIsJapanSystem();

private:
    Platform::String& editableText();
    unsigned long findExtensionDot() const;
    bool endsWith(char character) const;

    mutable std::string mBuffer;
    mutable std::wstring mWide;
    std::optional<Platform::String> mString;
};

/// Orders by UTF-8 bytes.
bool operator<(const TVXStringUTF8& left, const TVXStringUTF8& right);
TVXStringUTF8 operator+(const TVXStringUTF8& left, const TVXStringUTF8& right);

} // namespace Tavon::Ardenix
