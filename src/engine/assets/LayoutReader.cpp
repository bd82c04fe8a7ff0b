/*
 * Turns the XML of a layout file into a tree of nodes. build() opens and parses the file, lets
 * prepare() load the sheets and fill in the top-level variables, then walks the same elements
 * again and hands them to buildNode(), which recurses through buildChildren() and include(). The
 * descent goes through walk(), which deals with <var> and <repeat> itself, so its callbacks
 * receive the other elements together with the scope they stand in. Sheets have to come first
 * because the source of a picture can depend on which frames are loaded. Nested builds share
 * including_, which stops a file from including itself and limits the depth.
 */
#include "engine/assets/LayoutReader.h"

#include "engine/assets/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/base/WorkCounts.h"
#include "engine/render/FrameStore.h"

#include <algorithm>

namespace engine {

namespace {

// Counts the files open at once, the outermost among them: with eight open, an <include> in the
// eighth is refused.
constexpr std::size_t kDeepestInclude = 8;
// Bounds the count attribute; a values list is as long as its text makes it.
constexpr long long kLongestRepeat = 10000;

bool is(const pugi::xml_node& node, std::string_view name) {
    return name == node.name();
}

/// Elements that are not nodes, with the place they belong.
bool isTopLevelOnly(const pugi::xml_node& node) {
    return is(node, "sheet") || is(node, "timeline");
}

}  // namespace

// Finds the line by binary search in lineStarts, which open() fills in ascending order.
int LayoutReader::File::lineOf(const pugi::xml_node& node) const {
    auto offset = node.offset_debug();
    if (offset < 0) {
        return 0;
    }
    auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - lineStarts.begin());
}

std::unique_ptr<LayoutReader::File> LayoutReader::open(std::string_view path) {
    // Counts attempts, so a file that then fails to read or parse is counted too.
    WorkCounts::shared().layoutsRead.fetch_add(1, std::memory_order_relaxed);
    auto text = AssetPath::read(path);
    if (!text) {
        return nullptr;
    }
    auto file = std::make_unique<File>();
    file->path = std::string(path);
    file->text = std::move(*text);
    file->lineStarts.push_back(0);
    // Notes the offset just after each newline. This has to be done before the parse result is
    // looked at, because the line in a parse error comes from the same table.
    for (std::size_t i = 0; i < file->text.size(); ++i) {
        if (file->text[i] == '\n') {
            file->lineStarts.push_back(i + 1);
        }
    }
    // load_buffer parses a copy of its own and leaves text as it was, so the offsets pugixml
    // reports still fit lineStarts.
    pugi::xml_parse_result parsed =
        file->doc.load_buffer(file->text.data(), file->text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        // The same search as in lineOf(), on the parser's offset. That offset is signed, so it is
        // raised to 0 before the cast; a negative one would become a huge unsigned number.
        auto after = std::upper_bound(file->lineStarts.begin(), file->lineStarts.end(),
                                      static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0)));
        problems::report(
            fmt::format("layout {}:{}: {}", path, after - file->lineStarts.begin(), parsed.description()));
        return nullptr;
    }
    pugi::xml_node root = file->doc.document_element();
    if (!is(root, "layout")) {
        problems::report(fmt::format("layout {}:{}: the outermost element is <{}>, not <layout>", path,
                                     file->lineOf(root), root.name()));
        return nullptr;
    }
    return file;
}

// Walks the top level once for its side effects: walk() puts each <var> into the scope as a
// default, and the callback loads each <sheet>. Other elements are passed over here and are left
// to the caller.
void LayoutReader::prepare(const File& file, LayoutScope& scope) {
    walk(file, file.doc.document_element(), scope, true,
         [&](const pugi::xml_node& node, const LayoutScope& s) {
             if (!is(node, "sheet")) {
                 return;
             }
             LayoutElement sheet = element(file, node, s);
             if (auto plist = sheet.text("plist")) {
                 FrameStore::shared().addSheet(*plist);
             } else {
                 sheet.problem("names no plist");
             }
             reportUnread(sheet);
         });
}

// Changes `scope` as it goes, so a <var> in a nested element affects the siblings after it but not
// those before. Text and comments between elements are skipped.
void LayoutReader::walk(const File& file, const pugi::xml_node& parent, LayoutScope& scope, bool topLevel,
                        const Visit& visit) {
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        if (is(node, "var")) {
            LayoutElement var = element(file, node, scope);
            auto name = var.text("name");
            auto value = var.text("value");
            if (!name || !value) {
                var.problem("needs a name and a value");
            } else if (topLevel) {
                // A default gives way to a value already there. That lets the presets of an
                // include win, and it leaves the values from prepare() standing when build() walks
                // the top level a second time.
                scope.setDefault(*name, LayoutScope::fromText(*value));
            } else {
                scope.set(*name, LayoutScope::fromText(*value));
            }
            reportUnread(var);
        } else if (is(node, "repeat")) {
            repeat(file, node, scope, visit);
        } else if (!topLevel && isTopLevelOnly(node)) {
            // The body of a <repeat> is walked with topLevel false, so a <sheet> inside a repeat
            // is refused even when the repeat itself stands at the top.
            element(file, node, scope).problem("belongs at the top of the file, inside <layout>");
        } else {
            visit(node, scope);
        }
    }
}

