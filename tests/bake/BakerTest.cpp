/*
 * Runs whole bakes in sandboxes and judges them by the files they leave and the report they
 * return. Property lists go through framesOf into rectangles, pictures are decoded with Png so
 * that pixels can be compared, and sounds are measured with sox. Several tests depend on the exact
 * contents of the fixture assets, so a change there has to be matched here; the tests of
 * splitting, loudness and errors start from an empty folder and write their own small manifests.
 */
#include "BakeSandbox.h"

#include "bake/ContentHash.h"
#include "bake/Process.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <set>

using bake::testing::BakeSandbox;

namespace {

// The defaulted comparison also gives equality, and orders by x, then y, w and h, which lets
// rectangles be kept in a std::set.
struct Rect {
    int x, y, w, h;
    auto operator<=>(const Rect&) const = default;
};

/// Frame name to rectangle, from a sheet's property list.
std::map<std::string, Rect> framesOf(const std::string& plist, std::string* texture = nullptr) {
    pugi::xml_document document;
    // A failed parse is recorded as a test failure but does not stop the function, which goes on
    // with whatever was read.
    EXPECT_TRUE(document.load_string(plist.c_str()));
    std::map<std::string, Rect> frames;
    const auto root = document.child("plist").child("dict");
    // A property list dictionary is a flat row of key and value elements, so the value of a key is
    // its next sibling, while next_sibling("key") steps over that value to the next key.
    for (auto key = root.child("key"); key; key = key.next_sibling("key")) {
        const auto value = key.next_sibling();
        if (std::string(key.text().get()) == "metadata" && texture != nullptr) {
            for (auto k = value.child("key"); k; k = k.next_sibling("key")) {
                if (std::string(k.text().get()) == "textureFileName") {
                    *texture = k.next_sibling().text().get();
                }
            }
        }
        if (std::string(key.text().get()) != "frames") {
            continue;
        }
        for (auto name = value.child("key"); name; name = name.next_sibling("key")) {
            const auto frame = name.next_sibling();
            for (auto k = frame.child("key"); k; k = k.next_sibling("key")) {
                if (std::string(k.text().get()) == "frame") {
                    Rect rect{};
                    // The rectangle is text, such as {{2,4},{64,32}} for x 2, y 4, width 64 and
                    // height 32; fewer than four numbers fails the test.
                    EXPECT_EQ(std::sscanf(k.next_sibling().text().get(), "{{%d,%d},{%d,%d}}", &rect.x,
                                          &rect.y, &rect.w, &rect.h),
                              4);
                    frames[name.text().get()] = rect;
                }
            }
        }
    }
    return frames;
}

// Owns its surface, so pass it by reference as sameRegion does. A file that cannot be read gives
// cairo's error surface rather than a null pointer; ok() tells the difference before pixels are
// read.
struct Png {
    explicit Png(const std::filesystem::path& file)
        : surface(cairo_image_surface_create_from_png(file.c_str())) {}
    ~Png() { cairo_surface_destroy(surface); }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    std::uint32_t at(int x, int y) const {
        // The stride counts bytes and can exceed four times the width, so the row is found in
        // bytes before the pointer is taken as 32-bit pixels. The coordinates are not checked.
        const auto* data = cairo_image_surface_get_data(surface);
        return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
    }
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    cairo_surface_t* surface;
};

// Compares pixel by pixel once the sizes agree, which keeps the reads of alone in bounds. The
// rectangle has to lie inside the sheet, which is not checked here.
bool sameRegion(const Png& sheet, const Rect& rect, const Png& alone) {
    if (alone.width() != rect.w || alone.height() != rect.h) {
        return false;
    }
    for (int y = 0; y < rect.h; ++y) {
        for (int x = 0; x < rect.w; ++x) {
            if (sheet.at(rect.x + x, rect.y + y) != alone.at(x, y)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST(Baker, SheetFramesShowTheirDrawingsAndIdenticalFramesAreStoredOnce) {
    BakeSandbox box;
    box.bakeCleanly();
    std::string texture;
    const auto frames = framesOf(box.readOutput("ui/sheet.plist"), &texture);
    // The property list names its texture relative to its own folder, without ui/.
    EXPECT_EQ(texture, "sheet.png");
    const Png sheet(box.options.out / "ui/sheet.png");
    // An error surface has no pixels to read, so the test has to stop here rather than go on to
    // the comparisons.
    ASSERT_TRUE(sheet.ok());

    const std::set<std::string> names = {"badge_green", "badge_red", "badge_again", "star",
                                         "spin_0",      "spin_1",    "spin_2",      "spin_3"};
    std::set<std::string> found;
    for (const auto& [name, rect] : frames) {
        found.insert(name);
        EXPECT_GE(rect.x, 0);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.x + rect.w, sheet.width()) << name;
        EXPECT_LE(rect.y + rect.h, sheet.height()) << name;
    }
    EXPECT_EQ(found, names);

    // A frame is the same picture as the line drawn alone.
    EXPECT_TRUE(sameRegion(sheet, frames.at("star"), Png(box.options.out / "ui/star.png")));
    EXPECT_TRUE(sameRegion(sheet, frames.at("badge_green"), Png(box.options.out / "ui/badge_green.png")));

    // Same inputs (badge_again) and same pixels from other inputs (a full turn of the spinner) share a place;
    // different drawings never overlap.
    EXPECT_EQ(frames.at("badge_again"), frames.at("badge_green"));
    EXPECT_EQ(frames.at("spin_3"), frames.at("spin_0"));
    std::set<Rect> distinct;
    for (const auto& [name, rect] : frames) {
        distinct.insert(rect);
    }
    // Eight names less the two that share a place leave six: badge_green, badge_red, star, spin_0,
    // spin_1 and spin_2.
    EXPECT_EQ(distinct.size(), 6u);
    for (auto a = distinct.begin(); a != distinct.end(); ++a) {
        for (auto b = std::next(a); b != distinct.end(); ++b) {
            // Rectangles that merely touch count as apart: x 0 with w 10 and a neighbour at x 10
            // gives 10 <= 10.
            const bool apart =
                a->x + a->w <= b->x || b->x + b->w <= a->x || a->y + a->h <= b->y || b->y + b->h <= a->y;
            EXPECT_TRUE(apart) << a->x << "," << a->y << " and " << b->x << "," << b->y;
        }
    }
}

TEST(Baker, SequencesMakeOneOutputPerNumberAndDensitiesAreListed) {
    BakeSandbox box;
    box.bakeCleanly();
    std::set<std::string> spins;
    std::set<std::string> pictures;
    for (const auto& [path, bytes] : box.contents()) {
        if (path.starts_with("spin/")) {
            spins.insert(path);
            // Equal bytes count once in the set. With t at 0, 1/7, 2/7 and so on up to 1, the
            // eight pictures leave seven.
            pictures.insert(bytes);
        }
    }
    EXPECT_EQ(spins, (std::set<std::string>{"spin/spin_00.png", "spin/spin_01.png", "spin/spin_02.png",
                                            "spin/spin_03.png", "spin/spin_04.png", "spin/spin_05.png",
                                            "spin/spin_06.png", "spin/spin_07.png"}));
    // ${t} runs from 0 to 1: the spinner turns from frame to frame, and the last is a full turn.
    EXPECT_EQ(pictures.size(), 7u);
    EXPECT_EQ(box.readOutput("spin/spin_00.png"), box.readOutput("spin/spin_07.png"));
    EXPECT_TRUE(box.hasOutput("NumberVoice/B1.mp3"));
    EXPECT_TRUE(box.hasOutput("NumberVoice/B2.mp3"));
    // A recipe of command lines ends in lame's own line: an MPEG frame from the first byte.
    const std::string pop = box.readOutput("sounds/pop.mp3");
    // Stops when the file is missing or tiny, as the next lines index into it.
    ASSERT_GT(pop.size(), 400u);
    EXPECT_EQ(static_cast<unsigned char>(pop[0]), 0xff);
    EXPECT_EQ(static_cast<unsigned char>(pop[1]) & 0xe0, 0xe0);

    const std::string densities = box.readOutput("densities.txt");
    // A line is the output's path, a tab and its density; the newline in the search keeps 2 from
    // matching the start of a longer number.
    EXPECT_NE(densities.find("spin/spin_07.png\t2\n"), std::string::npos);
    EXPECT_NE(densities.find("ui/love.png\t1\n"), std::string::npos);
    EXPECT_NE(densities.find("bg/sky.jpg\t1\n"), std::string::npos);
    EXPECT_NE(densities.find("ui/sheet.png\t2\n"), std::string::npos);
    // Density belongs to pictures, so sounds must stay out of the list.
    EXPECT_EQ(densities.find(".mp3"), std::string::npos);
    // The other kinds arrive as they are.
    EXPECT_EQ(box.readOutput("menu/Scene.csb"), "node root size=100,100\n");
    EXPECT_EQ(box.readOutput("fonts/title.ttf").size(),
              std::filesystem::file_size("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    // These three bytes open a JPEG file, so the picture was encoded as its name says.
    EXPECT_EQ(box.readOutput("bg/sky.jpg").substr(0, 3), "\xff\xd8\xff");
}

TEST(Baker, UnchangedInputsRewriteNothingAndAChangeRemakesOnlyItsOutputs) {
    BakeSandbox box;
    box.bakeCleanly();
    const auto before = box.times();

    // Nothing changed between the two bakes, so the second makes nothing and leaves the
    // modification times, that of densities.txt included, as they were.
    const auto again = box.bakeCleanly();
    EXPECT_EQ(again.made, 0);
    EXPECT_GT(again.upToDate, 10);
    EXPECT_EQ(box.times(), before);

    // The spinner feeds eight pictures and the sheet, nothing else.
    std::string spinner = box.readSource("kit/spinner.svg");
    // Swaps one seven-character colour for another. If the fixture loses the old colour, find
    // gives npos and replace throws.
    spinner.replace(spinner.find("#ffb21e"), 7, "#3a9a3a");
    box.writeSource("kit/spinner.svg", spinner);
    const auto changed = box.bakeCleanly();
    // Compared as a set, so the order in which outputs are reported does not matter.
    std::set<std::string> made(changed.madeOutputs.begin(), changed.madeOutputs.end());
    std::set<std::string> expected{"ui/sheet.plist", "ui/sheet.png"};
    for (int i = 0; i < 8; ++i) {
        expected.insert("spin/spin_0" + std::to_string(i) + ".png");
    }
    EXPECT_EQ(made, expected);
    for (const auto& [path, time] : box.times()) {
        // The property list and densities.txt stay out of this check, so it asks nothing about
        // their times. For the other outputs a changed time and a place in expected must go
        // together, which catches both a missed output and a needless rewrite.
        if (path != "ui/sheet.plist" && path != "densities.txt") {
            EXPECT_EQ(time != before.at(path), expected.contains(path)) << path;
        }
    }

    // An output removed from the manifests leaves build/assets; one deleted by hand comes back.
    std::string manifest = box.readSource("fixture.manifest");
    // Erases from the output's name through its newline: a name at 10 and a newline at 30 give a
    // count of 21, which covers characters 10 to 30.
    manifest.erase(manifest.find("ui/love.png"),
                   manifest.find('\n', manifest.find("ui/love.png")) - manifest.find("ui/love.png") + 1);
    box.writeSource("fixture.manifest", manifest);
    std::filesystem::remove(box.options.out / "ui/star.png");
    const auto pruned = box.bakeCleanly();
    // Counts the output dropped from the manifest, not the star picture deleted by hand, which is
    // made again instead.
    EXPECT_EQ(pruned.removed, 1);
    EXPECT_EQ(pruned.madeOutputs, std::vector<std::string>{"ui/star.png"});
    EXPECT_FALSE(box.hasOutput("ui/love.png"));
    EXPECT_EQ(box.readOutput("densities.txt").find("ui/love.png"), std::string::npos);
}

TEST(Baker, SameInputsGiveTheSameBytes) {
    BakeSandbox first;
    first.bakeCleanly();
    BakeSandbox second;
    second.options.jobs = 1;
    second.bakeCleanly();
    const auto a = first.contents();
    const auto b = second.contents();
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        EXPECT_EQ(bake::ContentHash::of(bytes), bake::ContentHash::of(b.at(path))) << path;
        // A tIME chunk in a PNG records when the picture was last changed, which would make its
        // bytes depend on the moment of the bake.
        if (path.ends_with(".png")) {
            EXPECT_EQ(bytes.find("tIME"), std::string::npos) << path << " holds a time";
        }
    }
}

TEST(Baker, NumberedSheetsSplitAsAskedOrAsNeeded) {
    // square.svg takes its fill from the frame number, 1 giving #101010 and 5 giving #505050.
    // Equal drawings would share one place, and the five frames would then fit on a single sheet.
    BakeSandbox box(false);
    // Five frames of 2000 x 2000 pixels: four fit on a sheet of 4096 x 4096.
    box.writeSource("square.svg",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${w}\" height=\"${h}\">"
                    "<rect width=\"${w}\" height=\"${h}\" fill=\"#${i}0${i}0${i}0\"/></svg>");
    // At density 2 a width of 1000 becomes 2000 pixels. The first sheet line sets no count, so it
    // splits by need and numbers from 0; the second asks for three sheets numbered from 1.
    box.writeSource("sheets.manifest",
                    "sheet \"big-%d.plist\" \"big-%d.png\" density=2\n"
                    "    \"square%d\" square.svg range=1..5 w=1000 h=1000\n"
                    "sheet \"small-%d.plist\" \"small-%d.jpg\" count=3 first=1\n"
                    "    \"dot%d\" square.svg range=1..7 w=10 h=10 density=1\n"
                    "sheet empty.plist empty.png\n");
    box.bakeCleanly();

    std::map<std::string, int> sheetOf;
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (const auto& [name, rect] : framesOf(box.readOutput("big-" + std::to_string(sheet) + ".plist"))) {
            // A frame may stand on one sheet of the series and not on the other.
            EXPECT_FALSE(sheetOf.contains(name)) << name;
            sheetOf[name] = sheet;
        }
        const Png picture(box.options.out / ("big-" + std::to_string(sheet) + ".png"));
        EXPECT_LE(std::max(picture.width(), picture.height()), 4096);
    }
    // The frames fill the sheets in manifest order, so the fifth is the one that moves on.
    EXPECT_EQ(sheetOf, (std::map<std::string, int>{
                           {"square1", 0}, {"square2", 0}, {"square3", 0}, {"square4", 0}, {"square5", 1}}));
    EXPECT_FALSE(box.hasOutput("big-2.plist"));

    std::size_t dots = 0;
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const auto frames = framesOf(box.readOutput("small-" + std::to_string(sheet) + ".plist"));
        // How the seven dots are shared out is left open; no sheet may be empty, and together they
        // must hold seven.
        EXPECT_FALSE(frames.empty()) << sheet;
        dots += frames.size();
    }
    EXPECT_EQ(dots, 7u);
    // The frames' density is the sheet's when the sheet line gives none.
    EXPECT_NE(box.readOutput("small-2.plist").find("<key>density</key>\n        <real>1</real>"),
              std::string::npos);
    EXPECT_NE(box.readOutput("densities.txt").find("small-3.jpg\t1\n"), std::string::npos);
    // first=1 with count=3 gives the numbers 1 to 3, so neither neighbour may exist.
    EXPECT_FALSE(box.hasOutput("small-0.plist"));
    EXPECT_FALSE(box.hasOutput("small-4.plist"));
    // A sheet with no frames is made all the same, empty.
    EXPECT_TRUE(framesOf(box.readOutput("empty.plist")).empty());
    // A missing or unreadable picture would give an error surface, so this asks for a real PNG
    // even without frames.
    EXPECT_TRUE(Png(box.options.out / "empty.png").ok());
}

TEST(Baker, SoundsComeOutAtEvenLoudnessWithoutClipping) {
    BakeSandbox box(false);
    // The two tones made from this recipe start 30 dB apart and must end at the same level, which
    // the loudness step sets to -18.
    box.writeSource("sounds/tone.snd", "synth 0.5 sine 440 gain ${gain}\nloudness -18\n");
    box.writeSource("sounds.manifest",
                    "quiet.mp3 sounds/tone.snd gain=-30\n"
                    "loud.mp3 sounds/tone.snd gain=0\n"
                    "spoken.mp3 sounds/call.snd letter=O i=75\n");
    box.writeSource("sounds/call.snd", "speak \"${letter} ${i}\"\n");
    box.bakeCleanly();
    for (const std::string name : {"quiet.mp3", "loud.mp3", "spoken.mp3"}) {
        // The null output -n lets sox measure the file without writing one; stats prints its
        // figures as labelled lines.
        const auto stats =
            bake::Process::run({"sox", (box.options.out / name).string(), "-n", "stats"}, box.root());
        ASSERT_EQ(stats.status, 0) << stats.output;
        const auto number = [&](const std::string& label) {
            // Takes the first number after the label: stod skips the padding and stops at the next
            // column, so "RMS lev dB" followed by spaces and -18.02 gives -18.02.
            return std::stod(stats.output.substr(stats.output.find(label) + label.size()));
        };
        // The peak must stay at least half a decibel below full scale. A sine at -18 RMS peaks
        // about 3 dB higher, near -15, which leaves ample room.
        EXPECT_LE(number("Pk lev dB"), -0.5) << name;
        // The spoken recipe has no loudness step, so its level is not fixed.
        if (name != "spoken.mp3") {
            EXPECT_NEAR(number("RMS lev dB"), -18, 1) << name;
        }
        EXPECT_GT(number("Length s"), 0.3) << name;
    }
}

TEST(Baker, EveryErrorNamesItsManifestLineOrSourceFile) {
    // One fault to provoke: what labels the failure message, files maps source paths to their
    // text, and said lists fragments that must all appear in the one error. A fault inside an
    // included fragment is expected to name the whole chain: the fragment's line, the including
    // template's line and the manifest's line.
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::vector<std::string> said;
    };
    // Some faults have blank or comment lines ahead of them, which puts the line numbers to the
    // test: after "# pictures" and an empty line, the picture line must be reported as 3.
    const std::vector<Case> cases = {
        {"a missing template",
         {{"bad.manifest", "# pictures\n\nui/a.png kit/none.svg\n"}},
         {"assets/bad.manifest:3", "assets/kit/none.svg"}},
        {"an unknown parameter",
         {{"bad.manifest", "\nui/a.png oops.svg w=4 h=4\n"},
          {"oops.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n\n<rect fill=\"${colour}\"/></svg>"}},
         {"assets/oops.svg:3", "colour", "assets/bad.manifest:2)"}},
        {"a broken fragment",
         {{"bad.manifest", "ui/a.png top.svg w=4 h=4\n"},
          {"top.svg",
           "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<!--#include file=\"part.svgf\"-->\n</svg>"},
          {"part.svgf", "<g>\n${1 +}\n</g>"}},
         {"assets/part.svgf:2", "assets/top.svg:2)", "assets/bad.manifest:1)"}},
        {"an include loop",
         {{"bad.manifest", "ui/a.png loop.svg w=4 h=4\n"},
          {"loop.svg",
           "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<!--#include file=\"loop.svg\"-->\n</svg>"}},
         {"assets/loop.svg:2", "includes itself", "assets/bad.manifest:1"}},
        {"a range without a number field",
         {{"bad.manifest", "ui/a.png icon:star range=0..3\n"}},
         {"assets/bad.manifest:1", "%d"}},
        {"two lines for one output",
         {{"bad.manifest", "a.png icon:star\n# again\na.png icon:heart\n"}},
         {"assets/bad.manifest:3", "already made by", "assets/bad.manifest:1"}},
        {"a numbered sheet over another output",
         {{"bad.manifest", "sheet \"n-%d.plist\" \"n-%d.png\"\n    a icon:star\nn-0.png icon:heart\n"}},
         {"assets/bad.manifest:", "\"n-0.png\" is also made by"}},
        {"frames of two densities on one sheet",
         {{"bad.manifest", "sheet s.plist s.png\n    a icon:star density=1\n    b icon:heart density=2\n"}},
         {"assets/bad.manifest:3", "one density", "assets/bad.manifest:2"}},
        {"a frame with no sheet",
         {{"bad.manifest", "    frame icon:star\n"}},
         {"assets/bad.manifest:1", "sheet"}},
        {"a sheet too small for its frames",
         {{"bad.manifest", "sheet s.plist s.png\n    big icon:wide w=2100\n"}},
         {"assets/bad.manifest:1", "4096"}},
        {"a drop-shadow filter",
         {{"bad.manifest", "ui/a.png shadow.svg w=4 h=4\n"},
          {"shadow.svg",
           "<svg xmlns=\"http://www.w3.org/2000/svg\"><filter id=\"f\"><feDropShadow/></filter></svg>"}},
         {"assets/shadow.svg", "feDropShadow", "assets/bad.manifest:1"}},
        {"an unknown icon", {{"bad.manifest", "a.png icon:nope\n"}}, {"assets/bad.manifest:1", "nope"}},
        {"a missing font",
         {{"bad.manifest", "f.ttf font:/usr/share/fonts/none.ttf\n"}},
         {"assets/bad.manifest:1", "packages.txt"}},
        {"an unclosed quote", {{"bad.manifest", "\"a.png icon:star\n"}}, {"assets/bad.manifest:1", "quote"}},
        {"a broken recipe",
         {{"bad.manifest", "s.mp3 sounds/bad.snd\n"}, {"sounds/bad.snd", "silence 0.1\nwhistle 3\n"}},
         {"assets/sounds/bad.snd:2", "whistle", "assets/bad.manifest:1"}},
        {"steps and command lines in one recipe",
         {{"bad.manifest", "s.mp3 sounds/bad.snd\n"},
          {"sounds/bad.snd", "synth 0.1 sine 440\nsox $in $out gain -3\n"}},
         {"assets/sounds/bad.snd:2", "either command lines", "assets/bad.manifest:1"}},
        {"a command line that writes nothing",
         {{"bad.manifest", "s.mp3 sounds/bad.snd\n"},
          {"sounds/bad.snd", "sox -n out.wav synth 0.1 sine 440\n"}},
         {"assets/sounds/bad.snd:1", "$out"}},
        {"a failing effect",
         {{"bad.manifest", "\ns.mp3 sounds/bad.snd\n"},
          {"sounds/bad.snd", "synth 0.1 sine 440 nosucheffect\n"}},
         {"assets/sounds/bad.snd:1", "sox", "assets/bad.manifest:2"}},
    };
    for (const Case& c : cases) {
        // The sandbox lives for one pass of the loop, so the files of one case are gone before the
        // next begins.
        BakeSandbox box(false);
        for (const auto& [path, text] : c.files) {
            box.writeSource(path, text);
        }
        // One good line beside the bad ones is still made.
        box.writeSource("good.manifest", "good.png icon:star\n");
        const auto report = box.bake();
        // Fails when one fault is reported twice, and stops before errors[0] is read from an empty
        // list.
        ASSERT_EQ(report.errors.size(), 1u) << c.what;
        for (const auto& part : c.said) {
            EXPECT_NE(report.errors[0].find(part), std::string::npos) << c.what << ": " << report.errors[0];
        }
        EXPECT_TRUE(box.hasOutput("good.png")) << c.what;
    }

    // A sheet leaves out the frames that fail, each named, and still holds the rest.
    BakeSandbox box(false);
    // The text breaks off inside the rect element, so it is not well-formed XML.
    box.writeSource("broken.svg",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect/");
    box.writeSource(
        "sheet.manifest",
        "sheet s.plist s.png density=2\n    fine icon:star\n    broken broken.svg\n    missing icon:nope\n"
        "    \"other%d\" icon:heart density=1 range=1..2\n");
    const auto report = box.bake();
    // The three faults arrive as one error for the sheet, so their lines are looked for in the
    // same message.
    ASSERT_EQ(report.errors.size(), 1u);
    for (const char* line : {"sheet.manifest:3", "sheet.manifest:4", "sheet.manifest:5"}) {
        EXPECT_NE(report.errors[0].find(line), std::string::npos) << report.errors[0];
    }
    EXPECT_EQ(framesOf(box.readOutput("s.plist")).size(), 1u);
    // Failing, it is tried again next time.
    EXPECT_EQ(box.bake().errors.size(), 1u);
}
