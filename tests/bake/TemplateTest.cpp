/*
 * Checks the text side of the bake without drawing anything: filling templates from parameters,
 * placing icons, evaluating formulas and reading manifest lines. Templates go through an expander
 * built over the sandbox's sources and, where needed, an icon set, and the results are compared as
 * text. Faults in templates come as a thrown BakeError, while readManifest collects its faults in
 * a list.
 */
#include "BakeSandbox.h"

#include "bake/Expression.h"
#include "bake/IconSet.h"
#include "bake/Manifest.h"
#include "bake/TemplateExpander.h"

#include <cmath>

using bake::testing::BakeSandbox;

TEST(Template, ParametersExpressionsDefaultsAndIncludesFillTheText) {
    BakeSandbox box(false);
    // tone has a default and may be left out; size has none and has to come from the include.
    box.writeSource("frag.svgf", "<!--#default tone=\"dark\"-->[${tone}:${size * 2}]");
    const bake::SourceFiles files(box.options.assets, "assets");
    const bake::IconSet icons(box.options.icons);
    const bake::TemplateExpander expander(files, &icons);
    const bake::Params params{
        {"color", "#ff0000"}, {"w", "120"}, {"h", "40"}, {"t", "0.25"}, {"label", "R&B <1>"}};
    // With w 120, h 40 and t 0.25, (w + h) / 3 is 160 / 3, written to six decimals, and clamp(t *
    // 8, 0, 1) cuts 2 to 1. A default does not replace a given value: shade becomes 120 / 4, while
    // color keeps #ff0000. A doubled dollar sign leaves the braces as plain text.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"fill=\"${color}\"", "fill=\"#ff0000\""},
        {"${w / 2} ${h-4} ${t * 360}", "60 36 90"},
        {"${ (w + h) / 3 }", "53.333333"},
        {"${t < 0.5 ? 1 : 0}|${cos(180)}|${min(w, h, 7)}|${clamp(t * 8, 0, 1)}", "1|-1|7|1"},
        {"${label}", "R&amp;B &lt;1&gt;"},
        {"$${w}", "${w}"},
        {"<!--#default shade=\"${w / 4}\" color=\"blue\"-->${shade} ${color}", "30 #ff0000"},
        {"<!--#include file=\"frag.svgf\" size=\"${h}\"-->", "[dark:80]"},
        {"<!--#include file=\"frag.svgf\" size=\"1\" tone=\"light\"-->", "[light:2]"},
    };
    for (const auto& c : cases) {
        // The last argument says that the text is markup, which turns & and < in a value into
        // entities.
        EXPECT_EQ(expander.expandText(c.text, {"t.svg", 1}, params, true), c.expected) << c.text;
    }
    // Outside markup (sound recipes) text goes in as it is.
    EXPECT_EQ(expander.expandText("say ${label}", {"t.snd", 1}, params, false), "say R&B <1>");
}

TEST(Template, IconsKeepTheirGradientsApart) {
    BakeSandbox box(false);
    const bake::SourceFiles files(box.options.assets, "assets");
    const bake::IconSet icons(box.options.icons);
    const bake::TemplateExpander expander(files, &icons);
    // The four slots are an icon with a box, one whose width is itself a parameter, one with a box
    // but no name, and one with a name but no box.
    const std::string text = expander.expandText(
        "${icon:star 0 0 10 10}${icon:love 10 0 ${w} 10}${icon: 1 2 3 4}<svg>${icon:wide}</svg>",
        {"t.svg", 1}, {{"w", "20"}}, true);
    EXPECT_NE(text.find("<svg x=\"0\" y=\"0\" width=\"10\" height=\"10\" viewBox=\"0 0 32 32\">"),
              std::string::npos);
    EXPECT_NE(text.find("<svg x=\"10\" y=\"0\" width=\"20\" height=\"10\""), std::string::npos);
    // Ids have to be unique within one SVG document, so two gradients both called g get a numbered
    // prefix, and the url references follow. Otherwise one icon could be painted with the other's
    // gradient.
    EXPECT_NE(text.find("id=\"icon1-g\""), std::string::npos);
    EXPECT_NE(text.find("url(#icon1-g)"), std::string::npos);
    EXPECT_NE(text.find("id=\"icon2-g\""), std::string::npos);
    EXPECT_NE(text.find("url(#icon2-g)"), std::string::npos);
    EXPECT_EQ(text.find("url(#g)"), std::string::npos);
    EXPECT_NE(text.find("stop-color=\"#ffe27a\""), std::string::npos) << "colours are not ids";
    // Without a box an icon fills the viewport around it; an empty slot draws nothing.
    EXPECT_NE(text.find("<svg><svg x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" viewBox=\"0 0 64 16\">"),
              std::string::npos);
    // The nameless slot's box starts at x 1, so no element with that position may appear.
    EXPECT_EQ(text.find("<svg x=\"1\""), std::string::npos);
}

