// Brotli streams for the asset store's test fixtures.
#pragma once

#include <brotli/encode.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace toquelin {

// `bytes` as one Brotli stream. Only a broken encoder fails, so failing aborts.
inline std::vector<unsigned char> brotliStream(const std::string& bytes) {
  std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                             &size, out.data())) {
    std::abort();
  }
  out.resize(size);
  return out;
}

}  // namespace toquelin
