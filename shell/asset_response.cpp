#include "asset_response.h"

#include <charconv>
#include <optional>

#include "asset_store.h"

namespace toquelin {
namespace {

struct ByteRange {
  std::size_t first;
  std::size_t last;  // inclusive
};

std::optional<std::size_t> parseNumber(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

enum class RangeKind { Whole, Partial, Unsatisfiable };

// A single "bytes=" range as media players send; anything else (several ranges,
// other units, bad syntax) is ignored and the whole file is sent, as HTTP allows.
RangeKind parseRange(std::string_view header, std::size_t size, ByteRange& range) {
  constexpr std::string_view kPrefix = "bytes=";
  if (!header.starts_with(kPrefix)) return RangeKind::Whole;
  const std::string_view rangeText = header.substr(kPrefix.size());
  const auto dash = rangeText.find('-');
  if (dash == std::string_view::npos || rangeText.find(',') != std::string_view::npos) {
    return RangeKind::Whole;
  }
  const std::string_view firstText = rangeText.substr(0, dash);
  const std::string_view lastText = rangeText.substr(dash + 1);
  if (firstText.empty()) {  // suffix range: the final N bytes
    const auto suffix = parseNumber(lastText);
    if (!suffix) return RangeKind::Whole;
    if (*suffix == 0 || size == 0) return RangeKind::Unsatisfiable;
    range = {*suffix >= size ? 0 : size - *suffix, size - 1};
    return RangeKind::Partial;
  }
  const auto first = parseNumber(firstText);
  if (!first) return RangeKind::Whole;
  std::size_t last = size == 0 ? 0 : size - 1;
  if (!lastText.empty()) {
    const auto parsedLast = parseNumber(lastText);
    if (!parsedLast || *parsedLast < *first) return RangeKind::Whole;
    last = std::min(*parsedLast, last);
  }
  if (*first >= size) return RangeKind::Unsatisfiable;
  range = {*first, last};
  return RangeKind::Partial;
}

// The key a request path designates: query and fragment removed, rooted at "/".
std::string assetKeyForPath(std::string_view path) {
  const auto cut = path.find_first_of("?#");
  if (cut != std::string_view::npos) path = path.substr(0, cut);
  // Built with push_back/append: g++ 12 -O3 misreports assigning a literal here (-Wrestrict).
  std::string key;
  key.reserve(path.size() + 1);
  if (path.empty() || path.front() != '/') key.push_back('/');
  key.append(path);
  return key;
}

}  // namespace

std::string contentTypeForKey(std::string_view key) {
  if (key.ends_with(".html")) return "text/html; charset=utf-8";
  if (key.ends_with(".png")) return "image/png";
  if (key.ends_with(".mp3")) return "audio/mpeg";
  return "application/octet-stream";
}

AssetResponse respondToRequest(std::span<const PackedAsset> assets, std::string_view path,
                               std::string_view rangeHeader) {
  const std::string key = assetKeyForPath(path);
  AssetLookup lookup = loadAsset(assets, key);
  switch (lookup.status) {
    case AssetStatus::NotFound:
      return {404, {}, {}, {}, "Ressource absente du magasin : " + key};
    case AssetStatus::CorruptStream: {
      // The entry is there but the store is damaged: a fault of the program, not an absence.
      std::string diagnostic = "Ressource illisible (flux Brotli invalide) : " + key;
      return {500, "text/plain; charset=utf-8", diagnostic, {}, diagnostic};
    }
    case AssetStatus::Found:
      break;
  }
  const std::size_t size = lookup.bytes.size();
  const std::string total = std::to_string(size);
  ByteRange range{};
  switch (parseRange(rangeHeader, size, range)) {
    case RangeKind::Whole:
      return {200, contentTypeForKey(key), std::move(lookup.bytes), {}, {}};
    case RangeKind::Unsatisfiable:
      return {416, {}, {}, "bytes */" + total, "Plage hors du fichier : " + key};
    case RangeKind::Partial:
      break;
  }
  return {206,
          contentTypeForKey(key),
          lookup.bytes.substr(range.first, range.last - range.first + 1),
          "bytes " + std::to_string(range.first) + "-" + std::to_string(range.last) + "/" + total,
          {}};
}

}  // namespace toquelin
