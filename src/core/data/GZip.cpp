/*
 * Packs and unpacks whole strings with zlib. Compression sizes its buffer for the worst case and
 * finishes in one call, while decompression cannot know the final size, so it grows the output
 * chunk by chunk until the stream ends. Failures after a stream is set up release it before
 * throwing.
 */
#include "core/data/GZip.h"

#include <zlib.h>

#include <stdexcept>

namespace Orvane {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // the largest window, with a GZip header and trailer
constexpr size_t kChunk = 64 * 1024;

// zlib leaves msg null for many errors, so the numeric code is always part of the text and msg is
// added only when set.
std::runtime_error ZlibError(const char* what, const z_stream& stream, int code) {
  std::string message = std::string(what) + " failed (" + std::to_string(code) + ")";
  if (stream.msg) message += std::string(": ") + stream.msg;
  return std::runtime_error(message);
}

}  // namespace

std::string GZip::Compress(std::string_view data) {
  z_stream stream{};
  int code = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
  if (code != Z_OK) throw ZlibError("GZip compression", stream, code);
  std::string out;
  // deflateBound gives the largest size this input can take, so one deflate call with Z_FINISH has
  // room to reach Z_STREAM_END; the surplus is cut off below.
  out.resize(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  code = deflate(&stream, Z_FINISH);
  const size_t written = stream.total_out;
  deflateEnd(&stream);
  if (code != Z_STREAM_END) throw ZlibError("GZip compression", stream, code);
  out.resize(written);
  return out;
}

std::string GZip::Decompress(std::string_view compressed, size_t maxBytes) {
  z_stream stream{};
  int code = inflateInit2(&stream, kGzipWindowBits);
  if (code != Z_OK) throw ZlibError("GZip decompression", stream, code);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  do {
    const size_t before = out.size();
    out.resize(before + kChunk);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    stream.avail_out = static_cast<uInt>(kChunk);
    code = inflate(&stream, Z_NO_FLUSH);
    // Keeps only what inflate produced: with 10,000 of the 65,536 bytes of a chunk left unused,
    // 55,536 are kept.
    out.resize(before + kChunk - stream.avail_out);
    // Checked after every chunk, so at most one chunk beyond the limit is ever held; output of
    // exactly maxBytes passes.
    if (out.size() > maxBytes) {
      inflateEnd(&stream);
      throw std::runtime_error("GZip data unpacks to more than " + std::to_string(maxBytes) + " bytes");
    }
    // Z_BUF_ERROR means no progress was possible. With no input left, the end of the stream is
    // missing, and without this exit the loop would never finish. Empty input also ends here.
    if (code == Z_BUF_ERROR && stream.avail_in == 0) {
      inflateEnd(&stream);
      throw std::runtime_error("GZip data is cut short");
    }
    if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) {
      std::runtime_error error = ZlibError("GZip decompression", stream, code);
      inflateEnd(&stream);
      throw error;
    }
  } while (code != Z_STREAM_END);
  inflateEnd(&stream);
  return out;
}

}  // namespace Orvane
