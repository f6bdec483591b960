// The numbers that the user's own UI files and themes give their elements.
//
// The host's UI files are read as they always were: a length that holds no number is 0, one too large for its type is
// not set, and so on. A file of the user's folder is written by hand, so each of its numbers is read strictly, as a
// file that the library keeps: a number that is no number, is not finite, lies beyond what its attribute holds, makes
// a width or a height below zero, or sizes or places part of a window past what a screen shows is not given to the
// element, and the one who wrote it is told why.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavon::Ardenix::Framework {

/// A value of a user's element that is not taken.
struct RefusedNumber {
    std::string key;
    std::string value;
    /// Such as "it is not a finite number".
    std::string reason;
    /// The element's other attributes that are not taken with it, as those that size one grid with it.
    std::vector<std::string> alsoKeys;
};

/// Takes out of the attributes of an element of the user's each value that is not taken, and returns them in name
/// order. What an attribute must hold follows from the element's class: its declared attributes, the positions, sizes
/// and spacings that every object reads, and the few numbers that some classes read of their own. A value that binds a
/// data source, or that the host's defaults fill in, is the binding's.
std::vector<RefusedNumber> takeRefusedNumbers(const std::string& element, AttributeMap& attributes);

/// The same for the sizes and places of part of a window that a user's layout gives the objects that it builds, as
/// `element` ("palette", "tab-group", "panel") reads them, and for those alone: the layout's own values, such as its
/// palettes' frames, are bounded by the layout, and `boundElsewhere` names them.
std::vector<RefusedNumber> takeWindowNumbersOfALayout(
    const std::string& element, AttributeMap& attributes, std::initializer_list<std::string_view> boundElsewhere);

/// For an element of the host's own files, which keep what they always had: the values that a user's would not be
/// given, but that the host's reading takes as well as it can (a length that holds no number is 0, one past what it
/// holds is not set). Those that it cannot read at all are left to the element, which they cost.
std::vector<RefusedNumber> numbersTakenLeniently(const std::string& element, const AttributeMap& attributes);

/// The line of such a value, after its place: "<palette> is given the width "abc" all the same, though it is not a
/// number." `what` is the element, as "<palette>".
std::string describeTakenLeniently(const std::string& what, const RefusedNumber& taken);

/// The first value, in name order, that the element's declared attribute of its name cannot read at all, and that
/// costs the element; nothing when there is none.
std::optional<RefusedNumber> unreadableValue(const std::string& element, const AttributeMap& attributes);

} // namespace Tavon::Ardenix::Framework
