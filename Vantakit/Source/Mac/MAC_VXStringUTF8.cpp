#include "Platform/Foundation/Locale.h"
#include "Vantakit/Public/LegacyRecords.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Source/Mac/FileSystemRepresentation.h"

#include <algorithm>
#include <climits>

// The half of TVXStringUTF8 that stands on the platform's string: storage, conversions, comparisons and searching.

namespace Tavon::Ardenix {

using Platform::String;

namespace {

constexpr std::size_t kFileSystemBufferSize = 2048;
constexpr unsigned int kLargestNumericCode = 0x21212121;
constexpr const char* kCJKLanguages[] = {"zh-hans", "zh-hant", "ja", "ko"};

unsigned long toPosition(std::size_t found)
{
    return found == String::npos ? TVXStringUTF8::kNotFound : found;
}

std::optional<String> readLengthPrefixed(const unsigned char* bytes)
{
    if (!bytes)
        return std::nullopt;
    return String::fromUTF8({reinterpret_cast<const char*>(bytes + 1), bytes[0]});
}

String readCharacterCode(unsigned short code)
{
    const char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code), '\0'};
    return code > UCHAR_MAX ? bytes : bytes + 1;
}

/// A form that has not changed keeps its address, so that two requests in one expression are both good.
template <typename Text>
auto handOut(Text& cache, Text form)
{
    if (cache != form)
        cache = std::move(form);
    return cache.c_str();
}

} // namespace

TVXStringUTF8::TVXStringUTF8()
    : TVXStringUTF8(String())
{
}

TVXStringUTF8::TVXStringUTF8(char character)
    : TVXStringUTF8(std::string(1, character))
{
}

TVXStringUTF8::TVXStringUTF8(const char* text)
    : TVXStringUTF8(String(text))
{
}

TVXStringUTF8::TVXStringUTF8(const wchar_t* text)
    : TVXStringUTF8(String(text))
{
}

TVXStringUTF8::TVXStringUTF8(const std::string& text)
    : TVXStringUTF8(text.c_str())
{
}

TVXStringUTF8::TVXStringUTF8(const std::wstring& text)
    : TVXStringUTF8(CFStringCreateWithWideString(text).value_or(String()))
{
}

TVXStringUTF8::TVXStringUTF8(const unsigned char* lengthPrefixed)
    : TVXStringUTF8(readLengthPrefixed(lengthPrefixed).value_or(String()))
{
}

TVXStringUTF8::TVXStringUTF8(String text)
    : mString(std::move(text))
{
}

TVXStringUTF8::TVXStringUTF8(const TVXStringUTF8& other)
    : TVXStringUTF8(other.GetPlatformString())
{
}

TVXStringUTF8::~TVXStringUTF8() = default;

TVXStringUTF8& TVXStringUTF8::operator=(const TVXStringUTF8& other)
{
    if (this != &other)
        mString = other.GetPlatformString();
    return *this;
}

TVXStringUTF8& TVXStringUTF8::operator=(const std::string& text)
{
    FromUTF8(text.c_str());
    return *this;
}

TVXStringUTF8& TVXStringUTF8::operator=(const std::wstring& text)
{
    mString = String(text);
    return *this;
}

TVXStringUTF8& TVXStringUTF8::operator+=(char character)
{
    editableText() += TVXStringUTF8(character).GetPlatformString();
    return *this;
}

TVXStringUTF8& TVXStringUTF8::operator+=(unsigned short unit)
{
    editableText().units() += static_cast<char16_t>(unit);
    return *this;
}

TVXStringUTF8& TVXStringUTF8::operator+=(const TVXStringUTF8& other)
{
    editableText() += other.GetPlatformString();
    return *this;
}

bool TVXStringUTF8::operator==(const TVXStringUTF8& other) const
{
    return std::is_eq(GetPlatformString().compare(other.GetPlatformString()));
}

void TVXStringUTF8::InsertStr(const TVXStringUTF8& text, unsigned long position)
{
    if (mString)
        mString->units().insert(std::min(position, Length()), text.GetPlatformString().units());
}

const String& TVXStringUTF8::GetPlatformString() const
{
    static const String none;
    return mString ? *mString : none;
}

String& TVXStringUTF8::editableText()
{
    return mString ? *mString : mString.emplace();
}

const char* TVXStringUTF8::StrGet() const
{
    return handOut(mBuffer, GetPlatformString().utf8());
}

