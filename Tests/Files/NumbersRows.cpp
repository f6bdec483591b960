// Every file that stores numbers, against numbers that are no numbers, bad encodings, line ends, repeats and cuts.
#include "Tests/Files/Battery.h"

namespace Tavon::Ardenix::Testing::Battery {

namespace {

// Each row names a kind of file, then an attack, then words looked for in what is told of it. The
// same bad number is told in different ways: the key set counts it as one line that is no binding,
// while the preset and the setting tell apart what is not finite, not a number or beyond the type.
// The setting's number stands before "px", so the junk "12px3" is read as "12px3px", and a missing
// number leaves just "px". A size is also bounded at both ends: -1 is below zero, and 32768 and
// 1e5, which is 100000, are both too long for a window.
const Row kNumbers[] = {
    {"opened key set", "none", ""},
    {"opened key set", "NaN", "1 line that is no binding"},
    {"opened key set", "infinity", "1 line that is no binding"},
    {"opened key set", "minus infinity", "1 line that is no binding"},
    {"opened key set", "huge number", "1 line that is no binding"},
    {"opened key set", "negative number", "1 line that is no binding"},
    {"opened key set", "number past 32 bits", "1 line that is no binding"},
    {"opened key set", "number with an exponent", "1 line that is no binding"},
    {"opened key set", "word for a number", "1 line that is no binding"},
    {"opened key set", "number with trailing junk", "1 line that is no binding"},
    {"opened key set", "no number", "1 line that is no binding"},
    {"opened key set", "number of many digits", "1 line that is no binding"},
    {"opened key set", "hexadecimal number", "1 line that is no binding"},
    {"opened key set", "number with a plus sign", ""},
    {"opened key set", "zero byte", "1 line that is no binding"},
    {"opened key set", "byte that is not UTF-8", "1 line that is no binding"},
    {"opened key set", "byte-order mark", ""},
    {"opened key set", "CR LF ends", ""},
    {"opened key set", "UTF-16 text", "is UTF-16 text"},
    {"opened key set", "cut short", "a last line that has no end"},
    {"opened key set", "duplicates", "bound before"},
    {"opened key set", "huge size", "it is larger than 1 MB"},
    {"opened key set", "many bindings", "is opened without 10000 lines after its first 20000 keys bound"},

    {"selected preset", "none", ""},
    {"selected preset", "NaN", "holds \"nan\" for \"pen-scale\", which is not a finite number"},
    {"selected preset", "infinity", "holds \"inf\" for \"pen-scale\", which is not a finite number"},
    {"selected preset", "minus infinity", "holds \"-inf\" for \"pen-scale\", which is not a finite number"},
    {"selected preset", "huge number", "holds \"1e999\" for \"pen-scale\", which lies beyond what its type holds"},
    {"selected preset", "negative number", ""},
    {"selected preset", "number past 32 bits", ""},
    {"selected preset", "number with an exponent", ""},
    {"selected preset", "word for a number", "holds \"many\" for \"pen-scale\", which is not a number"},
    {"selected preset", "number with trailing junk", "holds \"12px3\" for \"pen-scale\", which is not a number"},
    {"selected preset", "no number", "holds \"\" for \"pen-scale\", which is not a number"},
    {"selected preset", "number of many digits", "for \"pen-scale\", which lies beyond what its type holds"},
    {"selected preset", "hexadecimal number", "holds \"0x10\" for \"pen-scale\", which is not a number"},
    {"selected preset", "number with a plus sign", ""},
    {"selected preset", "zero byte", "not well-formed"},
    {"selected preset", "byte that is not UTF-8", "not well-formed"},
    {"selected preset", "byte-order mark", ""},
    {"selected preset", "CR LF ends", ""},
    {"selected preset", "cut short", "unclosed token"},
    // With no declaration of its own, as editors write one.
    {"selected preset", "UTF-16 text", ""},
    {"selected preset", "duplicates", "1 preset has the name of one before it in its list"},

    {"read setting", "none", ""},
    {"read setting", "NaN", "\"x: nanpx; y: 20px;\" of 'battery-size' is not a finite number"},
    {"read setting", "infinity", "\"x: infpx; y: 20px;\" of 'battery-size' is not a finite number"},
    {"read setting", "minus infinity", "\"x: -infpx; y: 20px;\" of 'battery-size' is not a finite number"},
    {"read setting", "huge number", "\"x: 1e999px; y: 20px;\" of 'battery-size' lies beyond what its type holds"},
    {"read setting", "negative number", "\"x: -1px; y: 20px;\" of 'battery-size' is below zero, which no size can be"},
    {"read setting", "number past 32 bits", "of 'battery-size' lies beyond what its type holds"},
    {"read setting", "number with an exponent",
        "\"x: 1e5px; y: 20px;\" of 'battery-size' is longer than a window can be"},
    {"read setting", "number past a window",
        "\"x: 32768px; y: 20px;\" of 'battery-size' is longer than a window can be"},
    {"read setting", "word for a number", "\"x: manypx; y: 20px;\" of 'battery-size' is not a number"},
    {"read setting", "number with trailing junk", "\"x: 12px3px; y: 20px;\" of 'battery-size' is not a number"},
    {"read setting", "no number", "\"x: px; y: 20px;\" of 'battery-size' is not a number"},
    {"read setting", "number of many digits", "of 'battery-size' lies beyond what its type holds"},
    {"read setting", "hexadecimal number", "\"x: 0x10px; y: 20px;\" of 'battery-size' is not a number"},
    {"read setting", "number with a plus sign", ""},
    {"read setting", "zero byte", "cannot be read"},
    {"read setting", "byte that is not UTF-8", "cannot be read"},
    {"read setting", "byte-order mark", ""},
    {"read setting", "CR LF ends", ""},
    {"read setting", "cut short", "cannot be read"},
    // Its declaration says UTF-8.
    {"read setting", "UTF-16 text", "encoding specified in XML declaration is incorrect"},
    {"read setting", "duplicates", "hold more than one value of 'battery-size'"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Numbers, HostileFilesTest, testing::ValuesIn(kNumbers), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
