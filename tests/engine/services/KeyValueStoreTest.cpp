/*
 * Checks the shared KeyValueStore through its getters and through the file it leaves on disk. Each
 * test gets an empty folder of its own and a store that has been reset. Setters change memory, and
 * the file is written by flush() or by a tick of the stage. A test that wants to see what was
 * really saved therefore flushes, resets and opens the file again.
 */
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Binary mode on both helpers keeps each byte as it is, so files can be compared exactly.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

struct StoreFixture : ::testing::Test {
    KeyValueStore& store = KeyValueStore::shared();
    fs::path dir;
    fs::path file;
    void SetUp() override {
        // Process id and test name keep parallel runs apart; remove_all clears what an earlier run
        // with the same id may have left.
        dir = fs::temp_directory_path() / ("kv-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "store.txt";
        store.reset();
    }
    void TearDown() override {
        store.reset();
        fs::remove_all(dir);
    }
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) {
            names.push_back(e.path().filename().string());
        }
        // The directory iterator promises no order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(StoreFixture, EveryTypeAndAwkwardTextSurvivesTheFile) {
    // Line breaks, quotes, a tab, a backslash, control bytes, UTF-8 and a trailing space are what
    // a text format made of lines could lose or misread.
    const std::string awkward = "line one\nline \"two\"\t\\ end\x01\x7f caf\xc3\xa9 ";
    store.open(file);
    store.setBool("SOUND", false);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    store.setInt("VIZIR_PLAYERUSERID", -2147483647 - 1);
    // The sum is not exactly 0.3, so it compares equal later only if the file keeps enough digits
    // to restore the same double.
    store.setDouble("ratio", 0.1 + 0.2);
    store.setString("HashCode", awkward);
    store.setString("empty", "");
    store.setString("a key with \"quotes\" and\nnewline", "x");
    store.setInt("gone", 3);
    store.remove("gone");
    store.flush();

    // Forgets the values in memory, so the reads below can only come from the file.
    store.reset();
    store.open(file);
    EXPECT_FALSE(store.getBool("SOUND", true));
    EXPECT_EQ(store.getInt("VIZIR_PLAYERUSERID"), -2147483647 - 1);
    EXPECT_EQ(store.getDouble("ratio"), 0.1 + 0.2);
    EXPECT_EQ(store.getString("HashCode"), awkward);
    EXPECT_TRUE(store.contains("empty"));
    // A stored empty string is a value, not a missing one, so the fallback is not used.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getString("a key with \"quotes\" and\nnewline"), "x");
    EXPECT_FALSE(store.contains("gone"));

    // Never written: the caller's default, whatever it is.
    EXPECT_TRUE(store.getBool("MUSIC", true));
    EXPECT_EQ(store.getInt("gone", 41), 41);
    EXPECT_EQ(store.getDouble("nothing", 2.5), 2.5);
    EXPECT_EQ(store.getString("nothing", "dflt"), "dflt");
}

TEST_F(StoreFixture, ReadingAsAnotherTypeConvertsOrFallsBack) {
    store.setBool("flag", true);
    store.setInt("count", 7);
    store.setDouble("half", 2.5);
    store.setString("number", "12");
    store.setString("word", "abc");
    EXPECT_EQ(store.getInt("flag"), 1);
    EXPECT_EQ(store.getString("flag"), "true");
    EXPECT_TRUE(store.getBool("count"));
    EXPECT_EQ(store.getDouble("count"), 7.0);
    // The fraction is cut off: 2.5 reads as 2.
    EXPECT_EQ(store.getInt("half"), 2);
    EXPECT_EQ(store.getString("half"), "2.5");
    EXPECT_EQ(store.getInt("number"), 12);
    // Text that is no number gives the caller's default, as if the key were missing.
    EXPECT_EQ(store.getInt("word", -1), -1);
    EXPECT_TRUE(store.getBool("word", true));
}

TEST_F(StoreFixture, WritesOncePerFrameByReplacingTheFileReadableByItsOwnerOnly) {
    ::umask(0);  // a careless umask must not widen the file's mode
    store.open(file);
    store.setInt("a", 1);
    store.setInt("b", 2);
    EXPECT_FALSE(fs::exists(file)) << "a setter wrote at once";
    Engine::stage().tick(0);
    ASSERT_TRUE(fs::exists(file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits. With the umask at zero, 0600 can only come from the store
    // itself.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A second name for the old file keeps the old contents: the file is replaced, not rewritten.
    fs::create_hard_link(file, dir / "before");
    // Both names share one file on disk, so writing in place would change "before" too, while
    // putting a new file under the old name leaves it alone.
    std::string before = slurp(file);
    store.setInt("a", 3);
    Engine::stage().tick(0);
    EXPECT_EQ(slurp(dir / "before"), before);
    EXPECT_NE(slurp(file), before);
    EXPECT_EQ(folder(), (std::vector<std::string>{"before", "store.txt"}));  // no temporary left
    ::umask(022);
}

TEST_F(StoreFixture, DamagedFileIsSetAsideNeverOverwrittenAndTheStoreStartsEmpty) {
    store.open(file);
    store.setBool("SOUND", false);
    store.flush();
    const std::string good = slurp(file);
    const std::string cut = good.substr(0, good.size() - 4);
    // The format has a header line, typed entries and a closing "end". Missing the end, having
    // entries after it, an unknown value or escape, a number beyond int's range and an empty file
    // all count as damage.
    const std::vector<std::string> damaged = {
        "\x89PNG\r\n garbage",
        cut,  // a write cut short
        "vizir-tarv store 1\n",
        "vizir-tarv store 1\nbool \"SOUND\" maybe\nend\n",
        "vizir-tarv store 1\ntext \"k\" \"bad \\q escape\"\nend\n",
        "vizir-tarv store 1\nint \"k\" 99999999999\nend\n",
        "vizir-tarv store 1\nend\nbool \"late\" true\n",
        "",
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        spit(file, damaged[i]);
        store.reset();
        store.open(file);
        EXPECT_FALSE(store.contains("SOUND"));
        // The number rises with each damaged file: the first becomes damaged-1, the second
        // damaged-2.
        fs::path aside = dir / ("store.txt.damaged-" + std::to_string(i + 1));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(slurp(aside), damaged[i]);
        EXPECT_FALSE(fs::exists(file));
        // The store must stay usable after the damage and write a fresh file to the freed name.
        store.setBool("SOUND", true);
        store.flush();
        EXPECT_NE(slurp(file).find("SOUND"), std::string::npos);
    }
    EXPECT_EQ(slurp(dir / "store.txt.damaged-1"), damaged[0]);  // earlier ones untouched
}
