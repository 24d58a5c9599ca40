/*
 * Builds a PNG in memory and saves it to disk. Encode lays down the signature and three chunks,
 * IHDR, IDAT and IEND, each framed by PutChunk; Write passes those bytes to a file. The order of
 * the chunks is fixed by the format.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  PutU32(out, static_cast<uint32_t>(body.size()));
  // Kept as an index, since the inserts below may reallocate the buffer and leave a pointer
  // dangling.
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  // The checksum covers type and body but not the length, so an empty IEND still sums 4 bytes.
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + body.size()));
  PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(const Bitmap& image) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(image.width()));
  PutU32(header, static_cast<uint32_t>(image.height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
  PutChunk(out, "IHDR", header);

  size_t stride = size_t(image.width()) * 4;
  std::vector<uint8_t> raw;
  raw.reserve((stride + 1) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    // Each row needs its own filter byte, hence the stride + 1 reserved above.
    raw.push_back(0);  // filter: none
    const uint8_t* row = image.data() + y * stride;
    raw.insert(raw.end(), row, row + stride);
  }
  // Starts as the worst-case size; compress2 overwrites it with the real one, to which the buffer
  // is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
  packed.resize(packedSize);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool PngWriter::Write(const Bitmap& image, const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::vector<uint8_t> bytes = Encode(image);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends up here, as the stream stays in its failed state.
  if (!file) {
    Log::Error("[Screenshot] Could not write " + path.string());
    return false;
  }
  return true;
}

}  // namespace engine
