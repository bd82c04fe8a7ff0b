/*
 * Flattens the JSON tree that the driver prints into a list of plain records, which tests then
 * search and tap. screen() takes the snapshot, collect() fills it recursively, and findShown() and
 * allShown() filter it. The records are copies, so they do not follow the game: take a new
 * snapshot after anything moves.
 */
#include "Screen.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <sstream>

namespace scenario {

namespace {

// A missing key and a value that is not a string both give an empty string.
std::string text(const rapidjson::Value& node, const char* key) {
    auto it = node.FindMember(key);
    return it != node.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// One path vector is shared by the whole recursion, so each push needs its pop. For tags 1, 5 and
// 7 nested in that order, the node 7 gets the ancestors {1, 5}.
void collect(const rapidjson::Value& node, std::vector<int>& path, std::vector<Shown>& out) {
    if (!node.IsObject()) {
        return;
    }
    Shown s;
    s.cls = text(node, "class");
    s.name = text(node, "name");
    s.text = text(node, "text");
    s.picture = text(node, "picture");
    if (auto it = node.FindMember("tag"); it != node.MemberEnd() && it->value.IsNumber()) {
        s.tag = static_cast<int>(it->value.GetDouble());
    }
    if (auto it = node.FindMember("visible"); it != node.MemberEnd() && it->value.IsBool()) {
        s.visible = it->value.GetBool();
    }
    if (auto it = node.FindMember("box");
        it != node.MemberEnd() && it->value.IsArray() && it->value.Size() == 4) {
        // The order must match the box array: x, y, width, height. An entry that is not a number
        // leaves its field at 0.
        float* fields[] = {&s.x, &s.y, &s.width, &s.height};
        for (rapidjson::SizeType i = 0; i < 4; ++i) {
            if (it->value[i].IsNumber()) {
                *fields[i] = static_cast<float>(it->value[i].GetDouble());
            }
        }
    }
    // Copied before the node's own tag is pushed, so a node is never listed as its own ancestor.
    s.ancestors = path;
    out.push_back(s);
    if (auto it = node.FindMember("children"); it != node.MemberEnd() && it->value.IsArray()) {
        path.push_back(s.tag);
        for (const auto& child : it->value.GetArray()) {
            collect(child, path, out);
        }
        path.pop_back();
    }
}

}  // namespace

bool Shown::onScreen() const {
    // Judged by the centre, where a tap would land, on a 1136 by 640 screen with its edges
    // included. A node at x 1100 and 100 wide has its centre at 1150 and counts as off screen.
    return visible && centreX() >= 0 && centreX() <= 1136 && centreY() >= 0 && centreY() <= 640;
}

bool Shown::under(int ancestor) const {
    return std::find(ancestors.begin(), ancestors.end(), ancestor) != ancestors.end();
}

std::vector<Shown> screen(drive::Driver& driver) {
    std::vector<Shown> out;
    rapidjson::Document doc;
    const std::string json = driver.run("tree");
    doc.Parse(json.c_str());
    // A reply that does not parse gives an empty list, not a test failure.
    if (doc.HasParseError()) {
        return out;
    }
    std::vector<int> path;
    collect(doc, path, out);
    return out;
}

std::optional<Shown> findShown(const std::vector<Shown>& nodes,
                               const std::function<bool(const Shown&)>& test) {
    for (const Shown& s : nodes) {
        if (test(s)) {
            return s;
        }
    }
    return std::nullopt;
}

std::vector<Shown> allShown(const std::vector<Shown>& nodes, const std::function<bool(const Shown&)>& test) {
    std::vector<Shown> out;
    std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(out), test);
    return out;
}

void tap(drive::Driver& driver, const Shown& node) {
    std::ostringstream line;
    line << "tap " << node.centreX() << " " << node.centreY();
    driver.run(line.str());
}

}  // namespace scenario
