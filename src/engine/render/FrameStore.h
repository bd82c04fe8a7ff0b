#pragma once
// Frames by name, registered from sheets: XML property lists with a "frames" dictionary keyed by
// frame name, beside the picture that holds them.
//
// Each frame gives, in the sheet picture's pixels: "frame" "{{x,y},{w,h}}" (w and h as shown; a
// rotated frame is stored turned 90 degrees clockwise and covers h x w pixels), "offset" "{x,y}"
// of the trimmed picture's centre from the untrimmed one's (y up), "rotated" and "sourceSize"
// "{w,h}", the untrimmed size. The "metadata" dictionary may name the picture ("textureFileName",
// relative to the sheet's folder) and its pixels per point ("density"). Frame names and picture
// files are separate namespaces: the same name may be asked for as either.

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FrameStore {
  public:
    static FrameStore& shared();

    /// Registers the frames of a sheet; its picture is the property list's path with "png" for
    /// "plist" unless the list names one. Registering a sheet twice does nothing.
    void addSheet(std::string_view plistPath);
    /// Registers the frames of a sheet whose picture is already decoded.
    void addSheet(std::string_view plistPath, const TexturePtr& texture);
    bool hasSheet(std::string_view plistPath) const;
    void removeSheet(std::string_view plistPath);
    /// Adds one frame under a name (frame animations built at run time).
    void add(std::string_view name, FramePtr frame);

    /// A frame that must be there: nullptr, with a problem reported, when it is not.
    FramePtr frame(std::string_view name);
    /// The frame, or nullptr, reporting nothing.
    FramePtr find(std::string_view name) const;

    void removeAll();
    /// Drops the frames of sheets whose pictures nothing else shows.
    void removeUnused();

    void reset();

    struct Impl;

  private:
    FrameStore();
    ~FrameStore();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
