// The packed site: one Brotli stream per file, keyed by its path from the site root.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace toquelin {

struct PackedAsset {
  std::string_view key;  // "/index.html", "/media/neck.png": exact and case-sensitive
  const unsigned char* stream;
  std::size_t streamSize;
};

// Defined in the source that tools/pack-assets.mjs generates at build time.
std::span<const PackedAsset> packedAssets();

}  // namespace toquelin
