#pragma once
// Open fonts, shared by every label: one TrueType face per file, pixel size and outline.
//
// Font paths are relative to the asset folder and may not leave it. A label that asks for a font
// that is not there is reported once and drawn with the interface font instead, so text never
// vanishes for want of a file.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct _TTF_Font;
using TTF_Font = _TTF_Font;

namespace engine {

class FontStore {
  public:
    static FontStore& shared();

    /// The font at an asset path (the interface font for ""), at a size in pixels, with an outline
    /// of `outline` pixels; nullptr when neither it nor the interface font can be opened.
    TTF_Font* font(std::string_view path, int pixelSize, int outline = 0);
    /// The file a font path names, or "" when the path is not a font under the asset folder.
    std::filesystem::path resolve(std::string_view path) const;

    /// The path of the font that dialogs and fallbacks use: "fonts/Dosis-Bold.ttf" when the
    /// asset folder has it, else the first font in its fonts folder, else "".
    std::string interfaceFont() const;

    /// Closes every font and forgets what paths named (between tests). A change of the asset
    /// folder is noticed by itself.
    void reset();

    struct Impl;

  private:
    FontStore();
    std::string findInterfaceFont() const;
    ~FontStore();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