const char* TVXStringUTF8::GetUTF8() const
{
    return StrGet();
}

const wchar_t* TVXStringUTF8::GetWide() const
{
    return handOut(mWide, CFStringGetWideString(GetPlatformString()));
}

TVXStringUTF8::operator std::string() const
{
    return GetPlatformString().utf8();
}

TVXStringUTF8::operator std::wstring() const
{
    return CFStringGetWideString(GetPlatformString());
}

void TVXStringUTF8::ToUTF8(char* out, unsigned long size) const
{
    if (out && size > 0)
        out[std::string_view(StrGet()).copy(out, size - 1)] = '\0';
}

const char* TVXStringUTF8::GetFileSystemUTF8() const
{
    static char buffer[kFileSystemBufferSize];
    GetFileSystemRepresentation(GetPlatformString(), buffer, kFileSystemBufferSize);
    return buffer;
}

void TVXStringUTF8::ToFileSystemUTF8(char* out, unsigned long size) const
{
    if (mString)
        GetFileSystemRepresentation(*mString, out, static_cast<long>(std::min<unsigned long>(size, LONG_MAX)));
}

void TVXStringUTF8::ToCPtr(char* out, unsigned long size) const
{
    ToFileSystemUTF8(out, size);
}

bool TVXStringUTF8::ToPPtr(unsigned char* out) const
{
    const std::string bytes = GetPlatformString().utf8();
    const bool isRepresentable = bytes.empty() == IsEmpty();
    if (!out || !isRepresentable || bytes.size() > UCHAR_MAX)
        return false;
    out[0] = static_cast<unsigned char>(bytes.size());
    std::ranges::copy(bytes, out + 1);
    return true;
}

bool TVXStringUTF8::ToFSSpec(unsigned char* out) const
{
    return ToPPtr(out);
}

bool TVXStringUTF8::ToUnicode(HFSUniStr255* out) const
{
    if (!out || Length() >= std::size(out->unicode))
        return false;
    std::ranges::copy(GetPlatformString().units(), out->unicode);
    out->length = static_cast<std::uint16_t>(Length());
    return true;
}

bool TVXStringUTF8::ToAEDesc(AEDesc* out) const
{
    if (!out || !mString)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(mString->units().data());
    out->descriptorType = AEDesc::kUnicodeText;
    out->data.assign(bytes, bytes + Length() * sizeof(char16_t));
    return true;
}

int TVXStringUTF8::ToInt32() const
{
    return GetPlatformString().intValue();
}

unsigned long TVXStringUTF8::Length() const
{
    return GetPlatformString().length();
}

bool TVXStringUTF8::IsEmpty() const
{
    return Length() == 0;
}

unsigned short TVXStringUTF8::GetChar(unsigned long position) const
{
    return position < Length() ? mString->units()[position] : 0;
}

bool TVXStringUTF8::IsCharAt(unsigned long position, const TVXStringUTF8& character) const
{
    const unsigned short unit = GetChar(position);
    return unit != 0 && unit == character.GetChar(0);
}

void TVXStringUTF8::FromUTF8(const char* text)
{
    mString = String(text);
}

void TVXStringUTF8::FromCPtr(const char* text)
{
    FromUTF8(text);
}

void TVXStringUTF8::Initialize(const char* text, bool /*isUTF8*/)
{
    // The other choice, the system encoding, is UTF-8 too.
    FromUTF8(text);
}

void TVXStringUTF8::FromPPtr(const unsigned char* lengthPrefixed)
{
    if (auto text = readLengthPrefixed(lengthPrefixed))
        mString = std::move(text);
}

void TVXStringUTF8::FromFSSpec(const unsigned char* lengthPrefixed)
{
    FromPPtr(lengthPrefixed);
}

void TVXStringUTF8::FromInt(int number)
{
    FromInt(static_cast<long long>(number));
}

void TVXStringUTF8::FromInt(long long number)
{
    mString = String(std::to_string(number));
}

void TVXStringUTF8::FromFourCharT(unsigned int code, bool asCharacters)
{
    if (!asCharacters && code <= kLargestNumericCode) {
        FromInt(static_cast<int>(code));
        return;
    }
    std::string bytes;
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(code >> shift);
    FromCPtr(bytes.c_str());
}

