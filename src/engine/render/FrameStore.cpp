/*
 * Turns sheets into frames and looks them up by name, while recording which names each sheet
 * brought in. Both addSheet() forms pass a loaded property list and a texture to Impl::add(),
 * which fills the two maps. All sheets share one set of frame names, so a later frame replaces an
 * earlier one; removal therefore compares textures before erasing a name. Sheets are keyed by
 * normalised path.
 */
#include "engine/render/FrameStore.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"
#include "engine/render/TextureStore.h"

#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

/// The numbers in a text such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(const std::string& text) {
    // One unreadable character gives an empty list rather than half of one, so callers need only
    // check the count. "{{1,2},{3,4}}" gives 1, 2, 3, 4.
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone "-" reads as no number and leaves `end` at `p`; going on would loop for ever.
            if (end == p) {
                return {};
            }
            out.push_back(v);
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
        } else {
            return {};
        }
    }
    return out;
}

// For "ui/a.plist", a textureFileName of "b.png" leads to "ui/b.png"; without one the result is
// "ui/a.png".
std::string picturePathOf(std::string_view plistPath, const Value& metadata) {
    std::filesystem::path plist(plistPath);
    std::string named = metadata["textureFileName"].asString();
    if (!named.empty()) {
        return AssetPath::normalise((plist.parent_path() / named).generic_string());
    }
    return plist.replace_extension(".png").generic_string();
}

}  // namespace

struct FrameStore::Impl {
    struct Sheet {
        TexturePtr texture;
        std::vector<std::string> names;
    };
    std::unordered_map<std::string, Sheet> sheets;
    std::unordered_map<std::string, FramePtr> frames;

    /// Reads a sheet's frames; a frame that does not fit its picture is left out.
    void add(const std::string& key, std::string_view plistPath, const Value& sheet,
             const TexturePtr& texture) {
        double density = sheet["metadata"]["density"].asDouble();
        // Put as a negated range so that NaN fails too; the texture's own density then stands in.
        if (!(density > 0 && density <= 16)) {
            density = texture->density();
        }
        // Rectangles are in the file's pixels; the picture may be held at fewer.
        const float scale = texture->fileScale();
        // Back to the file's pixels: a picture held 512 wide at a scale of 0.5 counts as 1024.
        const float fileW = static_cast<float>(texture->pixelWidth()) / scale;
        const float fileH = static_cast<float>(texture->pixelHeight()) / scale;
        float d = static_cast<float>(density);
        // Made before the frame table is checked, so a sheet without frames still counts as
        // registered and is not read again.
        Sheet& entry = sheets[key];
        entry.texture = texture;
        const Value& frameTable = sheet["frames"];
        if (frameTable.type() != Value::Type::Dictionary) {
            log::warn("sheet {} has no frames", plistPath);
            return;
        }
        for (const auto& [name, v] : frameTable.asMap()) {
            std::vector<float> rect = numbersIn(v["frame"].asString());
            std::vector<float> offset = numbersIn(v["offset"].asString());
            std::vector<float> source = numbersIn(v["sourceSize"].asString());
            bool rotated = v["rotated"].asBool();
            if (rect.size() != 4 || rect[2] <= 0 || rect[3] <= 0) {
                log::warn("sheet {}: frame {} has no readable rectangle", plistPath, name);
                continue;
            }
            // A rotated frame shown as 30 by 50 takes up 50 across and 30 down in the picture.
            float coverW = rotated ? rect[3] : rect[2];
            float coverH = rotated ? rect[2] : rect[3];
            if (rect[0] < 0 || rect[1] < 0 || rect[0] + coverW > fileW || rect[1] + coverH > fileH) {
                log::warn("sheet {}: frame {} lies outside its picture", plistPath, name);
                continue;
            }
            auto frame = std::make_shared<Frame>();
            frame->texture = texture;
            frame->name = name;
            frame->pixels = {rect[0] * scale, rect[1] * scale, rect[2] * scale, rect[3] * scale};
            frame->rotated = rotated;
            // Scaled along with the rectangle, so the size in points holds: 200 pixels at density
            // 2 and 100 pixels at density 1 are both 100 points.
            frame->density = d * scale;
            // Offset and original size are in the file's pixels, so they are divided by `d`, not
            // by the scaled density. A missing or unreadable sourceSize falls back to the frame's
            // own size.
            if (offset.size() == 2) {
                frame->offset = Vec2{offset[0], offset[1]} / d;
            }
            frame->originalSize = source.size() == 2 && source[0] > 0 && source[1] > 0
                                      ? Size{source[0], source[1]} / d
                                      : Size{rect[2], rect[3]} / d;
            // Whoever holds a frame replaced here keeps the old one alive.
            frames[name] = frame;
            entry.names.push_back(name);
        }
    }

