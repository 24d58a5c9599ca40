/*
 * Turns PNG bytes back into a bitmap: the chunk walk checks each checksum and gathers the IDAT
 * bodies, which are then inflated as one zlib stream and copied row by row without their filter
 * bytes. A failed check gives an empty bitmap.
 */
#include "PngDecode.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

uint32_t ReadU32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

engine::Bitmap DecodePng(const std::vector<uint8_t>& bytes) {
  // 8 signature bytes, then the 25 of the header chunk: length 4, type 4, body 13, checksum 4.
  if (bytes.size() < 8 + 25) return {};
  size_t at = 8;
  int width = 0, height = 0;
  std::vector<uint8_t> packed;
  while (at + 12 <= bytes.size()) {
    uint32_t length = ReadU32(&bytes[at]);
    const char* type = reinterpret_cast<const char*>(&bytes[at + 4]);
    const uint8_t* body = &bytes[at + 8];
    if (at + 12 + length > bytes.size()) return {};
    // The checksum covers type and body but not the length field, hence length + 4.
    uLong crc = crc32(0L, &bytes[at + 4], length + 4);
    if (crc != ReadU32(body + length)) return {};
    if (std::memcmp(type, "IHDR", 4) == 0) {
      width = static_cast<int>(ReadU32(body));
      height = static_cast<int>(ReadU32(body + 4));
      if (body[8] != 8 || body[9] != 6) return {};
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      packed.insert(packed.end(), body, body + length);
    }
    at += 12 + length;
  }
  size_t stride = size_t(width) * 4;
  // Each row has one filter byte in front: 7 x 3 pixels give 29 * 3 = 87 bytes.
  std::vector<uint8_t> raw((stride + 1) * height);
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK || rawSize != raw.size()) return {};
  engine::Bitmap image(width, height);
  for (int y = 0; y < height; ++y) {
    if (raw[y * (stride + 1)] != 0) return {};
    std::memcpy(image.data() + y * stride, &raw[y * (stride + 1) + 1], stride);
  }
  return image;
}

engine::Bitmap ReadPng(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return DecodePng(bytes);
}
