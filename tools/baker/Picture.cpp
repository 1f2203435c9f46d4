/*
 * Keeps baked pictures in sheet files and reads them back, on top of plain whole-file reading and
 * writing. A sheet holds for each picture a line with the record, a line with the number of
 * images, and then for each image a line with its size followed by its raw texels.
 */
#include "Picture.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fk {

void WriteSheet(const std::string& path, const std::vector<Picture>& pictures) {
    std::string bytes;
    for (const Picture& picture : pictures) {
        bytes += fmt::format("{}\n{}\n", picture.record, picture.images.size());
        for (const Image& image : picture.images)
            bytes.append(fmt::format("{} {}\n", image.width, image.height)).append(image.Bytes());
    }
    WriteFile(path, bytes);
}

std::vector<Picture> ReadSheet(const std::string& path) {
    std::istringstream in(ReadFile(path));
    std::vector<Picture> pictures;
    for (std::string record; std::getline(in, record);) {
        Picture& picture = pictures.emplace_back(Picture{record});
        // Each ignore() drops the newline after the numbers. Without it the texels would be read
        // one byte off.
        int count = 0;
        (in >> count).ignore();
        while (in && count-- > 0) {
            int width = 0;
            int height = 0;
            (in >> width >> height).ignore();
            Image& image = picture.images.emplace_back(width, height);
            in.read(reinterpret_cast<char*>(image.texels.data()), std::ssize(image.Bytes()));
        }
        // Also catches a bad count or size, since either makes the stream fail.
        if (!in)
            throw std::runtime_error(path + " is cut short");
    }
    return pictures;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushes here, because an error while the destructor writes the rest would go unnoticed.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace fk
