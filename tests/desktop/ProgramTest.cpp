// The real program, started as a player would start it.

#include "desktop/DataFolder.h"
#include "desktop/ProgramRunner.h"
#include "desktop/TempFolder.h"

#include <SDL_image.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>

using namespace testing_support;

namespace {

using Env = std::map<std::string, std::optional<std::string>>;

std::filesystem::path game() {
    return programFolder() / "vizir-tarv";
}

Env isolated(const TempFolder& dir) {
    return isolatedGameEnvironment(dir.path);
}

// Counts newline characters, so a last line without its newline is not counted: "a\nb" gives 1 and
// "a" gives 0. A result of 1 therefore asks for a message that is properly ended.
int lineCount(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

}  // namespace

// One temporary folder serves a series of runs. A bad option ends with code 2, while bad settings,
// a held data folder and a lacking display all end with 1, so the text has to tell those three
// apart.
TEST(Program, RefusesToStartWithOneClearLineAndANonZeroCode) {
    TempFolder dir;
    Env env = isolated(dir);

    // The pair is declared once here; the later runs assign into the same two variables through
    // std::tie.
    auto [code, out] = runToEnd(game(), {"--version"}, env, dir / "out");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "vizir-tarv " VIZIR_VERSION "\n");

    std::tie(code, out) = runToEnd(game(), {"--sever", "http://x/"}, env, dir / "out");
    EXPECT_EQ(code, 2);
    EXPECT_EQ(lineCount(out), 1) << out;
    EXPECT_NE(out.find("--sever"), std::string::npos) << out;

    // The server line is there so that the unknown key is the thing to complain about, and the
    // message must name both the file and the key.
    writeFile(dir / "config" / "vizir-tarv" / "settings.toml",
              "server = \"http://127.0.0.1:8084\"\nprob = 1\n");
    std::tie(code, out) = runToEnd(game(), {}, env, dir / "out");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(lineCount(out), 1) << out;
    EXPECT_NE(out.find("settings.toml"), std::string::npos) << out;
    EXPECT_NE(out.find("\"prob\""), std::string::npos) << out;
    // Without this the later runs could stop at the same bad key, with the same code 1, before
    // they reach the data folder or the display.
    std::filesystem::remove(dir / "config" / "vizir-tarv" / "settings.toml");

    {
        // This process holds the claim while the game runs with the same folder. The claim ends
        // with the block, which the run after it depends on.
        auto held = desktop::DataFolder::claim(dir / "shared");
        ASSERT_TRUE(std::holds_alternative<desktop::DataFolder>(held));
        std::tie(code, out) = runToEnd(game(), {"--data-dir", (dir / "shared").string()}, env, dir / "out");
        EXPECT_EQ(code, 1);
        EXPECT_EQ(lineCount(out), 1) << out;
        EXPECT_NE(out.find("already running"), std::string::npos) << out;
    }

    // The same command as inside the block, now with the folder free, gets further and fails for
    // want of a display. Searching backwards from position 0 makes rfind a test for how the text
    // begins.
    std::tie(code, out) = runToEnd(game(), {"--data-dir", (dir / "shared").string()}, env, dir / "out");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(lineCount(out), 1) << out;
    EXPECT_EQ(out.rfind("vizir-tarv: no display: ", 0), 0u) << out;
}

namespace {

/// A virtual X display for one test, when the machine has Xvfb.
struct VirtualDisplay {
    // Stays null when Xvfb is not found, so look for the program before using it.
    std::unique_ptr<ProgramRunner> server;
    // Written as X clients expect it, a colon and a number such as ":1"; empty until the server
    // has reported its number.
    std::string name;

