/*
 * Encodes a texture as a PNG file, and captures a software-rendered screen pixel by pixel into
 * such a file. WriteScreen goes through WritePng, so encoding and writing errors reach its caller
 * as exceptions, while a picture that reads back differently is a false result.
 */
#include "PngFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "Engine/PictureEncoder.h"
#include "Engine/SoftwareRenderer.h"

namespace testenv {

void WritePng(const engine::Texture& texture, const std::filesystem::path& file) {
    const std::vector<uint8_t> png = engine::PictureEncoder::EncodePng(texture);
    if (png.empty()) throw std::runtime_error("cannot encode " + file.string());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.good()) throw std::runtime_error("cannot write " + file.string());
}

bool WriteScreen(engine::SoftwareRenderer& screen, const std::filesystem::path& file) {
    engine::Texture frame(screen.Width(), screen.Height());
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) frame.SetPixel(x, y, screen.ReadPixel(x, y));
    WritePng(frame, file);
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto back = engine::Texture::Decode(png.data(), png.size());
    // The decoded picture is tested for null first, so a file that does not decode gives false.
    return back && back->Pixels() == frame.Pixels();
}

}  // namespace testenv
