// The store's operations over the table built into this executable.
#include "asset_response.h"
#include "asset_store.h"

namespace toquelin {

bool hasAsset(std::string_view key) { return hasAsset(packedAssets(), key); }

AssetLookup loadAsset(std::string_view key) { return loadAsset(packedAssets(), key); }

AssetResponse respondToRequest(std::string_view path, std::string_view rangeHeader) {
  return respondToRequest(packedAssets(), path, rangeHeader);
}

}  // namespace toquelin
