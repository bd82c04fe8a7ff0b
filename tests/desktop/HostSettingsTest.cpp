/*
 * Checks how the command line, the settings file and web addresses are read. CommandLine::parse
 * yields options to run with, or a message and an exit code; HostSettings::load yields the
 * settings or a string with the problem. Bad input sits in tables whose rows pair it with a
 * fragment the message must contain, so a new case is one more row.
 */
#include "desktop/CommandLine.h"
#include "desktop/HostSettings.h"
#include "desktop/TempFolder.h"
#include "desktop/WebAddress.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace desktop;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// True for "a\n", false for "a", "\n\n" and "a\nb\n". The empty check must come first, since
// back() on an empty string is undefined.
bool isOneLine(const std::string& s) {
    return !s.empty() && s.back() == '\n' && std::count(s.begin(), s.end(), '\n') == 1;
}

}  // namespace

TEST(CommandLine, FlagsRunHelpAndVersionExitZeroAndABadFlagIsOneLine) {
    auto run = CommandLine::parse(
        {"--server", "http://10.0.0.5:8084", "--data-dir", "/tmp/x", "--fullscreen", "--verbose"});
    ASSERT_TRUE(run.options);
    EXPECT_EQ(run.options->server, "http://10.0.0.5:8084");
    EXPECT_EQ(run.options->dataDir, "/tmp/x");
    EXPECT_TRUE(run.options->fullscreen);
    EXPECT_TRUE(run.options->verbose);

    auto version = CommandLine::parse({"--version"});
    // Missing options mean that the game should not start; the exit code then tells a fulfilled
    // request from a mistake.
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.message, "vizir-tarv " VIZIR_VERSION "\n");

    auto help = CommandLine::parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--data-dir"), std::string::npos);

    struct Bad {
        std::vector<std::string> args;
        const char* mentions;
    };
    // In order: an unknown flag, a flag without its value, a scheme that is not web, an address
    // with no scheme, a value given to a plain switch, and an argument that belongs to no flag.
    for (const Bad& bad :
         {Bad{{"--bogus"}, "--bogus"}, Bad{{"--server"}, "--server"},
          Bad{{"--server", "ftp://host/"}, "ftp://host/"}, Bad{{"--server", "localhost"}, "localhost"},
          Bad{{"--fullscreen=maybe"}, "fullscreen"}, Bad{{"stray"}, "stray"}}) {
        SCOPED_TRACE(bad.args[0]);
        auto r = CommandLine::parse(bad.args);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(isOneLine(r.message)) << r.message;
        EXPECT_NE(r.message.find(bad.mentions), std::string::npos) << r.message;
    }
}

TEST(HostSettings, MissingFileGivesDefaultsThatStayOnThisMachine) {
    TempFolder dir;
    // The folder is new, so the file cannot exist; that yields settings, not a problem string.
    auto loaded = HostSettings::load(dir / "settings.toml");
    ASSERT_TRUE(std::holds_alternative<HostSettings>(loaded));
    const auto& s = std::get<HostSettings>(loaded);
    EXPECT_EQ(s.server, "");  // the server inside the game
    EXPECT_EQ(s.probe, "");
    EXPECT_FALSE(s.phone);
}

TEST(HostSettings, EveryKeyIsReadAndAProblemIsOneLineNamingFileAndKey) {
    TempFolder dir;
    auto file = dir / "settings.toml";
    writeFile(file, R"(server = "https://games.example/api"
probe = "http://probe.example/"
contact_url = "https://example.org/contact"
privacy_url = "https://example.org/privacy"
free_chips_link = "vizirtarv://chips"
free_coins_link = "vizirtarv://coins"
phone = true
)");
    auto loaded = HostSettings::load(file);
    ASSERT_TRUE(std::holds_alternative<HostSettings>(loaded)) << std::get<std::string>(loaded);
    const auto& s = std::get<HostSettings>(loaded);
    EXPECT_EQ(s.server, "https://games.example/api");
    EXPECT_EQ(s.probe, "http://probe.example/");
    EXPECT_EQ(s.contactUrl, "https://example.org/contact");
    EXPECT_EQ(s.privacyUrl, "https://example.org/privacy");
    EXPECT_EQ(s.freeChipsLink, "vizirtarv://chips");
    EXPECT_EQ(s.freeCoinsLink, "vizirtarv://coins");
    EXPECT_TRUE(s.phone);

    struct Bad {
        const char* text;
        const char* mentions;
    };
    // The rows cover a misspelt key, wrong types, refused schemes, a table in place of a string, a
    // line break in a link and a string left open. In the link row the file holds a backslash and
    // an n, which TOML turns into a real line break. The last row breaks the syntax itself, so the
    // message is held to the line number, not to a key.
    for (Bad bad :
         {Bad{"sevrer = \"http://x/\"\n", "sevrer"}, Bad{"server = 8084\n", "server"},
          Bad{"server = \"ftp://x/\"\n", "server"}, Bad{"privacy_url = \"javascript:x\"\n", "privacy_url"},
          Bad{"phone = \"yes\"\n", "phone"}, Bad{"[server]\nhost = \"x\"\n", "server"},
          Bad{"free_coins_link = \"a\\nb\"\n", "free_coins_link"}, Bad{"server = \"http://x/\n", ":1:"}}) {
        SCOPED_TRACE(bad.text);
        writeFile(file, bad.text);
        auto r = HostSettings::load(file);
        ASSERT_TRUE(std::holds_alternative<std::string>(r));
        const auto& why = std::get<std::string>(r);
        EXPECT_NE(why.find(file.string()), std::string::npos) << why;
        EXPECT_NE(why.find(bad.mentions), std::string::npos) << why;
        // Unlike the command line's messages, this one carries no line break even at its end.
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    }
}

TEST(WebAddress, KnowsWebAddressesAndWhichOnesAreOnThisMachine) {
    struct Case {
        const char* text;
        bool valid;
        bool loopback;
    };
    for (Case c :
         {Case{"http://127.0.0.1:8084/", true, true}, Case{"http://127.9.8.7", true, true},
          Case{"https://LOCALHOST/x", true, true}, Case{"http://game.localhost:80", true, true},
          Case{"http://[::1]:8084/", true, true}, Case{"http://user@127.0.0.1/", true, true},
          Case{"http://128.0.0.1/", true, false}, Case{"https://localhost.example.com/", true, false},
          Case{"http://127.0.0.1.example.com/", true, false}, Case{"http://[::2]/", true, false},
          Case{"http://127.0.0.1@evil.example/", true, false}, Case{"ftp://127.0.0.1/", false, false},
          Case{"http://", false, false}, Case{"http://a b/", false, false},
          Case{"http://x:port/", false, false}, Case{"127.0.0.1:8084", false, false}}) {
        SCOPED_TRACE(c.text);
        auto a = WebAddress::parse(c.text);
        EXPECT_EQ(a.has_value(), c.valid);
        // Rows that do not parse have no address to ask, so their loopback column is never read.
        if (a) {
            EXPECT_EQ(a->isLoopback(), c.loopback);
        }
    }
}
