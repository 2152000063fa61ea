#pragma once
// Pictures written as PNG files: sample resources for a test, and frames kept for a person to
// look at.
#include <filesystem>

#include "Engine/Render.h"

namespace engine {
class SoftwareRenderer;
}

namespace testenv {

// Encodes the texture and writes it to file, creating its folder; throws when either fails.
void WritePng(const engine::Texture& texture, const std::filesystem::path& file);

// Writes what the headless screen shows as a PNG file and reads it back: true when the file
// decodes to the same pixels.
bool WriteScreen(engine::SoftwareRenderer& screen, const std::filesystem::path& file);

}  // namespace testenv
