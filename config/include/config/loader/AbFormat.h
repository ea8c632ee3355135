// The ".ab" asset-bundle file: a ZIP archive with an "index.json" and one entry per data asset.
//
// index.json:
//   { "assets": { "<asset name>": { "kind": "<kind>", ... }, ... }, "scenes": [ "<scene path>", ... ] }
// kinds and their fields:
//   "text", "bytes"  the entry named after the asset holds the data
//   "audio"          "length" (seconds), optional "frequency", "channels"
//   "animation"      "length", optional "frameRate", "events": [{ "time", "function", "string", "int",
//   "float" }] "material"       "shader" (a registered shader name), optional "properties": { name: number }
//   "texture"        "width", "height"
//   "blueprint"      the entry named after the asset holds a blueprint file (engine/Blueprints.h); without
//                    one, "resource" names a blueprint registered with engine::Resources
#pragma once

namespace Zt::Loader::AbFormat {

inline constexpr const char* IndexEntry = "index.json";

}  // namespace Zt::Loader::AbFormat
