/*
 * Checks the exclusive claim on the game's data folder and the device identifier kept inside it. A
 * claim answers with a variant: the DataFolder itself, or a string saying why not. The identity
 * test takes its file paths from a claimed folder, then damages the store and the identifier in
 * turn to show that one survives the loss of the other. KeyValueStore is shared by the process, so
 * it is reset around each opening.
 */
#include "desktop/DataFolder.h"
#include "desktop/DeviceIdentity.h"
#include "desktop/TempFolder.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace desktop;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // The mask drops the file type bits and keeps the permissions. If stat fails, the zeroed
    // struct gives 0, which matches none of the expected modes.
    return st.st_mode & 0777;
}

}  // namespace

TEST(DataFolder, OneGameAtATimeAndTheFolderIsTheOwnersAlone) {
    TempFolder dir;
    // Neither level exists yet, so the claim has to create the parent as well.
    auto folder = dir / "deep" / "vizir-tarv";
    auto first = DataFolder::claim(folder);
    ASSERT_TRUE(std::holds_alternative<DataFolder>(first)) << std::get<std::string>(first);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_TRUE(std::filesystem::is_directory(std::get<DataFolder>(first).writableFolder()));

    auto second = DataFolder::claim(folder);
    ASSERT_TRUE(std::holds_alternative<std::string>(second));
    EXPECT_NE(std::get<std::string>(second).find("already running"), std::string::npos);
    EXPECT_NE(std::get<std::string>(second).find(folder.string()), std::string::npos);

    // Assigning the other alternative destroys the DataFolder held in the variant, and that is
    // what frees the folder for the next claim.
    first = std::string("released");  // the first game ends
    EXPECT_TRUE(std::holds_alternative<DataFolder>(DataFolder::claim(folder)));

    writeFile(dir / "plain-file", "x");
    EXPECT_TRUE(std::holds_alternative<std::string>(DataFolder::claim(dir / "plain-file")));
}

TEST(DeviceIdentity, MadeOnceKeptPrivateAndOutlivesADamagedStore) {
    TempFolder dir;
    auto claimed = DataFolder::claim(dir.path);
    auto& data = std::get<DataFolder>(claimed);
    auto& store = engine::KeyValueStore::shared();
    store.reset();
    store.open(data.storeFile());
    store.setString("HashCode", "abc");
    store.flush();

    std::string id = DeviceIdentity::loadOrCreate(data.deviceIdFile());
    EXPECT_TRUE(DeviceIdentity::isWellFormed(id)) << id;
    EXPECT_EQ(modeOf(data.deviceIdFile()), 0600u);
    EXPECT_EQ(DeviceIdentity::loadOrCreate(data.deviceIdFile()), id);
    TempFolder other;
    // A second folder gets another identifier, so it cannot be worked out from the machine or the
    // user alone.
    EXPECT_NE(DeviceIdentity::loadOrCreate(other / "device-id"), id);

    writeFile(data.storeFile(), "scribbled over");
    // Without the reset, the value still in memory could hide what was read from the damaged file.
    store.reset();
    store.open(data.storeFile());
    EXPECT_FALSE(store.contains("HashCode"));
    EXPECT_EQ(DeviceIdentity::loadOrCreate(data.deviceIdFile()), id);
    store.reset();

    // A damaged identifier is set aside, not overwritten, and a new one takes its place.
    writeFile(data.deviceIdFile(), "not hex at all");
    std::string fresh = DeviceIdentity::loadOrCreate(data.deviceIdFile());
    EXPECT_TRUE(DeviceIdentity::isWellFormed(fresh));
    EXPECT_NE(fresh, id);
    EXPECT_EQ(readFile(data.path() / "device-id.damaged-1"), "not hex at all");
}
