#include "capture_session.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json_reader.h"

namespace toquelin {
namespace {

constexpr const char* MAIN_PAGE = "toquelin://app/index.html";
using Kind = CaptureAction::Kind;

// One message's answer, as the page's promise would get it: nothing until it comes, and
// how many times it came.
struct Answer {
  std::map<std::string, std::string> members;
  int times = 0;
};

// An answer's members, each of which must be a text.
std::map<std::string, std::string> textMembers(std::string_view json) {
  std::map<std::string, std::string> members;
  const std::optional<JsonValue> value = readJson(json);
  EXPECT_TRUE(value && value->type == JsonValue::Type::Object) << json;
  if (!value) return members;
  for (const JsonMember& member : value->members) {
    EXPECT_EQ(member.value.type, JsonValue::Type::String) << member.name;
    members[member.name] = member.value.string;
  }
  return members;
}

class Page {
 public:
  CaptureAction post(CaptureSession& session, const std::string& json,
                     const char* pageUri = MAIN_PAGE) {
    auto answer = std::make_shared<Answer>();
    answers_.push_back(answer);
    return session.onMessage(pageUri, json, [answer](std::string_view reply) {
      answer->members = textMembers(reply);
      answer->times += 1;
    });
  }
  // The answer to the page's `index`th message, counted from 0.
  const Answer& answer(std::size_t index) const { return *answers_.at(index); }
  std::string outcome(std::size_t index) const {
    const Answer& a = answer(index);
    EXPECT_LE(a.times, 1) << "message " << index << " answered twice";
    return a.times == 0 ? "(none)" : a.members.at("outcome");
  }

