// libFuzzer target for the request path → response function. Input: the request path,
// a new line, then the Range header. The store is a fixture built here, with damaged
// entries, so decoding failures are reached as often as the good paths.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "asset_response.h"
#include "brotli_stream.h"

namespace toquelin {
namespace {

// Owns the compressed bytes and the table that refers to them. The assets point into the buffers
// of streams, so streams must be complete before the table is built and must not change
// afterwards.
struct FixtureStore {
  std::vector<std::vector<unsigned char>> streams;
  std::vector<PackedAsset> assets;

  FixtureStore() {
    std::string binary(70000, '\0');
    // A fixed pattern that repeats every 251 bytes, so each run builds the same content.
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7919 % 251);
    const std::vector<unsigned char> page =
        brotliStream("<!doctype html><p>é</p>" + std::string(3000, 'x'));
    std::vector<unsigned char> truncated = brotliStream(binary);
    truncated.resize(truncated.size() / 2);
    std::vector<unsigned char> trailing = page;
    trailing.push_back(0);
    // The order must match keys below, since both are read with the same index. The compressed
    // empty text is a valid stream with no content, whereas the last entry has no bytes at all.
    streams = {
        page, brotliStream(binary), brotliStream(""), truncated, trailing, {0xff, 0xff, 0xff}, {}};
    const char* keys[] = {"/index.html", "/media/neck.mp3",    "/empty.html", "/media/cut.png",
                          "/tail.html",  "/media/garbage.png", "/void.png"};
    for (std::size_t i = 0; i < streams.size(); ++i) {
      assets.push_back({keys[i], streams[i].data(), streams[i].size()});
    }
  }
};

const FixtureStore& fixture() {
  // Built on the first call and kept for the whole run, so the compression is not repeated for
  // each input and the spans handed out stay valid.
  static const FixtureStore store;
  return store;
}

}  // namespace

std::span<const PackedAsset> packedAssets() { return fixture().assets; }

}  // namespace toquelin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  const std::string_view path = input.substr(0, split);
  // Without a new line, split is npos and the path takes the whole input. The test is needed
  // because npos + 1 wraps to 0, which would hand the same text over again as the range.
  const std::string_view range = split == std::string_view::npos ? "" : input.substr(split + 1);
  const toquelin::AssetResponse answer = toquelin::respondToRequest(path, range);

  // What every answer must hold, whatever the request.
  switch (answer.status) {
    case 200:
      if (answer.contentType.empty() || !answer.diagnostic.empty()) std::abort();
      break;
    case 206: {
      if (answer.contentType.empty() || !answer.diagnostic.empty()) std::abort();
      unsigned long long first = 0, last = 0, total = 0;
      // Both ends are inclusive: "bytes 0-9/70000" needs a body of 10 bytes. The order of the
      // conditions matters, as first > last is ruled out before the unsigned subtraction could
      // wrap.
      if (std::sscanf(answer.contentRange.c_str(), "bytes %llu-%llu/%llu", &first, &last, &total) !=
              3 ||
          first > last || last >= total || answer.body.size() != last - first + 1) {
        std::abort();
      }
      break;
    }
    case 404:
    case 416:
      if (answer.diagnostic.empty() || !answer.body.empty()) std::abort();
      break;
    case 500:
      if (answer.diagnostic.empty() || answer.body != answer.diagnostic) std::abort();
      break;
    default:
      // A status outside the ones above counts as a failure, so a new one needs its own case here.
      std::abort();
  }
  return 0;
}
