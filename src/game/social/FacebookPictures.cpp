// The picture downloader: a picture is fetched with a routing tag, and when it arrives the tag
// alone says where it goes. Friends' pictures are also kept as files named after the friend's
// social id, which spares downloading them again on the next run.

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/DecodedImage.h"
#include "game/client/VizirClient.h"
#include "game/core/Singleton.h"
#include "game/social/FacebookManager.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace {

/// A file shorter than this is a broken write, not a picture.
constexpr std::uintmax_t kSmallestPictureFile = 11;
// 8388608 bytes. showFriendPicture() reads the whole file into memory, so a longer file is passed
// over and the picture is downloaded instead.
constexpr std::uintmax_t kLargestPictureFile = 8 * 1024 * 1024;

/// The index after a prefix: a decimal number, 0 for anything else.
std::size_t indexAfter(std::string_view tag, std::string_view prefix) {
    // The tag must begin with the prefix, as route() checks before it asks: substr() throws when
    // the tag is shorter than the prefix.
    std::string_view rest = tag.substr(prefix.size());
    std::size_t index = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    // Only the leading digits count: "INSTALLED_FRIENDS12" gives 12, and text after the digits is
    // ignored. A tag without digits, or with a number too large for size_t, gives 0 and so means
    // the first entry.
    return ec == std::errc() ? index : 0;
}

