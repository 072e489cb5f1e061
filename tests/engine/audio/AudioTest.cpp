/*
 * Checks sounds and movies by stepping an engine through fixed slices of time and comparing what
 * plays, ends or is logged. Byte writers build small WAVE and MP4 data, so lengths follow from
 * numbers visible in each test; other clips are made from a bare length. WAVE data is mostly
 * parsed from memory, while movies are written to a temporary folder and opened by path. Tests
 * that need time to pass share a fixture whose default step is 0.1 s, so an expected time is the
 * step count divided by ten. Tests that provoke errors capture the log and look for the message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FullScreenMovie.h"
#include "engine/audio/VideoFile.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "tests/engine/core/support/TempDirectory.h"

using namespace engine;

namespace {

// Appends four bytes in either order, since MP4 is big-endian and WAVE little-endian. The value 16
// becomes 0, 0, 0, 16 when big and 16, 0, 0, 0 otherwise.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v, bool big) {
  for (int i = 0; i < 4; ++i) {
    const int shift = big ? 24 - 8 * i : 8 * i;
    out.push_back(static_cast<std::uint8_t>(v >> shift));
  }
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Builds a silent 16-bit PCM file with a 44-byte header. Two channels and 11025 frames give 11025
// * 2 * 2 = 44100 data bytes.
std::vector<std::uint8_t> Wav(int channels, int rate, int frames) {
  std::vector<std::uint8_t> w;
  const std::uint32_t data = static_cast<std::uint32_t>(frames * channels * 2);
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8, plus
  // the data.
  Put32(w, 36 + data, false);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(w, 16, false);
  // Format 1 is uncompressed PCM, which lets the length be worked out from byte counts alone.
  Put16(w, 1);
  Put16(w, static_cast<std::uint16_t>(channels));
  Put32(w, static_cast<std::uint32_t>(rate), false);
  Put32(w, static_cast<std::uint32_t>(rate * channels * 2), false);
  Put16(w, static_cast<std::uint16_t>(channels * 2));
  Put16(w, 16);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  Put32(w, data, false);
  w.resize(w.size() + data, 0);
  return w;
}

// A folder of this test process's own, so parallel runs never share files.
const std::filesystem::path& TestFolder() {
  // Made on the first call and kept until the process ends, so every caller gets the same folder.
  static const engine::TempDirectory folder;
  return folder.Path();
}

// The smallest MP4 a duration can be read from: a file-type box and a movie header.
std::filesystem::path WriteMovie(const std::string& name, std::uint32_t timescale, std::uint32_t duration) {
  std::vector<std::uint8_t> m;
  Put32(m, 16, true);
  m.insert(m.end(), {'f', 't', 'y', 'p', 'i', 's', 'o', 'm'});
  Put32(m, 0, true);
  // Each box size includes its own 8-byte size and type: the outer box holds the inner header of 8
  // and its body of 100, 116 in all.
  Put32(m, 8 + 8 + 100, true);
  m.insert(m.end(), {'m', 'o', 'o', 'v'});
  Put32(m, 8 + 100, true);
  m.insert(m.end(), {'m', 'v', 'h', 'd'});
  Put32(m, 0, true);  // version 0, no flags
  // This field and the next are the creation and modification times, which come before the
  // timescale in a version 0 header.
  Put32(m, 0, true);
  Put32(m, 0, true);
  Put32(m, timescale, true);
  Put32(m, duration, true);
  // Five 4-byte fields are written above, so 80 more bytes fill the body to the declared 100.
  m.resize(m.size() + 80, 0);
  const auto path = TestFolder() / ("engine_audio_test_" + name);
  // The unnamed stream closes at the end of this statement, so the whole file is on disk before
  // its path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(m.data()), static_cast<std::streamsize>(m.size()));
  return path;
}

// GoogleTest builds a new fixture for each test, so each one gets its own engine.
class AudioTest : public ::testing::Test {
 protected:
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // Play-on-awake is switched off while the build scope is still open, so a source makes no sound
  // until its test asks for it.
  AudioSource* MakeSource(const char* name) {
    Engine::BuildScope scope;
    GameObject* object = GameObject::Create(name);
    AudioSource* source = object->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
  }
  Engine engine;
};

}  // namespace

TEST(AudioClipTest, WaveHeadersGiveTheLength) {
  LogCapture log;
  // 11025 frames at 22050 Hz last 0.5 s.
  auto clip = AudioClip::FromWav("Bell", Wav(2, 22050, 11025));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Bell");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  std::vector<std::uint8_t> truncated = Wav(1, 8000, 8000);
  truncated.resize(truncated.size() - 4000);                               // the data chunk claims more than is there
  EXPECT_FLOAT_EQ(AudioClip::FromWav("Cut", truncated)->Length(), 0.75f);  // 12000 of 16000 bytes
  const std::vector<std::uint8_t> junk{'R', 'I', 'F', 'F', 0, 0};
  EXPECT_EQ(AudioClip::FromWav("Junk", junk), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a WAVE file"));
}

TEST_F(AudioTest, SourcesPlayForTheClipsLengthAndRecordEachPlay) {
  AudioSource* ring = MakeSource("Ring");
  ring->SetClip(AudioClip::WithLength("BoxingBell", 1.0f));
  ring->Play();
  EXPECT_TRUE(ring->IsPlaying());
  Frames(5);
  EXPECT_TRUE(ring->IsPlaying());
  EXPECT_NEAR(ring->Time(), 0.5f, 1e-4f);
  // Eleven steps in all make 1.1 s, a full step past the clip's end, so rounding cannot decide the
  // result.
  Frames(6);
  EXPECT_FALSE(ring->IsPlaying());
  ring->SetLoop(true);
  ring->Play();
  // Three seconds is several times the clip's length, so only looping can keep it playing.
  Frames(30);
  EXPECT_TRUE(ring->IsPlaying());
  ring->Stop();
  EXPECT_FALSE(ring->IsPlaying());

  // A one-shot counts as playing but leaves the assigned clip in place.
  ring->PlayOneShot(AudioClip::WithLength("Punch", 0.2f), 0.5f);
  EXPECT_TRUE(ring->IsPlaying());
  EXPECT_EQ(ring->Clip()->Name(), "BoxingBell");
  Frames(3);
  EXPECT_FALSE(ring->IsPlaying());

  const auto& log = AudioPlayLog::Current().Entries();
  // Two calls to Play and one to PlayOneShot make three entries; the repeats of the looping clip
  // add none.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].clip, "BoxingBell");
  EXPECT_EQ(log[0].source, "Ring");
  EXPECT_FALSE(log[0].oneShot);
  EXPECT_TRUE(log[2].oneShot);
  EXPECT_FLOAT_EQ(log[2].volume, 0.5f);
  EXPECT_EQ(AudioPlayLog::Current().Count("BoxingBell"), 2u);
}

TEST_F(AudioTest, SoundIgnoresTheTimeScale) {
  AudioSource* crowd = MakeSource("Crowd");
  crowd->SetClip(AudioClip::WithLength("Cheer", 1.0f));
  Time::SetTimeScale(0.0f);
  crowd->Play();
  // 1.1 s of steps pass with game time frozen, yet the 1 s clip still ends.
  Frames(11);
  EXPECT_FALSE(crowd->IsPlaying());
  Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, DisabledSourcesStayQuietAndPlayOnEnableStartsTheClip) {
  LogCapture log;
  AudioSource* bell = MakeSource("TripleBell");
  bell->SetClip(AudioClip::WithLength("Bell3", 2.0f));
  bell->GetGameObject().SetActive(false);
  // Play on an inactive object only logs a warning and is not remembered for later.
  bell->Play();
  EXPECT_FALSE(bell->IsPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));
  bell->SetPlayOnAwake(true);
  // Activation alone starts the clip here, as play-on-awake is now set.
  bell->GetGameObject().SetActive(true);
  EXPECT_TRUE(bell->IsPlaying());
  bell->SetEnabled(false);
  EXPECT_FALSE(bell->IsPlaying());
  // Only the start on activation is recorded; the refused call leaves no entry.
  EXPECT_EQ(AudioPlayLog::Current().Count("Bell3"), 1u);
}

TEST_F(AudioTest, VolumesClampAndTheListenerScalesThem) {
  AudioSource* music = MakeSource("Music");
  music->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
  music->SetVolume(0.5f);
  AudioListener::SetVolume(0.0f);
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.0f);
  AudioListener::SetVolume(0.5f);
  // The source's 0.5 times the listener's 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.25f);
  music->SetMute(true);
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.0f);
}

TEST(VideoFileTest, DurationComesFromTheMovieHeader) {
  const auto path = WriteMovie("intro.mp4", 600, 1500);
  // 1500 units at 600 a second are 2.5 s. The fallback of -1 turns a missing duration into a plain
  // mismatch.
  EXPECT_DOUBLE_EQ(VideoFile::Duration(path.string()).value_or(-1.0), 2.5);
  EXPECT_FALSE(VideoFile::Duration("/nonexistent/movie.mp4"));
  const auto bad = TestFolder() / "engine_audio_test_bad.mp4";
  std::ofstream(bad) << "not a movie at all";
  EXPECT_FALSE(VideoFile::Duration(bad.string()));
  std::filesystem::remove(path);
  std::filesystem::remove(bad);
}

// A header whose duration is all ones means "unknown": such a movie would otherwise play for
// 136 years (version 0) and never finish.
TEST_F(AudioTest, MoviesOfUnknownDurationAreNotPlayedForever) {
  LogCapture log;
  const auto path = WriteMovie("unknown.mp4", 1, 0xFFFFFFFFu);
  EXPECT_FALSE(VideoFile::Duration(path.string()));
  auto movie = FullScreenMovie::Play(path.string(), Color::Black(), MovieControlMode::Hidden);
  // The movie must be done before any step is taken, so code waiting on it does not hang.
  EXPECT_TRUE(movie->IsDone());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown.mp4"));
  std::filesystem::remove(path);
}

TEST_F(AudioTest, SkippableMoviesEndOnATouchOrKeyOthersRunTheirLength) {
  const auto path = WriteMovie("skip.mp4", 1000, 2000);
  // The movie lasts 2000 / 1000 = 2 s, which is 20 steps when nothing cuts it short.
  struct Case {
    MovieControlMode mode;
    bool skipped;
    int frames;  // until done, a touch coming on the third frame
  } cases[] = {{MovieControlMode::CancelOnInput, true, 3}, {MovieControlMode::Hidden, false, 20}};
  for (const Case& c : cases) {
    auto movie = FullScreenMovie::Play(path.string(), Color::Black(), c.mode);
    int frames = 0;
    // The cap of 100 keeps a movie that never finishes from hanging the test.
    while (!movie->IsDone() && frames < 100) {
      // Two steps are already done, so the touch is seen during the third and the count ends at 3.
      if (frames == 2) {
        Input::State().QueueTouch(0, TouchPhase::Began, {10, 10});
        // Beginning and ending in the same frame checks that a very quick tap still counts, and
        // leaves no finger down for the next case.
        Input::State().QueueTouch(0, TouchPhase::Ended, {10, 10});
      }
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(movie->Skipped(), c.skipped);
    EXPECT_EQ(frames, c.frames);
  }
  EXPECT_EQ(FullScreenMovie::History().size(), 2u);
  std::filesystem::remove(path);
}

TEST_F(AudioTest, InputInTheFrameAMovieStartsDoesNotSkipIt) {
  const auto path = WriteMovie("start.mp4", 1000, 1000);
  Input::State().QueueKey(KeyCode::Space, true);
  Frames(1);  // the key that started the movie is down this frame
  auto movie = FullScreenMovie::Play(path.string(), Color::Black(), MovieControlMode::CancelOnInput);
  EXPECT_FALSE(movie->IsDone());
  // No release was queued, so Space is still held. A held key must not skip the movie, and 0.1 s
  // is too short for it to end by itself.
  Frames(1);
  EXPECT_FALSE(movie->IsDone());
  std::filesystem::remove(path);
}

TEST_F(AudioTest, MissingMoviesAreDoneAtOnceAndPackedPathsResolve) {
  LogCapture log;
  // A missing file still gives back a movie object, already done, so callers can wait on it as
  // usual.
  auto missing = FullScreenMovie::Play("Intro.mp4", Color::Black(), MovieControlMode::CancelOnInput);
  EXPECT_TRUE(missing->IsDone());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Intro.mp4"));
  const auto path = WriteMovie("packed.mp4", 1000, 500);
  FullScreenMovie::SetPackedFolder(path.parent_path().string());
  // Only the bare file name is passed, so the length of 500 / 1000 = 0.5 s shows that the packed
  // folder was searched.
  auto packed = FullScreenMovie::Play(path.filename().string(), Color::Black(), MovieControlMode::Hidden);
  EXPECT_DOUBLE_EQ(packed->Length(), 0.5);
  std::filesystem::remove(path);
}

TEST_F(AudioTest, VideoPlayersReachTheirLoopPoint) {
  LogCapture log;
  const auto path = WriteMovie("reward.mp4", 10, 5);
  // Held in an optional so the scope can be closed partway through the test, after play-on-awake
  // is off and before Play is called.
  std::optional<Engine::BuildScope> building(std::in_place);
  GameObject* object = GameObject::Create("Picture");
  VideoPlayer* player = object->AddComponent<VideoPlayer>();
  player->SetPlayOnAwake(false);
  building.reset();
  int ends = 0;
  player->AddLoopPointReached([&ends](VideoPlayer&) { ++ends; });
  std::string error;
  player->AddErrorReceived([&error](VideoPlayer&, const std::string& e) { error = e; });
  // With no movie set, the error callback must run inside Play itself, as no step follows before
  // the check.
  player->Play();
  EXPECT_NE(error.find("no movie"), std::string::npos);
  player->SetUrl(path.string());
  EXPECT_DOUBLE_EQ(player->Length(), 0.5);
  player->Play();
  // The movie lasts 5 / 10 = 0.5 s, so it still plays after four steps and ends on the fifth.
  Frames(4);
  EXPECT_TRUE(player->IsPlaying());
  Frames(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(ends, 1);
  player->SetIsLooping(true);
  player->Play();
  // 1.1 s passes the loop point at 0.5 and 1.0, adding two to the earlier end. The extra step
  // keeps rounding from mattering.
  Frames(11);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(ends, 3);
  std::filesystem::remove(path);
}

TEST_F(AudioTest, ContentSoundsLoadByPath) {
  LogCapture log;
  const std::filesystem::path root = TestFolder() / "engine_audio_content_test";
  std::filesystem::create_directories(root / "Sounds");
  const std::vector<std::uint8_t> wav = Wav(1, 44100, 44100);
  std::ofstream(root / "Sounds" / "Bell.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  // Kept so the content root can be put back before the folder is deleted.
  const std::filesystem::path previous = Resources::ContentRoot();
  Resources::SetContentRoot(root);
  // The path has no extension although the file on disk is Bell.wav, and the clip is named after
  // the last part.
  std::shared_ptr<AudioClip> bell = AudioClip::Load("Sounds/Bell");
  ASSERT_TRUE(bell);
  EXPECT_EQ(bell->Name(), "Bell");
  EXPECT_FLOAT_EQ(bell->Length(), 1.0f);
  EXPECT_EQ(AudioClip::Load("Sounds/Gong"), nullptr);
  Resources::SetContentRoot(previous);
  std::filesystem::remove_all(root);
}

TEST(AudioClipTest, DamagedWaveFilesNeverReadOutOfBounds) {
  LogCapture log;
  const std::vector<std::uint8_t> good = Wav(2, 44100, 100);
  // The fixed seed gives the same 300 damaged files on every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  for (int round = 0; round < 300; ++round) {
    std::vector<std::uint8_t> bytes = good;
    for (int k = 0; k < 6; ++k) {
      seed = seed * 1103515245u + 12345u;
      // The bits above the lowest eight choose the position, because the low bits of such a
      // generator repeat quickly; the top byte is the new value.
      bytes[(seed >> 8) % bytes.size()] = static_cast<std::uint8_t>(seed >> 24);
    }
    seed = seed * 1103515245u + 12345u;
    // The + 1 lets the length be anything from zero up to the full 444 bytes.
    bytes.resize((seed >> 8) % (bytes.size() + 1));
    auto clip = AudioClip::FromWav("Damaged", bytes);
    // Refusing the data with null is as acceptable as returning a clip, but a clip must not have a
    // negative length.
    if (clip) {
      EXPECT_GE(clip->Length(), 0.0f);
    }
  }
}

TEST_F(AudioTest, ChangingThePitchWhilePausedKeepsThePlace) {
  AudioSource* crowd = MakeSource("Crowd");
  crowd->SetClip(AudioClip::WithLength("Cheer", 10.0f));
  crowd->Play();
  Frames(5);
  crowd->Pause();
  crowd->SetPitch(2.0f);
  // The new pitch must not rescale the half second already played.
  EXPECT_NEAR(crowd->Time(), 0.5f, 1e-4f);
  crowd->UnPause();
  Frames(5);
  // Another 0.5 s at pitch 2 adds 1.0 to the 0.5 kept from before the pause.
  EXPECT_NEAR(crowd->Time(), 1.5f, 1e-4f);
}

// However short the movie, a looping player wraps its clock in one step; stepping back by the
// length each time would take millions of steps a frame (or never end when the length is
// below the clock's precision).
TEST_F(AudioTest, LoopingVeryShortMoviesWrapAtOnce) {
  std::optional<Engine::BuildScope> building(std::in_place);
  VideoPlayer* player = GameObject::Create("Sparkle")->AddComponent<VideoPlayer>();
  player->SetPlayOnAwake(false);
  building.reset();
  int ends = 0;
  player->AddLoopPointReached([&ends](VideoPlayer&) { ++ends; });
  // Both lengths are far below one 0.1 s step, which spans the longer of them over 400 million
  // times.
  for (const double length : {1e-20, 2.3283064365386963e-10}) {
    player->SetLength(length);
    player->SetIsLooping(true);
    player->Play();
    Frames(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_GE(player->Time(), 0.0);
    EXPECT_LT(player->Time(), length);
    player->Stop();
  }
  // Each length gets one step and raises one event, however many times the movie would have fitted
  // into that step.
  EXPECT_EQ(ends, 2);
}
