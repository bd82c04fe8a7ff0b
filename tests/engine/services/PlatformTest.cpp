/*
 * Tests the engine's dealings with the platform: named native methods, opening web addresses, and
 * the box that asks for a review. All three keep state for the whole process, as do Dialog and
 * PATH, so the tests clear or restore what they touch. The opener is checked first with a handler
 * that records addresses, then with a real child process.
 */
#include "engine/base/Engine.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/ReviewPrompt.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace engine;
namespace fs = std::filesystem;

TEST(NativeBridge, AnswersOnlyMethodsOfferedUnderTheirClassNameAndSignature) {
    auto& bridge = NativeBridge::shared();
    bridge.reset();
    bridge.offerBool("app/Net", "isConnected", [] { return true; });
    bridge.offerString("app/Main", "findDeviceID", [] { return std::string("ab12"); });

    // Signatures are in JVM form: "()Z" takes nothing and returns a boolean. The optional keeps an
    // answer of false apart from nobody answering.
    EXPECT_EQ(bridge.callBool("app/Net", "isConnected", "()Z"), std::optional<bool>(true));
    EXPECT_EQ(bridge.callString("app/Main", "findDeviceID", "()Ljava/lang/String;"),
              std::optional<std::string>("ab12"));

    EXPECT_EQ(bridge.callBool("app/Other", "isConnected", "()Z"), std::nullopt);  // another class
    EXPECT_EQ(bridge.callBool("app/Net", "isconnected", "()Z"), std::nullopt);    // names are exact
    EXPECT_EQ(bridge.callBool("app/Net", "isConnected", "()I"), std::nullopt);    // wrong signature
    EXPECT_EQ(bridge.callString("app/Net", "isConnected", "()Ljava/lang/String;"),
              std::nullopt);  // wrong kind
    // The kind counts as well as the name: a method offered as a string does not answer a boolean
    // call.
    EXPECT_EQ(bridge.callBool("app/Main", "findDeviceID", "()Z"), std::nullopt);

    bridge.withdraw("app/Net", "isConnected");
    EXPECT_EQ(bridge.callBool("app/Net", "isConnected", "()Z"), std::nullopt);
    bridge.reset();
    EXPECT_EQ(bridge.callString("app/Main", "findDeviceID", "()Ljava/lang/String;"), std::nullopt);
}

TEST(UrlOpener, OnlyWebAddressesReachTheHandler) {
    std::vector<std::string> opened;
    UrlOpener::setHandler([&](std::string_view u) {
        // Copied into a string, because the view need not stay valid after the handler returns.
        opened.emplace_back(u);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    // Refused are other schemes, an empty address, one without a host, and a space or line break
    // inside the address.
    for (Case c :
         {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org/", true},
          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}, Case{"ftp://x/", false},
          Case{"", false}, Case{"http://", false}, Case{"http://a b/", false},
          Case{"http://x/\n--new-window", false}, Case{"mailto:a@b", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlOpener::open(c.url), c.opens);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "HTTP://example.org/"}));
    // Without a handler, open() starts the system's opener, which the next test relies on.
    UrlOpener::setHandler(nullptr);
}

TEST(UrlOpener, TheBrowserGetsTheAddressAsOneArgumentWithNoShell) {
    fs::path dir = fs::temp_directory_path() / ("opener-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path seen = dir / "seen";
    {
        // Takes the place of the real opener by coming first in PATH, and writes down its argument
        // count and first argument. The enclosing block closes the file before it is run, since
        // Linux refuses to execute a file still open for writing.
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // A shell would split this at the semicolon, run touch and create "pwned", and would replace
    // $(id) and the backquoted part.
    const std::string url = "http://x/?a=1;touch${IFS}" + (dir / "pwned").string() + "&b=$(id)`id`";
    EXPECT_TRUE(UrlOpener::open(url));
    // The opener runs on its own; a loaded machine may take seconds to start it.
    for (int i = 0; i < 1000 && (!fs::exists(seen) || fs::file_size(seen) < url.size()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::stringstream got;
    got << std::ifstream(seen).rdbuf();
    // One argument, identical to the address down to the last character.
    EXPECT_EQ(got.str(), "1|" + url);
    EXPECT_FALSE(fs::exists(dir / "pwned"));

    ::setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(dir);
}

TEST(ReviewPrompt, ShowsABoxInTheWindowWithItsThreeButtonsAndCountsEachShowing) {
    Dialog::reset();
    auto& prompt = ReviewPrompt::shared();
    // With no presenter set, the prompt falls back to the engine's own Dialog.
    prompt.setPresenter(nullptr);
    prompt.setTitle("Enjoying the game?");
    prompt.setMessage("Tell others what you think.");
    prompt.setButtons("No", "Rate", "Later");
    // The count lives in the shared prompt and is not reset here, so only the difference is
    // checked.
    int before = prompt.timesShown();
    prompt.show();
    prompt.show();  // a second one waits its turn
    EXPECT_EQ(prompt.timesShown(), before + 2);

    auto waiting = Dialog::waiting("review");
    // The box on show is counted together with the one behind it.
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].title, "Enjoying the game?");
    EXPECT_EQ(waiting[0].text, "Tell others what you think.");
    ASSERT_NE(Dialog::showing(), nullptr);
    EXPECT_EQ(Dialog::showing()->buttons().size(), 3u);
    EXPECT_EQ(Dialog::showing()->parent(), &Engine::stage().overlay());

    // Returns the boxes it closed, again both the shown and the queued one.
    EXPECT_EQ(Dialog::closeAll("review").size(), 2u);
    EXPECT_EQ(Dialog::showing(), nullptr);
    Dialog::reset();
}
