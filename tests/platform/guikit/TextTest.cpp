// 8-bit text conversion and the font faces that stand in for the product's font names.
#include "platform/guikit/FontResolver.h"
#include "platform/guikit/TextEncoding.h"

#include <gtest/gtest.h>

using namespace Kelvorn::guikit;

TEST(TextEncoding, MapsWindows1252BytesToUtf8)
{
    EXPECT_EQ(toUtf8("abc"), "abc");
    EXPECT_EQ(toUtf8("\xE9"), "\xC3\xA9");     // e acute
    EXPECT_EQ(toUtf8("\x80"), "\xE2\x82\xAC"); // euro sign
    EXPECT_EQ(toUtf8("\x81\xFF"), "\xC2\x81\xC3\xBF");
    EXPECT_EQ(toUtf8(nullptr), "");
}

TEST(FontResolver, ProductFacesResolveToInstalledFamilies)
{
    EXPECT_EQ(resolveFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(resolveFontFamily("Comic Sans MS"), "Comic Neue");
    EXPECT_FALSE(resolveFontFamily("No Such Face 123").empty());
}
