/*
 * Looks up a packed file by key and decompresses its Brotli stream into memory. loadAsset goes
 * through find, then decode, and turns a missing entry and a failed decode into two different
 * statuses. Nothing is cached, so each load decodes again; hasAsset stops after find.
 */
#include "asset_store.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace toquelin {
namespace {

using DecoderPtr = std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)>;

std::optional<std::string> decode(const unsigned char* stream, std::size_t size) {
  DecoderPtr decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr),
                     &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  std::string out;
  // Declared outside the loop because the decoder advances both, so each turn resumes where the
  // last one stopped.
  std::size_t availableIn = size;
  const std::uint8_t* nextIn = stream;
  char chunk[64 * 1024];
  for (;;) {
    std::size_t availableOut = sizeof chunk;
    auto* nextOut = reinterpret_cast<std::uint8_t*>(chunk);
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
    // The decoder has lowered availableOut to the room left, so only the bytes it wrote are
    // appended.
    out.append(chunk, sizeof chunk - availableOut);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Trailing bytes after a complete stream mean the entry is damaged.
        if (availableIn != 0) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        continue;
      // The whole stream was handed over at once, so a call for more input can't be met.
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:  // truncated stream
      case BROTLI_DECODER_RESULT_ERROR:
        return std::nullopt;
    }
  }
}

// A linear search; the first of duplicate keys wins. The pointer is into the caller's table.
const PackedAsset* find(std::span<const PackedAsset> assets, std::string_view key) {
  const auto found = std::find_if(assets.begin(), assets.end(),
                                  [key](const PackedAsset& asset) { return asset.key == key; });
  return found == assets.end() ? nullptr : &*found;
}

}  // namespace

bool hasAsset(std::span<const PackedAsset> assets, std::string_view key) {
  return find(assets, key) != nullptr;
}

AssetLookup loadAsset(std::span<const PackedAsset> assets, std::string_view key) {
  const PackedAsset* found = find(assets, key);
  if (!found) return {AssetStatus::NotFound, {}};
  auto bytes = decode(found->stream, found->streamSize);
  if (!bytes) return {AssetStatus::CorruptStream, {}};
  return {AssetStatus::Found, std::move(*bytes)};
}

}  // namespace toquelin
