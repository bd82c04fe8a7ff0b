/*
 * Checks the reader of XML property lists and the loose conversions of the Value it produces.
 * parse also takes a root such as an array, while parseDictionary insists on a dict; malformed
 * text gives an empty result, so test it before dereferencing. Reading a Value is more lenient: a
 * missing key or an unsuitable type yields a none, empty or zero value, which lets lookups be
 * chained.
 */
#include "engine/assets/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(PropertyList, ReadsEveryKindOfValue) {
    auto root = PropertyList::parseDictionary(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//x//DTD PLIST 1.0//EN" "x.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>Tom &amp; Jo</string>
    <key>count</key><integer>-42</integer>
    <key>big</key><integer>9000000000</integer>
    <key>ratio</key><real>2.5</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>when</key><date>2024-01-02T03:04:05Z</date>
    <key>blob</key><data>AAEC</data>
    <key>list</key><array><integer>1</integer><string>two</string><array/></array>
    <key>nested</key><dict><key>deep</key><dict><key>x</key><real>1e3</real></dict></dict>
    <key>empty</key><string/>
</dict>
</plist>)");
    ASSERT_TRUE(root);
    Value v(*root);
    EXPECT_EQ(v["name"].asString(), "Tom & Jo");
    EXPECT_EQ(v["count"].asInt(), -42);
    // Too large for 32 bits, yet it must stay an Integer and not turn into a real.
    EXPECT_EQ(v["big"].type(), Value::Type::Integer);
    EXPECT_DOUBLE_EQ(v["big"].asDouble(), 9e9);
    EXPECT_DOUBLE_EQ(v["ratio"].asDouble(), 2.5);
    EXPECT_TRUE(v["on"].asBool());
    EXPECT_EQ(v["off"].type(), Value::Type::Bool);
    EXPECT_FALSE(v["off"].asBool());
    // Dates and data are handed over as the text in the file; nothing is parsed or decoded.
    EXPECT_EQ(v["when"].asString(), "2024-01-02T03:04:05Z");
    EXPECT_EQ(v["blob"].asString(), "AAEC");
    ASSERT_EQ(v["list"].asVector().size(), 3u);
    EXPECT_EQ(v["list"].asVector()[1].asString(), "two");
    // A self-closing element is a real, empty value of its type, not a missing one.
    EXPECT_EQ(v["list"].asVector()[2].type(), Value::Type::Array);
    EXPECT_DOUBLE_EQ(v["nested"]["deep"]["x"].asDouble(), 1000);
    EXPECT_EQ(v["empty"].type(), Value::Type::String);
    // A missing key gives a none Value that can itself be indexed, so a long path needs no checks
    // along the way.
    EXPECT_TRUE(v["absent"]["further"].isNone());
}

TEST(PropertyList, MalformedTextGivesNothing) {
    std::string deep = "<plist>";
    // These 200 levels are properly closed, so only their depth can be the reason for refusal.
    for (int i = 0; i < 200; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 200; ++i) {
        deep += "</array>";
    }
    deep += "</plist>";
    // Among these are cut-off text, a key without a value, a value without a key, stray characters
    // after a number and an unknown element. The long integer exceeds 64 bits and is refused, not
    // clamped.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist>",
        "<plist></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><integer>99999999999999999999999</integer></plist>",
        "<plist><real>one</real></plist>",
        "<plist><colour>red</colour></plist>",
        "<plist><dict><key>a</key><integer>1</integer>",
        deep,
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(PropertyList::parse(text)) << text.substr(0, 60);
    }
    // Well formed, and refused only because its root is not a dict.
    EXPECT_FALSE(PropertyList::parseDictionary("<plist><array/></plist>"));
    EXPECT_TRUE(PropertyList::parseDictionary("<plist><dict/></plist>"));
}

TEST(PropertyList, NestingWellWithinTheGuardIsRead) {
    std::string text = "<plist>";
    // Together with the 200 levels refused above, this places the limit on depth somewhere between
    // 40 and 200.
    for (int i = 0; i < 40; ++i) {
        text += "<array>";
    }
    text += "<integer>7</integer>";
    for (int i = 0; i < 40; ++i) {
        text += "</array>";
    }
    text += "</plist>";
    auto v = PropertyList::parse(text);
    ASSERT_TRUE(v);
    // Points into v, so v must stay alive and unchanged during the walk down.
    const Value* inner = &*v;
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(inner->asVector().size(), 1u);
        inner = &inner->asVector()[0];
    }
    EXPECT_EQ(inner->asInt(), 7);
}

TEST(Value, LooseReadersConvertBetweenTypes) {
    struct Case {
        Value v;
        bool b;
        int i;
        double d;
        const char* s;
    };
    // Each row gives the value read as bool, int, double and text. Fractions are cut off (2.75
    // gives 2, 3.9 gives 3) and 1e20 is clamped to the largest int. The text "true" is true as a
    // bool but 0 as a number.
    const Case cases[] = {
        {Value("12"), true, 12, 12, "12"},    {Value("2.75"), true, 2, 2.75, "2.75"},
        {Value("true"), true, 0, 0, "true"},  {Value("abc"), false, 0, 0, "abc"},
        {Value(3.9), true, 3, 3.9, "3.9"},    {Value(1e20), true, 2147483647, 1e20, "1e+20"},
        {Value(false), false, 0, 0, "false"}, {Value(7LL), true, 7, 7, "7"},
        {Value(), false, 0, 0, ""},           {Value(ValueVector{Value(1)}), false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(c.v.asBool(), c.b);
        EXPECT_EQ(c.v.asInt(), c.i);
        EXPECT_DOUBLE_EQ(c.v.asDouble(), c.d);
        EXPECT_EQ(c.v.asString(), c.s);
    }
    // Asking a number for its map, or a string for a key, gives an empty answer and no failure.
    EXPECT_TRUE(Value(1).asMap().empty());
    EXPECT_TRUE(Value("x")["key"].isNone());
}