// Gathers all the values first, from the list or by counting, and then walks the body once for
// each of them.
void LayoutReader::repeat(const File& file, const pugi::xml_node& node, const LayoutScope& scope,
                          const Visit& visit) {
    LayoutElement r = element(file, node, scope);
    auto var = r.text("var");
    std::vector<LayoutValue> values;
    if (auto list = r.text("values")) {
        std::string_view rest = *list;
        // Splits at commas and trims spaces, so "1, 2,a" gives the whole numbers 1 and 2 and the
        // text a. A comma at the end adds no item, because the loop stops once the rest is empty;
        // two commas in a row do give an empty text.
        while (!rest.empty()) {
            auto comma = rest.find(',');
            std::string_view item = rest.substr(0, comma);
            while (!item.empty() && item.front() == ' ') {
                item.remove_prefix(1);
            }
            while (!item.empty() && item.back() == ' ') {
                item.remove_suffix(1);
            }
            values.push_back(LayoutScope::fromText(item));
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    } else {
        // The default of -1 lies outside the permitted range, so a missing count is reported in
        // the same way as a negative one. A count of 0 is valid and builds nothing.
        long long count = r.integer("count", -1);
        long long from = r.integer("from", 0);
        if (count < 0 || count > kLongestRepeat) {
            r.problem(fmt::format("needs a count from 0 to {}, or values", kLongestRepeat));
            count = 0;
        }
        for (long long i = 0; i < count; ++i) {
            // With count 3 and from 5 the variable takes the values 5, 6 and 7.
            values.emplace_back(from + i);
        }
    }
    if (!var) {
        r.problem("names no var");
    }
    reportUnread(r);
    // Each pass gets a fresh scope, so a <var> set in the body is gone when the next pass starts.
    // Without a var name the body is still repeated, just with no counter to read.
    for (const LayoutValue& v : values) {
        LayoutScope pass(&scope);
        if (var) {
            pass.set(*var, v);
        }
        walk(file, node, pass, false, visit);
    }
}

// Expands every attribute in the given scope before anything reads it. One that cannot be expanded
// is reported and left out, so a later read finds it absent and uses its fallback.
LayoutElement LayoutReader::element(const File& file, const pugi::xml_node& node, const LayoutScope& scope) {
    LayoutElement e(node.name(), file.path, file.lineOf(node));
    for (const pugi::xml_attribute& a : node.attributes()) {
        std::string error;
        if (auto value = scope.expand(a.value(), error)) {
            e.add(a.name(), std::move(*value));
        } else {
            e.problem(fmt::format("{}: {}", a.name(), error));
        }
    }
    return e;
}

// Has to run after the reads of an element, since whatever unread() still lists is reported as
// unknown.
void LayoutReader::reportUnread(const LayoutElement& e) {
    for (const std::string& name : e.unread()) {
        e.problem(fmt::format("unknown attribute {}", name));
    }
}

// ---- Nodes ------------------------------------------------------------------------------------

NodePtr LayoutReader::build(std::string_view path, const Presets& presets) {
    auto file = open(path);
    if (!file) {
        return nullptr;
    }
    // Pushed once the file has opened and popped at the end of the build, so including_ holds
    // exactly the chain of files being built. The path is normalised because include() compares
    // normalised paths.
    including_.push_back(AssetPath::normalise(file->path));
    LayoutScope scope;
    // Must come before prepare(), whose defaults do not replace values that are already set.
    for (const auto& [name, value] : presets) {
        scope.set(name, value);
    }
    prepare(*file, scope);
    pugi::xml_node top = file->doc.document_element();
    // Read after prepare(), so the attributes of <layout> can use the file's top-level variables.
    LayoutElement rootElement = element(*file, top, scope);
    NodePtr root = Node::create();
    applyCommon(rootElement, *root);
    reportUnread(rootElement);
    root->setSource(file->path);
    walk(*file, top, scope, true, [&](const pugi::xml_node& node, const LayoutScope& s) {
        if (isTopLevelOnly(node)) {
            return;
        }
        if (NodePtr child = buildNode(*file, node, s)) {
            root->addChild(child);
        }
    });
    including_.pop_back();
    return root;
}

NodePtr LayoutReader::buildNode(const File& file, const pugi::xml_node& node, const LayoutScope& scope) {
    // Checked before the factory is asked, so include works as a word of the reader and not as a
    // registered kind.
    if (is(node, "include")) {
        return include(file, node, scope);
    }
    const LayoutFactory::Kind* kind = factory_.find(node.name());
    if (!kind) {
        problems::report(fmt::format("layout {}:{}: unknown kind <{}>; the kinds are {}", file.path,
                                     file.lineOf(node), node.name(), factory_.names()));
        return nullptr;
    }
    LayoutElement e = element(file, node, scope);
    NodePtr built = kind->build(e);
    if (!built) {
        return nullptr;
    }
    // Runs after the kind's own builder, so the shared attributes are laid over what the builder
    // set up. Children follow once the parent is complete.
    applyCommon(e, *built);
    reportUnread(e);
    buildChildren(file, node, scope, *built, kind->adopt);
    return built;
}

void LayoutReader::buildChildren(const File& file, const pugi::xml_node& node, const LayoutScope& scope,
                                 Node& into, const LayoutFactory::Adopt& adopt) {
    // A <var> inside the element goes into this inner scope and so does not reach the element's
    // siblings.
    LayoutScope inner(&scope);
    walk(file, node, inner, false, [&](const pugi::xml_node& child, const LayoutScope& s) {
        NodePtr built = buildNode(file, child, s);
        if (!built) {
            return;
        }
        // A kind without an adopt function takes children of any kind as plain child nodes. With
        // one, an answer of false means the child was refused, and it is reported and dropped.
        if (!adopt) {
            into.addChild(built);
        } else if (!adopt(into, built)) {
            problems::report(fmt::format("layout {}:{}: <{}> cannot hold <{}>", file.path, file.lineOf(child),
                                         node.name(), child.name()));
        }
    });
}

NodePtr LayoutReader::include(const File& file, const pugi::xml_node& node, const LayoutScope& scope) {
    LayoutElement e = element(file, node, scope);
    auto path = e.text("file");
    if (!path) {
        e.problem("names no file");
        return nullptr;
    }
    // Collects the <var> elements in the include's body. Only the values set in this scope itself
    // are handed on through own(); the other variables of the including file stay invisible to the
    // included one.
    LayoutScope given(&scope);
    walk(file, node, given, false, [&](const pugi::xml_node& child, const LayoutScope&) {
        element(file, child, scope).problem("an include holds only <var> elements");
    });
    Presets presets(given.own().begin(), given.own().end());
    NodePtr root;
    std::string normal = AssetPath::normalise(*path);
    if (std::find(including_.begin(), including_.end(), normal) != including_.end()) {
        e.problem(fmt::format("{} would include itself", *path));
    } else if (including_.size() >= kDeepestInclude) {
        e.problem(fmt::format("includes go deeper than {} files", kDeepestInclude));
    } else {
        root = build(*path, presets);
    }
    if (!root) {
        // Stands in for the missing file, so that what the game asks of it is reported by its name.
        root = Node::create();
        root->setSource(*path);
    }
    // Laid over what the included file's <layout> has set already: without pos, x or y here, the
    // position from that file stays.
    applyCommon(e, *root);
    reportUnread(e);
    return root;
}

void LayoutReader::applyCommon(LayoutElement& e, Node& node) {
    if (e.has("tag")) {
        node.setTag(e.integer("tag", node.tag()));
    }
    if (auto name = e.text("name")) {
        node.setName(*name);
    }
    // x and y refine pos: a pos of 10 and 20 with x="5" ends at 5 and 20.
    Vec2 p = e.pair("pos", node.position());
    p.x = e.number("x", p.x);
    p.y = e.number("y", p.y);
    node.setPosition(p);
    node.setAnchorPoint(e.pair("anchor", node.anchorPoint()));
    if (e.has("size")) {
        node.setContentSize(e.size("size", node.contentSize()));
    }
    if (e.has("scale")) {
        node.setScale(e.number("scale", 1));
    }
    // Reads the scale back from the node, so scale="2" with scaleX="3" gives 3 across and 2 up.
    node.setScale(e.number("scaleX", node.scaleX()), e.number("scaleY", node.scaleY()));
    node.setRotation(e.number("rotation", node.rotation()));
    node.setVisible(e.flag("visible", node.isVisible()));
    bool alphaGiven = false;
    Color4 color = e.color("color", Color4(node.color(), node.opacity()), &alphaGiven);
    node.setColor(color.rgb());
    // A colour written without alpha leaves the opacity alone. The opacity attribute is read
    // afterwards and so wins over an alpha in the colour.
    if (alphaGiven) {
        node.setOpacity(color.a);
    }
    if (e.has("opacity")) {
        int opacity = e.integer("opacity", node.opacity());
        if (opacity < 0 || opacity > 255) {
            e.problem(fmt::format("opacity {} is outside 0 to 255", opacity));
        }
        // Clamped before the cast, because 300 would otherwise wrap to 44 in eight bits; here it
        // is reported and becomes 255.
        node.setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
    }
    if (e.has("z")) {
        node.setZOrder(e.integer("z", node.zOrder()));
    }
    bool cascade = e.flag("cascade", true);
    node.setCascadeOpacity(cascade);
    node.setCascadeColor(cascade);
}

}  // namespace engine
