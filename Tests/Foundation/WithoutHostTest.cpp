/*
 * Checks that units, documents, the version and the string table still answer when there are no
 * application services, which the first assertion makes sure of.
 */
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/Units.h"
#include "Vantakit/Public/VersionData.h"
#include "Vantakit/Public/XmlDocument.h"

#include <gtest/gtest.h>

namespace Tavon::Ardenix::Utility {
namespace {

TEST(WithoutHostTest, WhatNeedsTheHostGivesAPlainAnswer)
{
    ASSERT_FALSE(_AppServices());

    // An inch counts 72 pixels, so 2 × 72 = 144.
    EXPECT_EQ(Units<int>::toPixels(L"2in"), 144);
    EXPECT_EQ(Units<int>::toPixels(L"3u"), 3);
    EXPECT_FALSE(XML::Document().load("presets.xml"));
    EXPECT_EQ(VersionData::getVersionString(), "");

    String::Table::finalize();
    EXPECT_EQ(String::Table::instance()->getString(L"Dialogs", L"OK"), L"?OK?");
    String::Table::finalize();
}

} // namespace
} // namespace Tavon::Ardenix::Utility
