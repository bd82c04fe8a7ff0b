// The social network's desktop side: the game's social plug-in talks to these paths in place of
// a real network. Each person is a local account; the friends are everyone else who has an
// account here, with the house players.
#include "server/Game.h"
#include "server/JsonOut.h"

#include <fstream>

namespace server {

namespace {

constexpr std::size_t kMostShareBytes = 8 * 1024 * 1024;
constexpr std::size_t kMostNameBytes = 32;

// Writes into an object the caller has already opened and leaves it open, so the caller must close
// it. The whole name also serves as the first name, and the picture sits nested as
// picture.data.url.
void personFields(JsonOut& out, const std::string& id, const std::string& name, const std::string& picture,
                  bool installed) {
    out.field("id", id).field("name", name).field("first_name", name).field("installed", installed);
    out.key("picture").beginObject().key("data").beginObject().field("url", picture).endObject().endObject();
}

// Derived from the position in the world's list: index 0 gives "8000000100", index 12 gives
// "8000000112". Reordering that list therefore changes whom an id means.
std::string invitableId(std::size_t index) {
    return "8000000" + std::to_string(100 + index);
}

}  // namespace

// A token that belongs to a person's account signs in to it and takes over the name just given. No
// token, an unknown one or that of a house player leads to a new account, whose token the device
// must send next time to get back in.
Response Game::socialLogin(const Request&, const FormFields& form) {
    const std::string name = form.text("firstname", kMostNameBytes);
    if (name.find_first_not_of(' ') == std::string::npos) {
        throw Refusal(400, "a first name is needed");
    }
    Transaction t(db_);
    const std::string kept = form.textOr("token", 128, "");
    auto account = kept.empty() ? std::nullopt : store_.accountByToken(kept);
    if (account && !account->house) {
        account->name = name;
        store_.save(*account);
    } else {
        Account fresh = newAccount();
        // Keeps the new account out of the friend lists, which skip people who have not played.
        fresh.played = false;
        fresh.name = name;
        fresh.token = random_.hex(24);
        // Nine digits and two more after a leading 1 make twelve in all, as in "112345678942". It
        // is drawn again while an account has it, and the leading 1 keeps it apart from the
        // invitable ids, which start with 8.
        do {
            fresh.socialId = "1" + std::to_string(random_.uniform(100'000'000, 999'999'999)) +
                             std::to_string(random_.uniform(10, 99));
        } while (store_.accountBySocialId(fresh.socialId));
        store_.insert(fresh);
        account = fresh;
    }
    t.commit();
    remember(*account);
    return Response::json(JsonOut()
                              .beginObject()
                              .field("token", account->token)
                              .field("id", account->socialId)
                              .field("name", account->name)
                              .endObject()
                              .text());
}

Response Game::socialMe(const Request& request, const FormFields& form) {
    const Account me = requireSocial(form, "accesstoken");
    JsonOut out;
    out.beginObject();
    personFields(out, me.socialId, me.name, socialPicture(request, me.socialId), true);
    return Response::json(out.endObject().text());
}

// Lists the same people as onlineFriends, but in the network's own shape and without game data.
Response Game::socialFriends(const Request& request, const FormFields& form) {
    const Account me = requireSocial(form, "accesstoken");
    JsonOut out;
    out.beginObject().key("data").beginArray();
    for (const Account& a : store_.socialAccounts()) {
        if (a.id != me.id && (a.played || a.house)) {
            out.beginObject();
            personFields(out, a.socialId, a.name, socialPicture(request, a.socialId), true);
            out.endObject();
        }
    }
    out.endArray().endObject();
    return Response::json(out.text());
}

Response Game::socialInvitable(const Request& request, const FormFields& form) {
    requireSocial(form, "accesstoken");
    JsonOut out;
    out.beginObject().key("data").beginArray();
    for (std::size_t i = 0; i < world_.invitableFriends.size(); ++i) {
        out.beginObject();
        // The index i joins the three: it picks the name, makes the id and names the picture.
        personFields(out, invitableId(i), world_.invitableFriends[i],
                     baseUrl(request) + "/Pictures/Invitable/" + std::to_string(i) + ".png", false);
        out.endObject();
    }
    out.endArray().endObject();
    return Response::json(out.text());
}

// Checks and counts the invited ids; no invitation is stored. An id given twice counts twice, and
// a single unknown one refuses the whole request.
Response Game::socialInvite(const Request&, const FormFields& form) {
    requireSocial(form, "accesstoken");
    const std::string to = form.text("to", 4096);
    int invited = 0;
    std::size_t start = 0;
    while (start < to.size()) {
        std::size_t end = to.find(',', start);
        if (end == std::string::npos) {
            end = to.size();
        }
        // An empty id between two commas matches no friend and is refused. A trailing comma
        // passes, since start has then reached the end of the text.
        const std::string id = to.substr(start, end - start);
        bool known = false;
        for (std::size_t i = 0; i < world_.invitableFriends.size(); ++i) {
            known = known || id == invitableId(i);
        }
        if (!known) {
            throw Refusal(400, "only invitable friends can be invited");
        }
        ++invited;
        start = end + 1;
    }
    return Response::json(
        JsonOut().beginObject().field("success", true).field("invited", invited).endObject().text());
}

// The body is the picture itself, so the token and the other fields come from the query part of
// the path. Without a "?" the form is empty.
Response Game::socialShare(const Request& request) {
    const auto query = request.path.find('?');
    const FormFields form = FormFields::parse(
        query == std::string::npos ? std::string_view() : std::string_view(request.path).substr(query + 1));
    const Account me = requireSocial(form, "accesstoken");
    static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    if (request.body.size() > kMostShareBytes) {
        throw Refusal(413, "the picture is too large");
    }
    if (request.body.size() < 8 || request.body.compare(0, 8, kPngSignature, 8) != 0) {
        throw Refusal(400, "a share is a PNG picture");
    }
    form.textOr("title", 256, "");
    form.textOr("text", 1024, "");
    std::filesystem::create_directories(dataDir_ / "shares");
    // The social id and the time in milliseconds make up the name, so shares by one person at
    // different times lie side by side.
    const std::string file = me.socialId + "-" + std::to_string(now()) + ".png";
    const auto path = dataDir_ / "shares" / file;
    // The picture is written under this name and renamed once complete, so a half-written file
    // never carries the final name.
    const auto partial = dataDir_ / "shares" / (file + ".part");
    {
        // The inner block closes the stream before the rename, so buffered bytes are written out
        // and no open handle stands in the way.
        std::ofstream out(partial, std::ios::binary);
        out.write(request.body.data(), static_cast<std::streamsize>(request.body.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, path);
    return Response::json(JsonOut().beginObject().field("saved", "shares/" + file).endObject().text());
}

}  // namespace server