TVXStringUTF8& TVXStringUTF8::FromBinary(const unsigned char* bytes, unsigned long count)
{
    constexpr char kDigits[] = "0123456789abcdef";
    std::string digits;
    for (unsigned long i = 0; bytes && i < count; ++i)
        digits += {kDigits[bytes[i] >> 4], kDigits[bytes[i] & 0xF]};
    FromCPtr(digits.c_str());
    return *this;
}

void TVXStringUTF8::FromCFStringRef(const String& text)
{
    mString = text;
}

bool TVXStringUTF8::FromUnicode(const HFSUniStr255* record)
{
    if (!record || record->length > std::size(record->unicode))
        return false;
    mString = String(std::u16string(record->unicode, record->length));
    return true;
}

void TVXStringUTF8::Purge()
{
    mString.reset();
    mBuffer = std::string();
}

void TVXStringUTF8::Empty()
{
    SetLength(0);
}

void TVXStringUTF8::SetLength(unsigned long length)
{
    EraseStr(length, Length());
}

bool TVXStringUTF8::EraseStr(unsigned long position, unsigned long count)
{
    if (position < Length())
        mString->units().erase(position, count);
    return true;
}

void TVXStringUTF8::Replace(const TVXStringUTF8& from, const TVXStringUTF8& to, unsigned long position)
{
    // Copied, since either may be this very object.
    const TVXStringUTF8 target = from;    // NOLINT(performance-unnecessary-copy-initialization)
    const TVXStringUTF8 replacement = to; // NOLINT(performance-unnecessary-copy-initialization)
    while ((position = SearchStr(target, position)) != kNotFound) {
        EraseStr(position, target.Length());
        InsertStr(replacement, position);
        position += replacement.Length();
    }
}

void TVXStringUTF8::Replace(unsigned short from, unsigned short to, unsigned long position)
{
    if (mString)
        mString = mString->replacing(readCharacterCode(from), readCharacterCode(to), position);
}

void TVXStringUTF8::ToUpper()
{
    if (mString)
        mString = mString->uppercased();
}

void TVXStringUTF8::ToLower()
{
    if (mString)
        mString = mString->lowercased();
}

void TVXStringUTF8::TrimWhitespace()
{
    if (mString)
        mString = mString->trimmed();
}

unsigned long TVXStringUTF8::Find(const TVXStringUTF8& text, unsigned long position) const
{
    return toPosition(GetPlatformString().find(text.GetPlatformString(), position));
}

unsigned long TVXStringUTF8::SearchStr(const TVXStringUTF8& text, unsigned long position) const
{
    return Find(text, position);
}

unsigned long TVXStringUTF8::FindPosFromRight(const TVXStringUTF8& text) const
{
    return FindPosFromRight(text, Length());
}

unsigned long TVXStringUTF8::FindPosFromRight(const TVXStringUTF8& text, unsigned long position) const
{
    if (text.IsEmpty())
        return kNotFound;
    const auto range = std::u16string_view(GetPlatformString().units()).substr(0, std::min(position, Length()) + 1);
    return toPosition(range.rfind(text.GetPlatformString().units()));
}

unsigned long TVXStringUTF8::FindFirstOf(const char* characters) const
{
    unsigned long first = kNotFound;
    for (const char character : std::string_view(characters ? characters : ""))
        first = std::min(first, Find(character, 0));
    return first;
}

unsigned long TVXStringUTF8::FindFirstNot(char character) const
{
    const TVXStringUTF8 skipped(character);
    return toPosition(GetPlatformString().units().find_first_not_of(skipped.GetPlatformString().units()));
}

TVXStringUTF8 TVXStringUTF8::SubString(unsigned long position, unsigned long count) const
{
    return TVXStringUTF8(GetPlatformString().substring(position, count));
}

bool TVXStringUTF8::IsEqualNotCaseSensitive(const TVXStringUTF8& other) const
{
    return std::is_eq(GetPlatformString().compare(other.GetPlatformString(), String::Case::Insensitive));
}

bool TVXStringUTF8::IsLessThanCaseInsensitive(const TVXStringUTF8& other) const
{
    return std::is_lt(GetPlatformString().compare(other.GetPlatformString(), String::Case::Insensitive));
}

bool TVXStringUTF8::VXIsJapanSystem()
{
    static const bool isCJK = std::ranges::any_of(kCJKLanguages,
        [language = String(Platform::Locale::current().languageCode).lowercased()](
            const char* candidate) { return language == candidate; });
    return isCJK;
}

} // namespace Tavon::Ardenix
