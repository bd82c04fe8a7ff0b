#pragma once
// Screens and animations described in layout files, built into nodes at run time.
//
// A layout file is XML under the asset folder; its name is whatever the game asks for
// ("quitGame/Scene.csb"). The format is described with examples in assets/LAYOUTS.md. In short:
//
//     <layout size="1136,640">
//       <sheet plist="quitGame/quitGame.plist"/>
//       <var name="cx" value="568"/>
//       <sprite tag="24" frame="quitGame/panel.png" pos="{cx},320">
//         <button tag="27" normal="quitGame/yes.png" pos="120,60"/>
//       </sprite>
//       <repeat var="i" count="25">
//         <sprite tag="{100+i}" frame="tile.png" x="{50+75*(i%5)}" y="{400-75*(i/5)}"/>
//       </repeat>
//       <include file="menu/closeButton.csb" tag="5" pos="1100,600"/>
//     </layout>
//
// A missing file, an unreadable one (reported with its name and line) or a fault inside it is a
// problem (engine/base/Log.h), never a crash: what can be built is built.

#include "engine/actions/Timeline.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class LayoutFactory;

class Layout {
  public:
    /// The root of a layout file, built with the engine's kinds of node; nullptr when the file is
    /// missing or unreadable. The root names the file (Node::setSource), so a missing child is
    /// reported with it. The file's sheets are loaded first.
    static NodePtr load(std::string_view path);
    /// The same with kinds of one's own.
    static NodePtr load(std::string_view path, const LayoutFactory& factory);

    /// The keyframe animation of a layout file, as a template to copy() for each use; nullptr when
    /// the file is missing, unreadable or holds no timeline. The file's sheets are loaded too.
    static TimelinePtr loadTimeline(std::string_view path);
};

/// Loads a layout and adds its root to `parent`. When the file cannot be loaded an empty node
/// that names it stands in, so that the screen still builds and each child it asks for is reported.
Node& addLayout(Node& parent, std::string_view path);

}  // namespace engine
