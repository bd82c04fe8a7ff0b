#pragma once
// Fills a template: SVG text (or a sound recipe) in which ${name} takes a parameter, ${expression}
// computes a number, ${icon:NAME x y w h} places an icon, <!--#include file="..." key="value"-->
// pulls in a fragment and <!--#default key="value"--> gives a parameter its value when the line
// gives none. The result is the text that gets drawn, so it is also what decides whether a picture
// must be made again.

#include "bake/IconSet.h"
#include "bake/Manifest.h"
#include "bake/SourceFiles.h"

#include <string>
#include <string_view>

namespace bake {

class TemplateExpander {
  public:
    /// `icons` may be null when no icon set is at hand: then placing an icon is an error.
    TemplateExpander(const SourceFiles& files, const IconSet* icons) : files_(files), icons_(icons) {}

    /// Expands a file under assets/. In markup, parameter text is escaped for XML. Throws BakeError
    /// naming the file and line at fault.
    std::string expandFile(const std::string& path, const Params& params, bool markup) const;
    /// The same for text that stands at `origin`.
    std::string expandText(std::string_view text, const Origin& origin, const Params& params,
                           bool markup) const;

  private:
    struct Run;
    std::string expandSource(std::string_view text, const Origin& origin, Params scope, Run& run) const;

    const SourceFiles& files_;
    const IconSet* icons_;
};

}  // namespace bake
