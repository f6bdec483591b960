/*
 * Passes help anchors to the handler on top of one process-wide stack, and keeps the help book's
 * name beside it.
 */
#include "Platform/Web/HelpManager.h"

#include "Platform/Foundation/ReplacementStack.h"

namespace Tavon::Ardenix::Platform {

namespace {

ReplacementStack<HelpAnchorHandler>& handlers()
{
    static ReplacementStack<HelpAnchorHandler> stack;
    return stack;
}

String& bookName()
{
    static String name;
    return name;
}

} // namespace

Handle replaceHelpAnchorHandler(HelpAnchorHandler handler)
{
    return handlers().push(std::move(handler));
}

void openHelpAnchor(const String& anchor, const String& book)
{
    // The top handler may be an empty std::function, whose call would throw; the anchor is then
    // dropped, not passed to an earlier handler.
    if (const HelpAnchorHandler* handler = handlers().top(); handler && *handler)
        (*handler)(anchor, book);
}

const String& helpBookName()
{
    return bookName();
}

void setHelpBookName(const String& name)
{
    bookName() = name;
}

} // namespace Tavon::Ardenix::Platform
