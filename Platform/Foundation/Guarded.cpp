/*
 * Runs a callback and turns whatever leaves it into one log line, even the std::bad_function_call
 * that calling an empty std::function throws.
 */
#include "Platform/Foundation/Guarded.h"

#include "Platform/Foundation/Log.h"

#include <exception>
#include <string>

namespace Tavon::Ardenix::Platform {

void callGuarded(std::string_view subject, const std::function<void()>& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        log(std::string(subject) + " failed: " + error.what());
    } catch (...) {
        log(std::string(subject) + " failed.");
    }
}

} // namespace Tavon::Ardenix::Platform
