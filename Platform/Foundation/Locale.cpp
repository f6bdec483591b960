/*
 * Answers with the replacement on top of a stack, or else with the system's locale.
 */
#include "Platform/Foundation/Locale.h"

#include "Platform/Foundation/ReplacementStack.h"

namespace Tavon::Ardenix::Platform {

namespace {

ReplacementStack<Locale>& replacements()
{
    static auto* const stack = new ReplacementStack<Locale>;
    return *stack;
}

} // namespace

Locale Locale::current()
{
    if (const Locale* replacement = replacements().top())
        return *replacement;
    // Asked of the system once, at the first call that finds no replacement, and kept from then
    // on.
    static const Locale systemLocale = system();
    return systemLocale;
}

Handle Locale::replaceCurrent(Locale locale)
{
    return replacements().push(std::move(locale));
}

} // namespace Tavon::Ardenix::Platform