    void remove(const std::string& key) {
        auto it = sheets.find(key);
        if (it == sheets.end()) {
            return;
        }
        for (const auto& name : it->second.names) {
            auto f = frames.find(name);
            // A later sheet may have taken the name over.
            if (f != frames.end() && f->second->texture == it->second.texture) {
                frames.erase(f);
            }
        }
        // Erased last, as the loop reads the names and texture through `it`.
        sheets.erase(it);
    }
};

FrameStore::FrameStore() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the whole of Impl, which the header only
// declares.
FrameStore::~FrameStore() = default;

FrameStore& FrameStore::shared() {
    static FrameStore instance;
    return instance;
}

// When the list or the picture cannot be loaded nothing is recorded, so a later call tries again.
void FrameStore::addSheet(std::string_view plistPath) {
    std::string key = AssetPath::normalise(plistPath);
    if (impl_->sheets.contains(key)) {
        return;
    }
    auto table = PropertyList::loadDictionary(plistPath);
    if (!table) {
        return;
    }
    Value sheet(std::move(*table));
    TexturePtr texture = TextureStore::shared().load(picturePathOf(plistPath, sheet["metadata"]));
    if (texture) {
        impl_->add(key, plistPath, sheet, texture);
    }
}

// The given texture is used whatever picture the list names.
void FrameStore::addSheet(std::string_view plistPath, const TexturePtr& texture) {
    std::string key = AssetPath::normalise(plistPath);
    if (!texture || impl_->sheets.contains(key)) {
        return;
    }
    if (auto table = PropertyList::loadDictionary(plistPath)) {
        impl_->add(key, plistPath, Value(std::move(*table)), texture);
    }
}

bool FrameStore::hasSheet(std::string_view plistPath) const {
    return impl_->sheets.contains(AssetPath::normalise(plistPath));
}

void FrameStore::removeSheet(std::string_view plistPath) {
    impl_->remove(AssetPath::normalise(plistPath));
}

// No sheet lists a name for being added here. It replaces any frame already under that name, and a
// null frame is ignored.
void FrameStore::add(std::string_view name, FramePtr frame) {
    if (frame) {
        impl_->frames[std::string(name)] = std::move(frame);
    }
}

FramePtr FrameStore::frame(std::string_view name) {
    FramePtr found = find(name);
    if (!found) {
        problems::report(fmt::format("frame {}", name));
    }
    return found;
}

FramePtr FrameStore::find(std::string_view name) const {
    auto it = impl_->frames.find(std::string(name));
    return it == impl_->frames.end() ? nullptr : it->second;
}

void FrameStore::removeAll() {
    impl_->sheets.clear();
    impl_->frames.clear();
}

void FrameStore::removeUnused() {
    // Keys are gathered first, because remove() erases from the map being looped over.
    std::vector<std::string> unused;
    for (const auto& [key, sheet] : impl_->sheets) {
        // The sheet and its listed frames hold the texture, and the texture store may; anyone
        // else holding it, or holding one of the frames, keeps the sheet.
        long expected = 1;
        bool frameHeld = false;
        for (const auto& name : sheet.names) {
            auto f = impl_->frames.find(name);
            // A name that another sheet has taken over holds a different texture, so it must not
            // raise the count.
            if (f != impl_->frames.end() && f->second->texture == sheet.texture) {
                ++expected;
                // One reference is the map's own; a second means someone outside holds the frame.
                frameHeld = frameHeld || f->second.use_count() > 1;
            }
        }
        if (TextureStore::shared().find(sheet.texture->path()) == sheet.texture) {
            ++expected;
        }
        // A sheet with 3 frames whose texture the store also holds expects 1 + 3 + 1 = 5
        // references; a sixth keeps it.
        if (!frameHeld && sheet.texture.use_count() <= expected) {
            unused.push_back(key);
        }
    }
    for (const auto& key : unused) {
        impl_->remove(key);
    }
}

void FrameStore::reset() {
    removeAll();
}

}  // namespace engine
