// Every kind of XML file, against what no reader of XML may take.
#include "Tests/Files/Battery.h"

namespace Tavon::Ardenix::Testing::Battery {

namespace {

const Row kXml[] = {
    {"layout", "deep", "its elements nest more than 4096 deep"},
    {"settings", "deep", "its elements nest more than 4096 deep"},
    {"theme", "deep", "its elements nest more than 4096 deep"},
    {"UI file", "deep", "its elements nest more than 4096 deep"},
    {"string table", "deep", "its elements nest more than 4096 deep"},
    {"layout", "wide", "it holds more than 250000 elements"},
    {"settings", "wide", "it holds more than 250000 elements"},
    {"theme", "wide", "it holds more than 250000 elements"},
    {"UI file", "wide", "it holds more than 250000 elements"},
    {"string table", "wide", "it holds more than 250000 elements"},
    {"layout", "huge count", "it holds more than 1000000 attributes"},
    {"settings", "huge count", "it holds more than 1000000 attributes"},
    {"theme", "huge count", "it holds more than 1000000 attributes"},
    {"UI file", "huge count", "it holds more than 1000000 attributes"},
    {"string table", "huge count", "it holds more than 1000000 attributes"},
    {"layout", "long token", "the value of \"v\" is longer than 1 MB"},
    {"settings", "long token", "the value of \"v\" is longer than 1 MB"},
    {"theme", "long token", "the value of \"v\" is longer than 1 MB"},
    {"UI file", "long token", "the value of \"v\" is longer than 1 MB"},
    {"string table", "long token", "the value of \"v\" is longer than 1 MB"},
    {"layout", "huge size", "it is larger than 32 MB"},
    {"settings", "huge size", "it is larger than 32 MB"},
    {"theme", "huge size", "it is larger than 32 MB"},
    {"UI file", "huge size", "it is larger than 32 MB"},
    {"string table", "huge size", "it is larger than 32 MB"},
    // What each element of its type would be given, however many.
    {"theme", "entry of many attributes",
        "line 1: the <control> for <label> is ignored: it gives 302 attributes, and an entry may give at most 256"},
    // Read again at each switch of layouts: told once.
    {"theme across switches", "value not taken", "the theme gives <label> the width \"nan\", which is not taken"},
    {"theme across switches", "entry of many attributes", "it gives 302 attributes"},
    {"theme across switches", "cut in a character", "cannot be read (line 1: partial character)"},
    // What is told of an element before a fault in a file that is refused.
    {"UI file width", "number before a fault", "not well-formed (invalid token)"},
    {"UI file font size", "number before a fault", "not well-formed (invalid token)"},
    {"theme width", "number before a fault", "not well-formed (invalid token)"},
    {"theme border colour", "number before a fault", "not well-formed (invalid token)"},
    {"layout", "number before a fault", "not well-formed (invalid token)"},
    {"loaded named layout", "number before a fault", "not well-formed (invalid token)"},
    {"selected preset", "number before a fault", "not well-formed (invalid token)"},
    {"read setting", "number before a fault", "not well-formed (invalid token)"},
    // How editors write them: read as the sound file.
    {"theme", "byte-order mark", ""},
    {"UI file", "byte-order mark", ""},
    {"string table", "byte-order mark", ""},
    {"theme", "CR LF ends", ""},
    {"UI file", "CR LF ends", ""},
    {"string table", "CR LF ends", ""},
    {"theme", "UTF-16 text", ""},
    {"UI file", "UTF-16 text", ""},
    {"string table", "UTF-16 text", ""},
    // The other kinds of XML file of the user's folder, as editors write them: read as the sound file. Settings that
    // are UTF-16 under a declaration of UTF-8 cannot be read, and are kept aside.
    {"settings", "byte-order mark", ""},
    {"presets", "byte-order mark", ""},
    {"given UI file", "byte-order mark", ""},
    {"settings", "CR LF ends", ""},
    {"presets", "CR LF ends", ""},
    {"given UI file", "CR LF ends", ""},
    {"presets", "UTF-16 text", ""},
    {"given UI file", "UTF-16 text", ""},
    {"settings", "UTF-16 text", "cannot be read (line 1: encoding specified in XML declaration is incorrect)"},
    // Cut short past a character: told by where the parser finds the cut.
    {"settings", "cut short", ": unclosed token), and start afresh"},
    {"theme", "cut short", "cannot be read (line 1: unclosed token)"},
    {"UI file", "cut short", "cannot be read (line 1: unclosed token)"},
    {"string table", "cut short", "cannot be read (line 1: unclosed token)"},
    // A UI file that the user names is held to the bounds of every other.
    {"given UI file", "deep", "its elements nest more than 4096 deep"},
    {"given UI file", "wide", "it holds more than 250000 elements"},
    {"given UI file", "huge count", "it holds more than 1000000 attributes"},
    {"given UI file", "long token", "the value of \"v\" is longer than 1 MB"},
    {"given UI file", "huge size", "it is larger than 32 MB"},
    // What a file that is only read holds and the library does not know is passed over, and stays in the file; the
    // layout, which is written anew, is kept aside.
    {"theme", "unknown element", ""},
    {"UI file", "unknown element", ""},
    {"string table", "unknown element", ""},
    {"theme", "unknown attribute", ""},
    {"UI file", "unknown attribute", ""},
    {"string table", "unknown attribute", ""},
    {"layout", "unknown element", "<hologram> is an element that this version does not know"},
    // What one load reads is bounded by what its files hold together, however often they name one file.
    {"UI file", "large file included many times",
        "\"Large.xml\" is not read: the files that one load reads hold at most 64 MB together"},
    {"given UI file", "large file included many times",
        "\"Large.xml\" is not read: the files that one load reads hold at most 64 MB together"},
    // What the library does not understand is kept.
    {"settings", "unknown element", ""},
    {"presets", "unknown element", ""},
    {"settings", "what the run does not make", ""},
    // What refers to an entity that is not read is written empty, and the file as it was is kept aside; so is one whose
    // document type declaration and CDATA sections a save leaves out.
    {"presets", "entity outside the file",
        "hold a document type declaration and a reference to what is not read (\"file://"},
    {"settings", "document type and CDATA",
        "hold a document type declaration and a CDATA section, which the saved file leaves out"},
    {"presets", "document type and CDATA",
        "hold a document type declaration and a CDATA section, which the saved file leaves out"},
    {"layout", "document type and CDATA",
        "holds 1 document type declaration and 1 CDATA section, which this version does not keep"},
    {"layout load", "three large files",
        "the files of the user's folder that one layout names build at most 20000 objects together", "UI/Large.xml"},
    {"layout load", "large file named by many loads",
        "is not read, nor any later file of the user's folder that the layout names: together they would hold more "
        "than 64 MB",
        "UI/Large.xml"},
    {"layout", "many groups", "it holds more than 5000 palettes, docks, tab groups, panels, bars and loaded files"},
    {"layout", "newer version", "it was written by version 99.1.0.0, which is newer than this one"},
    {"layout", "unknown parts", "<hologram> is an element that this version does not know"},
    {"layout", "panel listed twice",
        "the panel \"sliders-panel\" is listed more than once, and only the first is shown"},
    // So is each of the other elements that name one object.
    {"layout", "custom panel listed twice", "the custom panel 1 is listed more than once, and only the first is shown"},
    {"layout", "bar listed twice", "the bar \"tools-bar\" is listed more than once, and only the first is shown"},
    {"layout", "bar of another's file",
        "the bar \"tools-bar-2\" shows the file \"Bars/Tools.xml\", as a bar before it does, so it is not shown"},
    {"layout", "dock listed twice",
        "the dock \"right\" of screen 0 is listed more than once, and only the first is shown, with what it holds"},
    {"layout", "palette inside a palette",
        "the palette \"inner\" stands inside another, so it is not shown, nor what it holds"},
    {"layout", "load listed twice", "the load \"quick-palette\" is listed more than once, and only the first is shown"},
    {"layout", "values that cannot be shown", "\"height\" of the panel \"sliders-panel\" cannot be \"value:nan;\""},
    {"layout", "foreign container", "by the sources \"snap-to-grid\", which belong to no container of it"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Xml, HostileFilesTest, testing::ValuesIn(kXml), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
