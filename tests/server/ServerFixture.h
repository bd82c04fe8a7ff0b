/*
 * Runs a real server inside the test process and talks to it over HTTP, as a base for tests that
 * need whole requests. SetUp makes a temporary folder and starts the server on it; the helpers
 * then turn field lists into form bodies, post them through the client and parse the JSON answers.
 * Time moves only when a test advances the clock, and the random source is seeded, so runs can be
 * repeated.
 */
#pragma once

#include "LoopbackClient.h"
#include "server/Clock.h"
#include "server/GameServer.h"
#include "server/RandomSource.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

/// A server on a loopback port with a clock the test moves, in a folder of its own.
struct ServerFixture : ::testing::Test {
    using Field = std::pair<std::string, std::string>;

    // The server holds plain pointers to clock and random. Members are destroyed in reverse order,
    // so both must stay declared before server.
    std::filesystem::path dir;
    std::filesystem::path worldFile = VIZIR_WORLD_FILE;
    server::ManualClock clock;
    server::SeededRandom random{20260101};
    std::unique_ptr<server::GameServer> server;
    std::unique_ptr<server::testing::LoopbackClient> client;

    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/vizir-server-test-XXXXXX";
        dir = ::mkdtemp(pattern);
        startServer();
    }

    void TearDown() override {
        stopServer();
        std::filesystem::remove_all(dir);
    }

    /// Plays by the world file with one line of it changed, as a test needs.
    void changeWorld(const std::string& line, const std::string& replacement) {
        // The text is read from the original world file on each call, so a second change replaces
        // the first and does not add to it. Only the first occurrence of the line is altered.
        std::ifstream in(VIZIR_WORLD_FILE);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        text.replace(at, line.size(), replacement);
        worldFile = dir / "world.toml";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the new server reads it.
        std::ofstream(worldFile) << text;
        stopServer();
        // The restarted server gets the same data folder, clock and random source. Its port may
        // differ, which is why the client is made anew as well.
        startServer();
    }

    void startServer() {
        // Port 0 lets the system pick a free port, so the client can be made only after start,
        // when port() is known. An empty string from start means success.
        server =
            std::make_unique<server::GameServer>(server::GameServerOptions{.listenAddress = "127.0.0.1:0",
                                                                           .dataDir = dir,
                                                                           .worldFile = worldFile,
                                                                           .clock = &clock,
                                                                           .random = &random});
        ASSERT_EQ(server->start(), "");
        client = std::make_unique<server::testing::LoopbackClient>(server->port());
    }

    void stopServer() {
        // The client goes first, while the server it is connected to still exists.
        client.reset();
        server.reset();
    }

    // Joins the fields as key=value pairs with & between them, such as a=1&b=2. Nothing is escaped
    // here, so a value with &, + or % in it must be passed already encoded.
    static std::string form(std::initializer_list<Field> fields) {
        std::string body;
        for (const auto& [key, value] : fields) {
            body += (body.empty() ? "" : "&") + key + "=" + value;
        }
        return body;
    }

    server::testing::LoopbackClient::Answer post(const std::string& path, std::initializer_list<Field> fields,
                                                 const std::vector<Field>& headers = {}) {
        return client->post(path, form(fields), headers);
    }

    /// Posts and reads a JSON answer, failing the test on anything but 200 and JSON.
    rapidjson::Document call(const std::string& path, std::initializer_list<Field> fields,
                             const std::vector<Field>& headers = {}) {
        const auto answer = client->post(path, form(fields), headers);
        // These are EXPECT checks because ASSERT cannot be used in a function that returns a
        // value. The test goes on after a failure, with whatever was parsed.
        EXPECT_EQ(answer.status, 200) << path << " " << answer.body;
        rapidjson::Document doc;
        doc.Parse(answer.body.c_str());
        EXPECT_FALSE(doc.HasParseError()) << answer.body;
        return doc;
    }

    // Signs in with the device name as both token and device id, and returns the game's number for
    // the account.
    int signInGuest(const std::string& device) {
        const auto doc = call("/Api/Facebook/PostfbloginNew",
                              {{"accesstoken", device}, {"deviceid", device}, {"loginstatus", "1"}});
        return doc["id"].GetInt();
    }

    // One person under two identities: socialId is the text id of the social account, id the
    // number of the game account. Requests differ in which of the two they take.
    struct SocialPerson {
        std::string token;
        std::string socialId;
        int id = 0;
        std::string hash;
    };

    /// Makes a local social account and signs it in to the game from a device.
    SocialPerson connect(const std::string& name, const std::string& device) {
        SocialPerson p;
        const auto login = call("/Social/Login", {{"firstname", name}});
        p.token = login["token"].GetString();
        p.socialId = login["id"].GetString();
        const auto in = call("/Api/Facebook/PostfbloginNew",
                             {{"accesstoken", p.token}, {"deviceid", device}, {"loginstatus", "1"}});
        p.id = in["id"].GetInt();
        p.hash = in["HashCode"].GetString();
        return p;
    }

    // The clock counts milliseconds; widening before the multiplication keeps long spans from
    // overflowing an int.
    void seconds(int s) { clock.advance(static_cast<std::int64_t>(s) * 1000); }
};
