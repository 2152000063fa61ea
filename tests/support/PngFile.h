#pragma once
// Pictures written as PNG files: sample resources for a test, and frames kept for a person to
// look at.
#include <filesystem>

#include "Engine/Render.h"

namespace testenv {

// Encodes the texture and writes it to file, creating its folder; throws when either fails.
void WritePng(const engine::Texture& texture, const std::filesystem::path& file);

}  // namespace testenv
