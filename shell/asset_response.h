// Turns a request for an address of the app's scheme into a complete answer.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "asset_table.h"

namespace toquelin {

struct AssetResponse {
  int status;                // 200, 206, 404, 416, or 500 for a damaged entry of the store
  std::string contentType;   // empty on failure, except 500
  std::string body;          // for 500, the diagnostic
  std::string contentRange;  // for 206 and 416 only
  std::string diagnostic;    // one line for the log when the request fails
};

// `path` may carry a query or fragment (dropped) and may lack its leading "/".
// `rangeHeader` is the request's Range header, or empty.
AssetResponse respondToRequest(std::span<const PackedAsset> assets, std::string_view path,
                               std::string_view rangeHeader);

AssetResponse respondToRequest(std::string_view path, std::string_view rangeHeader);

std::string contentTypeForKey(std::string_view key);

}  // namespace toquelin