// A pointer into the list, or null past its end. The list may have become shorter while a picture
// was on its way, so an index from a tag has to pass through here. The pointer holds only until
// the list next grows or is replaced.
template <class List>
auto* entryAt(List& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

// Dots and slashes are refused, so an id such as "../x" cannot lead out of the writable folder
// once ".png" is added. The test names its characters itself and therefore does not depend on the
// locale.
bool FacebookManager::isPlainName(std::string_view id) {
    if (id.empty() || id.size() > 128) {
        return false;
    }
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

void FacebookManager::requestDataFromServer(const std::string& url, const std::string& tag) {
    engine::HttpRequest http;
    http.method = engine::HttpRequest::Method::Get;
    http.url = url;
    http.tag = tag;
    // The callback captures nothing and looks the manager up when the answer comes; an answer that
    // outlives the manager is dropped.
    engine::HttpClient::shared().send(std::move(http), [](const engine::HttpResponse& response) {
        if (Singleton<FacebookManager>::exists()) {
            getInstance()->onImageDownLoaded(response);
        }
    });
}

// Each early return leaves the waiting record as it was: no texture, no loaded flag, and no second
// request from here.
void FacebookManager::onImageDownLoaded(const engine::HttpResponse& response) {
    if (response.status != 200) {
        engine::log::debug("picture {} answered {} {}", response.tag, response.status, response.error);
        return;
    }
    if (response.body.empty()) {
        engine::log::debug("picture {} came empty", response.tag);
        return;
    }
    std::optional<engine::DecodedImage> picture = engine::DecodedImage::decode(response.body);
    if (!picture) {
        engine::log::info("picture {} is not a picture the game shows", response.tag);
        return;
    }
    route(response.tag, *picture);
}

// Makes the texture first and then picks the record by the tag's prefix. A numbered tag names a
// position and not a person, so a list has to keep its order between the request and the arrival.
// A tag that matches no prefix is ignored.
void FacebookManager::route(const std::string& tag, const engine::DecodedImage& picture) {
    const engine::TexturePtr made = picture.makeTexture("download:" + tag);
    if (!made) {
        engine::log::info("picture {} arrived with nothing to draw it on", tag);
        return;
    }
    auto texture = [&] { return made; };
    auto friendPicture = [&](std::vector<MyFriendsInfo>& list, std::string_view prefix) {
        if (auto* entry = entryAt(list, indexAfter(tag, prefix))) {
            entry->texture = texture();
            // An id that cannot name a file still gets its texture; only the copy on disk is left
            // out.
            if (const std::filesystem::path file = friendPictureFile(entry->id); !file.empty()) {
                saveImage(picture, file.filename().string());
            }
        }
    };
    VizirClient* client = VizirClient::getInstance();
    if (tag.starts_with("INSTALLED_FRIENDS")) {
        friendPicture(installedFriends, "INSTALLED_FRIENDS");
    } else if (tag.starts_with("INVITEABLE_FRIEND")) {
        friendPicture(invitableFriends, "INVITEABLE_FRIEND");
    } else if (tag == "MY_PICK") {
        ownPicture = texture();
    } else if (tag.starts_with("MARKETING_URLS_")) {
        // The flag is set along with the image and only for an index still in the list; the two
        // winner cases below do the same.
        if (auto* ad = entryAt(client->marketingAds, indexAfter(tag, "MARKETING_URLS_"))) {
            ad->image = texture();
            ad->downloaded = true;
        }
    } else if (tag.starts_with("Winner_Image_")) {
        if (auto* row = entryAt(client->winnerList, indexAfter(tag, "Winner_Image_"))) {
            row->picture = texture();
            row->pictureLoaded = true;
        }
    } else if (tag.starts_with("Winner_Country_Image")) {
        if (auto* row = entryAt(client->winnerList, indexAfter(tag, "Winner_Country_Image"))) {
            row->flagTexture = texture();
            row->flagLoaded = true;
        }
    } else if (tag.starts_with("INVENTORY_FRIEND")) {
        client->userInventoryProfile.photo = texture();
    } else if (tag.starts_with("LB_Winner_Images_")) {
        // 17 is the length of "LB_Winner_Images_"; the rest of the tag is the key. Only a key
        // already in the map takes the picture, so an answer nobody waits for adds no entry.
        auto found = client->leaderboardPictureRequested.find(tag.substr(17));
        if (found != client->leaderboardPictureRequested.end()) {
            found->second = texture();
        }
    }
}

std::filesystem::path FacebookManager::friendPictureFile(std::string_view id) {
    return isPlainName(id) ? engine::Engine::writablePath() / (std::string(id) + ".png")
                           : std::filesystem::path();
}

void FacebookManager::saveImage(const engine::DecodedImage& picture, const std::string& fileName) {
    const std::filesystem::path file = engine::Engine::writablePath() / fileName;
    onImageSaved(picture.savePng(file), file);
}

void FacebookManager::onImageSaved(bool ok, const std::filesystem::path& path) {
    if (ok) {
        engine::log::debug("friend picture saved as {}", path.string());
    } else {
        engine::log::info("friend picture {} could not be written", path.string());
    }
}

// Tries the file first and falls through to the download when the id names no file, the file is
// missing, its size is out of range, or its bytes do not decode. A picture from the file is set
// before this returns, a downloaded one later through route().
void FacebookManager::showFriendPicture(bool installedList, std::size_t index) {
    std::vector<MyFriendsInfo>& list = installedList ? installedFriends : invitableFriends;
    MyFriendsInfo* entry = entryAt(list, index);
    if (!entry) {
        return;
    }
    if (const std::filesystem::path file = friendPictureFile(entry->id); !file.empty()) {
        std::error_code ec;
        // With the error code a missing file is an ordinary case and not an exception; the size
        // means nothing unless ec is clear.
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        if (!ec && size >= kSmallestPictureFile && size <= kLargestPictureFile) {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (auto picture = engine::DecodedImage::decode(bytes)) {
                entry->texture = picture->makeTexture(file.string());
                return;
            }
        }
    }
    // Friend 3 of the installed list asks with "INSTALLED_FRIENDS3", which indexAfter() turns back
    // into 3.
    const std::string tag =
        (installedList ? "INSTALLED_FRIENDS" : "INVITEABLE_FRIEND") + std::to_string(index);
    requestDataFromServer(entry->pictureUrl, tag);
}