TEST(Template, FaultsNameTheLine) {
    BakeSandbox box(false);
    const bake::SourceFiles files(box.options.assets, "assets");
    // With no icon set, an icon reference is itself a fault; one case below relies on this.
    const bake::TemplateExpander expander(files, nullptr);
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"a\nb ${nothing}", "t.svg:2: in ${nothing}: unknown parameter \"nothing\""},
        {"a\n\n${w +}", "t.svg:3"},
        {"${color * 2}", "parameter color is not a number"},
        {"x ${w", "t.svg:1: a ${ is not closed"},
        {"\n<!--#include file=\"../up.svgf\"-->", "t.svg:2: an include names its fragment"},
        {"<!--#include file=\"none.svgf\"-->", "no file assets/none.svgf"},
        {"${icon:star}", "no icon set"},
        {"${w / 0}", "not a finite number"},
        {"${max()}", "at least one"},
    };
    for (const auto& c : cases) {
        try {
            expander.expandText(c.text, {"t.svg", 1}, {{"w", "10"}, {"color", "red"}}, true);
            // Reached when nothing was thrown. An exception of an unrelated type passes the
            // handler by and fails the test on its own.
            ADD_FAILURE() << "no fault for " << c.text;
        } catch (const bake::BakeError& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.said), std::string::npos) << fault.what();
        }
    }
}

TEST(Template, NumbersAreWrittenShortAndExact) {
    EXPECT_EQ(bake::Expression::format(0.5), "0.5");
    // At six decimals this rounds to zero, and the minus sign has to go too.
    EXPECT_EQ(bake::Expression::format(-0.0000001), "0");
    EXPECT_EQ(bake::Expression::format(1.0 / 67), "0.014925");
    EXPECT_EQ(bake::Expression::format(1e7), "10000000");
    // Knows no names, so the formulas below have to work from constants and functions.
    const auto none = [](std::string_view) { return std::optional<double>(); };
    // Powers group from the right: 2 ^ 9 is 512, where grouping from the left would give 64.
    EXPECT_EQ(bake::Expression::evaluate("2 ^ 3 ^ 2", none), 512);
    EXPECT_EQ(bake::Expression::evaluate("-2 * 3 + 10 % 4", none), -4);
    EXPECT_EQ(bake::Expression::evaluate("1 < 2 && !(3 == 4) || 0", none), 1);
    // Angles are in degrees: 0.5 + 1 + 45 gives 46.5.
    EXPECT_NEAR(bake::Expression::evaluate("smoothstep(0, 1, 0.5) + sin(90) + atan2(1, 1)", none), 46.5,
                1e-9);
}

TEST(Manifest, WordsQuotesAndComments) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(bake::splitWords("a  b\tc # note"), (Words{"a", "b", "c"}));
    // A # inside a word does not start a comment, so c=#ff0000 survives. Quotes may also open in
    // the middle of a word, and are dropped.
    EXPECT_EQ(bake::splitWords("\"big win_%05d.png\" kit/x.svg label=\"Two words\" c=#ff0000"),
              (Words{"big win_%05d.png", "kit/x.svg", "label=Two words", "c=#ff0000"}));
    EXPECT_EQ(bake::splitWords("say=\"a \\\"b\\\" \\\\ c\""), (Words{"say=a \"b\" \\ c"}));
    EXPECT_EQ(bake::splitWords("   # all comment"), Words{});
    EXPECT_THROW(bake::splitWords("\"open"), std::invalid_argument);

    std::vector<std::string> errors;
    // The indented line is a frame of the sheet above it; the unindented line after it is an
    // output again.
    const auto manifest = bake::readManifest(
        "x.png kit/a.svg w=10 h=5 density=1.5 format=jpg quality=70 tone=warm\n"
        "sheet s.plist s.png density=1 w=8 tint=red\n"
        "  \"f%d\" icon:star range=2..4 h=3\n"
        "back.png kit/a.svg\n",
        "m.manifest", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(manifest.outputs.size(), 2u);
    // Settings such as density and format go into keys, while tone is left among the parameters
    // for the template.
    EXPECT_EQ(manifest.outputs[0].keys.density, 1.5);
    EXPECT_EQ(manifest.outputs[0].keys.format, bake::PictureFormat::Jpg);
    EXPECT_EQ(manifest.outputs[0].params, (bake::Params{{"tone", "warm"}}));
    ASSERT_EQ(manifest.sheets.size(), 1u);
    EXPECT_EQ(manifest.sheets[0].params, (bake::Params{{"tint", "red"}}));
    ASSERT_EQ(manifest.sheets[0].frames.size(), 1u);
    EXPECT_EQ(manifest.sheets[0].frames[0].range->last, 4);
    EXPECT_EQ(manifest.outputs[1].origin.line, 4);

    // Among these are a range running backwards, a width of 0, a number field without a range, and
    // two number fields for one range.
    const char* faults[] = {
        "../x.png icon:star",      "x.png font:/etc/passwd",
        "x.png copy:assets/a.txt", "x.wav sounds/a.snd",
        "x.png icon:star w=0",     "x.png icon:star range=3..1",
        "x.txt icon:star",         "sheet a.plist b.png count=2",
        "x.png icon:star loose",   "x.png kit/a.txt",
        "%d.png icon:star",        "x%d%d.png icon:star range=1..2",
    };
    for (const char* line : faults) {
        // The list is shared by all passes, so it is emptied to count the faults of one line. The
        // newline put ahead of that line makes 2 the number to report.
        errors.clear();
        bake::readManifest(std::string("\n") + line + "\n", "m.manifest", errors);
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_TRUE(errors[0].starts_with("m.manifest:2: ")) << errors[0];
    }
}
