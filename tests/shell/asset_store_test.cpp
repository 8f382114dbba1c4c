#include "asset_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asset_response.h"
#include "brotli_stream.h"

namespace toquelin {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small store of our own, so damaged entries can be tried without touching the real one.
class FixtureStore : public ::testing::Test {
 protected:
  const std::string page = "<!doctype html><title>t</title>" + std::string(5000, 'x');
  const std::string picture = "\x89PNG fake picture bytes 0123456789";
  std::vector<unsigned char> pageStream = brotliStream(page);
  std::vector<unsigned char> pictureStream = brotliStream(picture);
  std::vector<unsigned char> truncated{pageStream.begin(), pageStream.end() - 4};
  std::vector<unsigned char> trailing = [this] {
    auto bytes = pictureStream;
    bytes.push_back(0x42);
    return bytes;
  }();
  std::vector<unsigned char> garbage{0xff, 0xff, 0xff, 0xff, 0x00, 0x13};
  std::vector<PackedAsset> table{
      {"/index.html", pageStream.data(), pageStream.size()},
      {"/media/neck.png", pictureStream.data(), pictureStream.size()},
      {"/media/cut.png", truncated.data(), truncated.size()},
      {"/media/tail.png", trailing.data(), trailing.size()},
      {"/media/junk.mp3", garbage.data(), garbage.size()},
  };
};

TEST_F(FixtureStore, FindsKeysExactlyIgnoresQueryAndFragmentAndTellsDamageFromAbsence) {
  struct Case {
    const char* path;
    int status;
    const std::string* body;
  };
  const Case cases[] = {
      {"/index.html", 200, &page},
      {"index.html", 200, &page},
      {"/media/neck.png", 200, &picture},
      {"media/neck.png?v=1", 200, &picture},
      {"/media/neck.png#top", 200, &picture},
      {"/media/neck.png?v=1#x", 200, &picture},
      {"/Index.html", 404, nullptr},
      {"/media/NECK.png", 404, nullptr},
      {"/media/neck.png/", 404, nullptr},
      {"/media//neck.png", 404, nullptr},
      {"/../index.html", 404, nullptr},
      {"", 404, nullptr},
      {"/", 404, nullptr},
      {"/media/cut.png", 500, nullptr},
      {"/media/tail.png?v=1", 500, nullptr},
      {"media/junk.mp3", 500, nullptr},
  };
  for (const Case& c : cases) {
    const AssetResponse response = respondToRequest(table, c.path, "");
    EXPECT_EQ(response.status, c.status) << c.path;
    if (c.body) {
      EXPECT_EQ(response.body, *c.body) << c.path;
    }
    EXPECT_EQ(response.diagnostic.empty(), c.status == 200) << c.path;
  }
}

TEST_F(FixtureStore, DamagedStreamsFailOnlyTheirOwnRequestWithTheirDiagnostic) {
  for (const char* path : {"/media/cut.png", "/media/tail.png", "/media/junk.mp3"}) {
    for (const char* range : {"", "bytes=0-3"}) {
      const AssetResponse response = respondToRequest(table, path, range);
      EXPECT_EQ(response.status, 500) << path << " " << range;
      EXPECT_EQ(response.diagnostic,
                std::string("Ressource illisible (flux Brotli invalide) : ") + path);
      EXPECT_EQ(response.body, response.diagnostic);
      EXPECT_EQ(response.contentType, "text/plain; charset=utf-8");
    }
  }
  EXPECT_EQ(respondToRequest(table, "/index.html", "").body, page);
}

// Presence is read from the table alone: a damaged entry is there, even though it cannot
// be decoded.
TEST_F(FixtureStore, TellsPresenceByExactKeyWithoutDecoding) {
  const std::pair<const char*, bool> cases[] = {
      {"/index.html", true},      {"/media/neck.png", true}, {"/media/junk.mp3", true},
      {"/media/cut.png", true},   {"index.html", false},     {"/Index.html", false},
      {"/index.html?v=1", false}, {"/help.html", false},     {"", false},
  };
  for (const auto& [key, present] : cases) EXPECT_EQ(hasAsset(table, key), present) << key;
}

TEST_F(FixtureStore, AnswersByteRanges) {
  const std::string size = std::to_string(page.size());
  struct Case {
    const char* range;
    int status;
    std::size_t first, count;
    std::string contentRange;
  };
  const Case cases[] = {
      {"bytes=0-9", 206, 0, 10, "bytes 0-9/" + size},
      {"bytes=10-", 206, 10, page.size() - 10,
       "bytes 10-" + std::to_string(page.size() - 1) + "/" + size},
      {"bytes=-5", 206, page.size() - 5, 5,
       "bytes " + std::to_string(page.size() - 5) + "-" + std::to_string(page.size() - 1) + "/" +
           size},
      {"bytes=100-999999", 206, 100, page.size() - 100,
       "bytes 100-" + std::to_string(page.size() - 1) + "/" + size},
      {"bytes=-999999", 206, 0, page.size(),
       "bytes 0-" + std::to_string(page.size() - 1) + "/" + size},
      {"bytes=999999-", 416, 0, 0, "bytes */" + size},
      {"bytes=-0", 416, 0, 0, "bytes */" + size},
      // Forms a media player never sends: the whole file is the honest answer.
      {"bytes=9-3", 200, 0, page.size(), ""},
      {"bytes=0-1,5-6", 200, 0, page.size(), ""},
      {"items=0-1", 200, 0, page.size(), ""},
      {"bytes=a-b", 200, 0, page.size(), ""},
      {"bytes=18446744073709551616-", 200, 0, page.size(), ""},
  };
  for (const Case& c : cases) {
    const AssetResponse response = respondToRequest(table, "/index.html", c.range);
    EXPECT_EQ(response.status, c.status) << c.range;
    EXPECT_EQ(response.contentRange, c.contentRange) << c.range;
    if (c.status != 416) {
      EXPECT_EQ(response.body, page.substr(c.first, c.count)) << c.range;
    }
  }
}

TEST(ContentType, FollowsTheFileKind) {
  EXPECT_EQ(contentTypeForKey("/index.html"), "text/html; charset=utf-8");
  EXPECT_EQ(contentTypeForKey("/media/head.png"), "image/png");
  EXPECT_EQ(contentTypeForKey("/media/good.mp3"), "audio/mpeg");
  EXPECT_EQ(contentTypeForKey("/media/readme"), "application/octet-stream");
}

// The table built into the executable must hold the built site, byte for byte.
TEST(BuiltStore, EveryFileOfTheSiteRoundTrips) {
  const fs::path site = TOQUELIN_SITE_DIR;
  std::set<std::string> onDisk;
  for (const auto& entry : fs::recursive_directory_iterator(site)) {
    if (!entry.is_regular_file()) continue;
    // Joined as paths: GCC 12 at -O3 wrongly reports -Wrestrict on "/" + std::string.
    const std::string key = (fs::path("/") / fs::relative(entry.path(), site)).generic_string();
    onDisk.insert(key);
    const AssetLookup lookup = loadAsset(key);
    ASSERT_EQ(lookup.status, AssetStatus::Found) << key;
    EXPECT_EQ(lookup.bytes, readFile(entry.path())) << key;
  }
  std::set<std::string> packed;
  for (const PackedAsset& asset : packedAssets()) packed.insert(std::string(asset.key));
  EXPECT_EQ(packed, onDisk);
  EXPECT_TRUE(onDisk.contains("/index.html"));
  for (const char* help : {"/help.html", "/help-en.html"}) {
    EXPECT_TRUE(onDisk.contains(help)) << help;
    EXPECT_TRUE(hasAsset(help)) << help;
  }
}

TEST(BuiltStore, QueryOnAPageAddressFindsThePage) {
  EXPECT_EQ(respondToRequest("index.html?v=1", "").body, loadAsset("/index.html").bytes);
}

}  // namespace
}  // namespace toquelin
