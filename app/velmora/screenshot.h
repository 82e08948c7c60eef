// Saves what a renderer drew last as a PNG picture at canvas resolution.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Renderer;
}

namespace velmora {

// False with `error` set when nothing was drawn (no renderer, no frame yet) or the file
// cannot be written.
bool SaveScreenshot(engine::Renderer* renderer, const std::filesystem::path& file, std::string* error);

}  // namespace velmora
