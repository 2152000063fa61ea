#include "PngFile.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "Engine/PictureEncoder.h"

namespace testenv {

void WritePng(const engine::Texture& texture, const std::filesystem::path& file) {
    const std::vector<uint8_t> png = engine::PictureEncoder::EncodePng(texture);
    if (png.empty()) throw std::runtime_error("cannot encode " + file.string());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.good()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace testenv
