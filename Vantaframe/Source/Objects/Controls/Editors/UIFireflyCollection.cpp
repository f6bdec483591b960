/*
 * Keeps lights in a map by id and turns them into one text and back. Reading a text replaces the
 * whole set, then moves the shared id counter so that new lights sort after the ones read.
 */
#include "Vantaframe/Source/Objects/Controls/Editors/UIFireflyCollection.h"

#include "Vantakit/Public/StringTokenizer.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

using Fireflies::UIFireflyRecord;

namespace {
constexpr char firefly_delim[] = "|";
// Only a guess to spare reallocations; a longer text still fits.
constexpr std::size_t kCharactersPerLight = 100;
constexpr int kNoLight = -1;
} // namespace

UIFireflyCollection::Light UIFireflyCollection::find(int id) const
{
    const auto found = mLights.find(id);
    return found == mLights.end() ? nullptr : found->second;
}

void UIFireflyCollection::remove(int id)
{
    if (id != kNoLight)
        mLights.erase(id);
}

std::string UIFireflyCollection::toString() const
{
    std::string text;
    text.reserve(mLights.size() * kCharactersPerLight);
    for (const auto& [id, light] : mLights) {
        light->toString(text);
        text += firefly_delim;
    }
    return text;
}

void UIFireflyCollection::rebuild(const std::string& text)
{
    mLights.clear();
    // Of two lights with the same id the first stays, because add() refuses the second.
    for (const std::string& piece : Utility::String::Tokenizer<char>(text, firefly_delim).getTokens())
        add(UIFireflyRecord::create(piece));
    // With 7 as the greatest id the counter becomes 8, and createDefault(), which counts up first,
    // hands out 9. An empty list, or one of negative ids, gives 1.
    UIFireflyRecord::m_lastUsedID = (mLights.empty() ? 0 : std::max(0, getLast()->id)) + 1;
}

} // namespace Tavon::Ardenix::Framework