    explicit VirtualDisplay(const TempFolder& dir) {
        auto xvfb = findOnPath("Xvfb");
        if (!xvfb) {
            return;
        }
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output, so tests running side by side need not agree on one.
        server = std::make_unique<ProgramRunner>(
            *xvfb,
            std::vector<std::string>{"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"},
            Env{}, dir / "xvfb.log");
        // Waits about five seconds at most, 500 rounds of 10 ms, and leaves the name empty if no
        // number comes.
        for (int i = 0; i < 500 && name.empty(); ++i) {
            std::smatch m;
            std::string log = server->output();
            // The newline is part of the pattern so that a half-written number is not taken: "1"
            // of "12" does not match, "12\n" does. Multiline lets the number follow other log
            // lines.
            if (std::regex_search(log, m, std::regex("^(\\d+)\\n", std::regex::multiline))) {
                name = ":" + m[1].str();
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
};

/// Asks a window to close the way a window manager's close button does.
void closeWindow(const std::string& display, unsigned long window) {
    Display* d = XOpenDisplay(display.c_str());
    // A failure here leaves only this function; the test that called it goes on.
    ASSERT_NE(d, nullptr);
    XEvent ev{};
    // The message has to follow the window manager protocol: type WM_PROTOCOLS, 32-bit items, and
    // WM_DELETE_WINDOW as the first item. It asks the program to close by itself, which is what
    // lets the test check its exit code.
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &ev);
    XFlush(d);
    XCloseDisplay(d);
}

// The point must lie inside the picture, as nothing checks it. Rows are found through the pitch,
// because they may be padded, and only the pixel's own bytes are copied, whatever the format's
// size.
SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    Uint32 v = 0;
    std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
    return c;
}

}  // namespace

TEST(Program, OpensAWindowThatTheMouseDrivesAndClosesCleanly) {
    auto xdotool = findOnPath("xdotool");
    auto import = findOnPath("import");
    if (!findOnPath("Xvfb") || !xdotool || !import) {
        GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick's import (packages xvfb, xdotool, imagemagick)";
    }
    TempFolder dir;
    VirtualDisplay display(dir);
    // Xvfb was found above, so the server pointer is set and the message may use it.
    ASSERT_FALSE(display.name.empty()) << "Xvfb did not start: " << display.server->output();

    Env env = isolated(dir);
    env["DISPLAY"] = display.name;
    env["SDL_VIDEODRIVER"] = "x11";
    // The variable hides the function of the same name from here on, hence the leading colons.
    ProgramRunner game(::game(), {"--verbose", "--data-dir", (dir / "data").string()}, env, dir / "game.log");
    ASSERT_TRUE(game.waitForOutput("frame loop", 20)) << game.output();

    Env x{{"DISPLAY", display.name}};
    // The search waits for the window to appear, since the frame loop message alone does not prove
    // that the display shows it.
    auto [found, ids] =
        runToEnd(*xdotool, {"search", "--sync", "--name", "^Vizir Tarv$"}, x, dir / "xdo", 10);
    ASSERT_EQ(found, 0) << ids;
    std::string window = ids.substr(0, ids.find('\n'));
    auto [geometryCode, geometry] = runToEnd(*xdotool, {"getwindowgeometry", window}, x, dir / "xdo");
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(geometry, m, std::regex("Position: (\\d+),(\\d+).*\\n.*Geometry: (\\d+)x(\\d+)")))
        << geometry;
    int left = std::stoi(m[1]), top = std::stoi(m[2]), width = std::stoi(m[3]), height = std::stoi(m[4]);
    // Checks the shape and not the size: 1136 / 640 is 1.775, which a window of 852 x 480 has as
    // well.
    EXPECT_NEAR(static_cast<double>(width) / height, 1136.0 / 640.0, 0.01);

    // A click a quarter of the way in lands a quarter of the way into the design, y up.
    runToEnd(*xdotool,
             {"mousemove", "--window", window, std::to_string(width / 4), std::to_string(height / 4), "click",
              "1"},
             x, dir / "xdo");
    // The end of the touch is logged after its beginning, so once it is there the log can be
    // searched for both.
    ASSERT_TRUE(game.waitForOutput("input: touch ended", 10)) << game.output();
    std::regex touch("touch began at \\(([\\d.]+), ([\\d.]+)\\)");
    std::string log = game.output();
    ASSERT_TRUE(std::regex_search(log, m, touch)) << log;
    // A quarter across is 284. A quarter down from the top is 480 counted from the bottom. The
    // tolerance of 2 covers the whole-number division of the window's size.
    EXPECT_NEAR(std::stod(m[1]), 1136.0 / 4, 2.0);
    EXPECT_NEAR(std::stod(m[2]), 640.0 * 3 / 4, 2.0);

    // Typing and switching windows send no Back; hiding the window sends the game to the background.
    runToEnd(*xdotool, {"key", "--window", window, "a", "Tab", "alt+Tab", "Return", "BackSpace"}, x,
             dir / "xdo");
    runToEnd(*xdotool, {"windowunmap", "--sync", window}, x, dir / "xdo");
    ASSERT_TRUE(game.waitForOutput("goes to the background", 10)) << game.output();
    runToEnd(*xdotool, {"windowmap", "--sync", window}, x, dir / "xdo");
    ASSERT_TRUE(game.waitForOutput("comes to the foreground", 10)) << game.output();
    // Checked only after the background and foreground messages, which gives an unwanted Back from
    // the keys time to reach the log.
    EXPECT_EQ(game.output().find("input: back"), std::string::npos) << game.output();

    // The window shows its frames: inside it differs from the bare screen around it. A slow build
    // (the sanitizers) may still be on its first, dark screen, so look again for a while.
    auto shot = dir / "shot.png";
    bool drew = false;
    for (int attempt = 0; attempt < 40 && !drew; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Takes the whole screen, so the window's position found earlier can be used directly as
        // picture coordinates.
        auto [shotCode, shotOut] = runToEnd(*import, {"-window", "root", shot.string()}, x, dir / "import");
        ASSERT_EQ(shotCode, 0) << shotOut;
        SDL_Surface* picture = IMG_Load(shot.c_str());
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        SDL_Color inside = pixelAt(picture, left + width / 2, top + height / 2);
        SDL_Color outside = pixelAt(picture, std::max(0, left - 5), std::max(0, top - 5));
        SDL_FreeSurface(picture);
        // Only colours are compared; one differing channel is enough to end the loop.
        drew = std::tie(inside.r, inside.g, inside.b) != std::tie(outside.r, outside.g, outside.b);
    }
    EXPECT_TRUE(drew) << "the window's middle looks like the screen around it";

    closeWindow(display.name, std::stoul(window));
    // A game that is still running gives no code, which differs from 0 and fails too.
    EXPECT_EQ(game.wait(10), std::optional<int>(0)) << game.output();
    EXPECT_NE(game.output().find("closed cleanly"), std::string::npos) << game.output();
    EXPECT_TRUE(std::holds_alternative<desktop::DataFolder>(desktop::DataFolder::claim(dir / "data")))
        << "the data folder is still locked";
}
