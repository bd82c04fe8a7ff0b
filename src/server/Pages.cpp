/*
 * Holds two complete web pages as constants in the program and finds them by file name. page()
 * searches the small table kPages and returns a view of the constant itself, so nothing is read
 * from disk or copied, and the view stays valid for as long as the program runs.
 */
#include "server/Pages.h"

#include <array>
#include <utility>

namespace server::pages {

namespace {

// A raw string, so quotes and line breaks stand as they are served; the text ends at the first
// closing parenthesis followed by a quote, which the page itself must therefore not contain.
constexpr std::string_view kContact = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Vizir Tarv: contact</title>
<style>body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;line-height:1.5;color:#3a2a5a}
h1{color:#6a3ab0}</style></head><body>
<h1>Vizir Tarv</h1>
<p>Vizir Tarv is played on a game server of its own: the one that runs inside the game on your
computer, or a <code>vizir-server</code> that someone runs for a group of players on their network.</p>
<p>There is no company behind this server and no support desk. Questions about an account, a lost
game or the rules of this server go to whoever runs it. If you play on the game's own server, that is
you: everything lies in the game's data folder, normally <code>~/.local/share/vizir-tarv</code>.</p>
<p>To report a fault in the game itself, write down what you did, what you saw and the last lines
that the game printed, and pass them to whoever gave you the game.</p>
</body></html>
)";

// This page tells players what is stored and where, so a change to what the game or server keeps
// needs a matching change here.
constexpr std::string_view kPrivacy = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Vizir Tarv: privacy</title>
<style>body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;line-height:1.5;color:#3a2a5a}
h1{color:#6a3ab0}</style></head><body>
<h1>What Vizir Tarv keeps</h1>
<p>The game talks to one game server only: its own, which runs on your computer, or the one named in
its settings. It shows no advertising, sends nothing to anyone else and reports nothing about how you
play.</p>
<p>On your computer, in the game's data folder, readable by you alone: the game's saved values (your
player number, sound switches, daub colour and the like), an identifier of this installation with
which a guest signs in, your sign-in to the server's social network while you are connected, friends'
pictures and the snapshots you saved for sharing.</p>
<p>On the game server: your account (name, level, coins, chips, power-ups), your collections, gifts,
chat messages, leaderboard places and shared pictures. The server's social network knows the name you
connected with and the players who connected on the same server. Deleting the game's data folder, or
the server's, removes all of it.</p>
</body></html>
)";

// The array's size is written out, so it must grow with each page added.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kPages{{
    {"contact.html", kContact},
    {"privacy.html", kPrivacy},
}};

}  // namespace

// Names must match exactly, including case: Contact.html finds nothing.
std::optional<std::string_view> page(std::string_view name) {
    for (const auto& [pageName, text] : kPages) {
        if (pageName == name) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace server::pages