 private:
  std::vector<std::shared_ptr<Answer>> answers_;
};

const std::string OPEN_DEFAULT = R"({"kind":"open","input":""})";
const std::string CLOSE = R"({"kind":"close"})";
std::string readFrames(int frames) {
  return R"({"kind":"read","frames":)" + std::to_string(frames) + "}";
}

// The samples of a 'samples' answer: each channel's frames one after the other.
std::vector<float> decodedSamples(const Answer& answer) {
  gsize bytes = 0;
  guchar* data = g_base64_decode(answer.members.at("samples").c_str(), &bytes);
  std::vector<float> samples(bytes / sizeof(float));
  std::memcpy(samples.data(), data, samples.size() * sizeof(float));
  g_free(data);
  return samples;
}

TEST(CaptureSession, OpensOnTheInputAskedReadsTheNewestFramesOfEachChannelAndCloses) {
  CaptureSession session;
  Page page;
  EXPECT_EQ(page.post(session, R"({"kind":"open","input":"usb_interface"})"),
            (CaptureAction{Kind::Open, "usb_interface"}));
  EXPECT_EQ(page.outcome(0), "(none)") << "answered only once the stream records";
  session.onOpened(48000, "usb_interface");
  EXPECT_EQ(page.answer(0).members,
            (std::map<std::string, std::string>{{"outcome", "listening"},
                                                {"sampleRate", "48000"},
                                                {"channels", "2"},
                                                {"input", "usb_interface"}}));

  const std::vector<float> interleaved = {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f};
  session.onSamples(interleaved);
  EXPECT_EQ(page.post(session, readFrames(4)), CaptureAction{});
  const Answer& read = page.answer(1);
  EXPECT_EQ(read.members.at("outcome"), "samples");
  EXPECT_EQ(read.members.at("sampleRate"), "48000");
  EXPECT_EQ(read.members.at("channels"), "2");
  // A window longer than what was recorded: silence before the first frame.
  EXPECT_EQ(decodedSamples(read),
            (std::vector<float>{0, 0.1f, 0.2f, 0.3f, 0, -0.1f, -0.2f, -0.3f}));

  EXPECT_EQ(page.post(session, CLOSE), (CaptureAction{Kind::Close, ""}));
  EXPECT_EQ(page.outcome(2), "closed");
  // A read the page sent before it knew of the stop, answered after it.
  EXPECT_EQ(page.post(session, readFrames(4)), CaptureAction{});
  EXPECT_EQ(page.outcome(3), "closed");
  EXPECT_EQ(page.post(session, CLOSE), CaptureAction{}) << "nothing left to close";
  EXPECT_EQ(page.outcome(4), "closed");
}

TEST(CaptureSession, AStartOvertakenByAStopOrAnotherStartIsAnsweredClosedAndKeepsNothing) {
  CaptureSession session;
  Page page;
  page.post(session, OPEN_DEFAULT);
  EXPECT_EQ(page.post(session, R"({"kind":"open","input":"b"})"), (CaptureAction{Kind::Open, "b"}));
  EXPECT_EQ(page.outcome(0), "closed");
  EXPECT_EQ(page.post(session, CLOSE), (CaptureAction{Kind::Close, ""}));
  EXPECT_EQ(page.outcome(1), "closed");
  // The server's late word on a stream already closed changes nothing.
  session.onOpened(44100, "b");
  session.onOpenFailed(CaptureFailure::NoDevice);
  page.post(session, readFrames(16));
  EXPECT_EQ(page.outcome(3), "closed");
  EXPECT_FALSE(session.listening());
}

TEST(CaptureSession, SaysWhyAStartFailedAndWhyACaptureEnded) {
  const struct {
    const char* name;
    bool listening;  // the stream recorded before it ended
    CaptureFailure failure;
    const char* reason;
  } cases[] = {
      {"no server answers", false, CaptureFailure::NoSoundServer, "noSoundServer"},
      {"the server went away while the stream opened", false, CaptureFailure::SoundServerLost,
       "soundServerLost"},
      {"no input", false, CaptureFailure::NoDevice, "noDevice"},
      {"anything else", false, CaptureFailure::Unavailable, "unavailable"},
      {"the server went away during the capture", true, CaptureFailure::SoundServerLost,
       "soundServerLost"},
      {"the input went away during the capture", true, CaptureFailure::NoDevice, "noDevice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureSession session;
    Page page;
    page.post(session, OPEN_DEFAULT);
    if (c.listening) session.onOpened(44100, "mic");
    session.onEnded(c.failure);
    const std::size_t told = c.listening ? 1 : 0;
    if (c.listening) page.post(session, readFrames(8));
    EXPECT_EQ(page.outcome(told), c.listening ? "ended" : "failed");
    EXPECT_EQ(page.answer(told).members.at("reason"), c.reason);
    // Once the page has stopped, the end is forgotten; a new start opens again.
    page.post(session, CLOSE);
    page.post(session, readFrames(8));
    EXPECT_EQ(page.outcome(told + 2), "closed");
    EXPECT_EQ(page.post(session, OPEN_DEFAULT), (CaptureAction{Kind::Open, ""}));
  }
}

TEST(CaptureSession, MovesAListeningCaptureToTheInputChosen) {
  CaptureSession session;
  Page page;
  EXPECT_EQ(page.post(session, R"({"kind":"input","input":"usb"})"), CaptureAction{});
  EXPECT_EQ(page.outcome(0), "closed") << "nothing records: the next start takes the input";

  page.post(session, OPEN_DEFAULT);
  session.onOpened(44100, "mic");
  EXPECT_EQ(page.post(session, R"({"kind":"input","input":"usb"})"),
            (CaptureAction{Kind::Move, "usb"}));
  EXPECT_EQ(page.outcome(2), "(none)");
  session.onMoveDone(true);
  EXPECT_EQ(page.outcome(2), "moved");

  page.post(session, R"({"kind":"input","input":"gone"})");
  session.onMoveDone(false);
  EXPECT_EQ(page.outcome(3), "failed");
  EXPECT_EQ(page.answer(3).members.at("reason"), "noDevice");

  // A move still waiting when the stream ends, or when another comes, is answered closed.
  page.post(session, R"({"kind":"input","input":"a"})");
  page.post(session, R"({"kind":"input","input":"b"})");
  EXPECT_EQ(page.outcome(4), "closed");
  session.onEnded(CaptureFailure::SoundServerLost);
  EXPECT_EQ(page.outcome(5), "closed");
}

TEST(CaptureSession, AnswersAMessageItCannotTakeWithARefusal) {
  const struct {
    const char* name;
    const char* pageUri;
    std::string json;
    const char* message;
  } cases[] = {
      {"the help page", "toquelin://app/help.html", OPEN_DEFAULT,
       "seule la page principale de Toquelin enregistre"},
      {"an outside page", "https://example.com/index.html", OPEN_DEFAULT,
       "seule la page principale de Toquelin enregistre"},
      {"not JSON (undefined)", MAIN_PAGE, "", "le message n'est pas un objet JSON"},
      {"not an object", MAIN_PAGE, R"(["open"])", "le message n'est pas un objet JSON"},
      {"no kind", MAIN_PAGE, R"({"input":""})", "le champ « kind » manque"},
      {"an unknown kind", MAIN_PAGE, R"({"kind":"record"})", "ce genre de message est inconnu"},
      {"a member too many", MAIN_PAGE, R"({"kind":"close","input":""})",
       "le message doit tenir « kind », rien d'autre"},
      {"a member missing", MAIN_PAGE, R"({"kind":"read","input":""})",
       "le champ « frames » manque"},
      {"no input", MAIN_PAGE, R"({"kind":"open"})",
       "le message doit tenir « kind » et « input », rien d'autre"},
      {"an input that is not text", MAIN_PAGE, R"({"kind":"open","input":3})",
       "« input » doit être un texte"},
      {"no frame", MAIN_PAGE, readFrames(0), "« frames » doit être un entier de 1 à 32768"},
      {"more frames than the ring holds", MAIN_PAGE, readFrames(32769),
       "« frames » doit être un entier de 1 à 32768"},
      {"a part frame", MAIN_PAGE, R"({"kind":"read","frames":2.5})",
       "« frames » doit être un entier de 1 à 32768"},
      {"frames as text", MAIN_PAGE, R"({"kind":"read","frames":"2048"})",
       "« frames » doit être un entier de 1 à 32768"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureSession session;
    Page page;
    EXPECT_EQ(page.post(session, c.json, c.pageUri), CaptureAction{});
    EXPECT_EQ(page.outcome(0), "refused");
    EXPECT_EQ(page.answer(0).members.at("message"), c.message);
    EXPECT_FALSE(session.listening());
  }
}

TEST(CaptureSession, APageThatIsGoneStopsTheCaptureAndIsToldNothing) {
  CaptureSession session;
  Page page;
  page.post(session, OPEN_DEFAULT);
  EXPECT_EQ(session.onPageGone(), (CaptureAction{Kind::Close, ""}));
  session.onOpened(44100, "mic");
  EXPECT_EQ(page.answer(0).times, 0);
  EXPECT_FALSE(session.listening());
  EXPECT_EQ(session.onPageGone(), CaptureAction{}) << "nothing left to stop";
}

}  // namespace
}  // namespace toquelin
