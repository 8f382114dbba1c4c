// Read-only access to the assets carried inside the executable.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "asset_table.h"

namespace toquelin {

enum class AssetStatus { Found, NotFound, CorruptStream };

struct AssetLookup {
  AssetStatus status;
  std::string bytes;  // the decoded file when status is Found
};

// Whether `key` is in `assets` (exact match), without decoding its stream.
bool hasAsset(std::span<const PackedAsset> assets, std::string_view key);

// The same, over the table built into this executable.
bool hasAsset(std::string_view key);

// Finds `key` in `assets` (exact match) and decodes its stream whole.
AssetLookup loadAsset(std::span<const PackedAsset> assets, std::string_view key);

// The same, over the table built into this executable.
AssetLookup loadAsset(std::string_view key);

}  // namespace toquelin
