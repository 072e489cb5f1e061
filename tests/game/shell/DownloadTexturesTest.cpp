/*
 * Checks how DownloadTextures brings a picture from the web onto a renderer, and from the web or
 * the content folder into its picture slot. A scripted transport stands in for the network: a test
 * sets the answer for an address, starts the download by a scene start, a routine or setPicture,
 * and steps frames until it has run. The results are the texture or sprite shown and the list of
 * requests sent, which also proves when an address was refused before any request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/shell/DownloadTextures.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

using engine::GameObject;
using engine::ScriptedReply;

// A 3 x 2 picture with one red pixel, as PNG bytes.
std::string Picture() {
  engine::Texture2D picture(3, 2);
  // Column 2 and row 1 are the last ones of a 3 x 2 picture, so finding red there after decoding
  // shows that the whole picture arrived in the right orientation.
  picture.SetPixel(2, 1, engine::Color::Red());
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

class DownloadTexturesTest : public engine::HeadlessTest {
 protected:
  // The transport is handed over to Network, and the fixture keeps just a reference to it. That
  // reference must not be used after Network::Reset.
  DownloadTexturesTest() : transport(engine::Network::UseTransport(std::make_unique<engine::ScriptedTransport>())) {
    GameObject* object = GameObject::Create("Test Picture");
    renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    image = object->AddComponent<engine::Image>();
    downloads = object->AddComponent<game::DownloadTextures>();
    downloads->Test = renderer;
    downloads->TestImage = image;
    downloads->uploadFolderUrl = "http://test.example/uploads/";
  }
  // The transport is set for the whole process, so it has to be taken out again before the next
  // test.
  ~DownloadTexturesTest() override { engine::Network::Reset(); }

  // Reads the texture without changing the renderer, and gives null when there is no material.
  // Comparisons with its result are by pointer, so an equal looking copy would not pass.
  std::shared_ptr<engine::Texture> Shown() {
    std::shared_ptr<engine::Material> material = renderer->SharedMaterial();
    return material ? material->MainTexture() : nullptr;
  }

  engine::ScriptedTransport& transport;
  engine::MeshRenderer* renderer = nullptr;
  engine::Image* image = nullptr;
  game::DownloadTextures* downloads = nullptr;
};

TEST_F(DownloadTexturesTest, TheSceneStartShowsTheWholePictureOnTheRenderer) {
  transport.AnswerGet("http://test.example/picture.png", ScriptedReply::Ok(Picture()));
  // The address must be in place before the first frame, because the component begins this
  // download by itself when it starts.
  downloads->MY_URL = "http://test.example/picture.png";
  StepFrames(5);
  ASSERT_EQ(transport.SentRequests().size(), 1u);
  auto shown = std::dynamic_pointer_cast<engine::Texture2D>(renderer->GetMaterial()->MainTexture());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Width(), 3);
  EXPECT_EQ(shown->Height(), 2);
  EXPECT_EQ(shown->GetPixel(2, 1), engine::Color::Red());
}

// Whatever the download brings back, the renderer shows the picture only from a whole reply
// that decodes; nothing but web addresses is asked for.
TEST_F(DownloadTexturesTest, OnlyAWholeDecodablePictureFromTheWebIsShown) {
  engine::LogCapture quiet;
  // One byte more than the cap is the smallest body that must be turned down for its size.
  const std::string big(game::DownloadTextures::MaxPictureBytes + 1, 'x');
  ScriptedReply cut = ScriptedReply::Ok(Picture());
  // The header promises 100 bytes more than the body holds, which is how a transfer that broke off
  // is recognised.
  cut.headers.push_back({"Content-Length", std::to_string(Picture().size() + 100)});
  const struct Case {
    const char* what;
    std::string url;
    ScriptedReply reply;
    // False where the address itself is refused, so that no request may leave at all.
    bool sent;
  } cases[] = {
      {"a local file", "file:///etc/passwd", ScriptedReply::Ok(Picture()), false},
      {"a bare path", "/etc/passwd", ScriptedReply::Ok(Picture()), false},
      {"another scheme", "ftp://test.example/p.png", ScriptedReply::Ok(Picture()), false},
      {"not found", "http://test.example/p.png", ScriptedReply::Ok(Picture(), 404), true},
      {"not a picture", "http://test.example/p.png", ScriptedReply::Ok("<html>oops</html>"), true},
      {"empty", "https://test.example/p.png", ScriptedReply::Ok(""), true},
      {"cut short", "http://test.example/p.png", cut, true},
      {"over the size cap", "http://test.example/p.png", ScriptedReply::Ok(big), true},
      {"no connection", "http://test.example/p.png",
       ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"), true},
  };
  const auto before = renderer->GetMaterial();
  auto placeholder = std::make_shared<engine::Texture2D>(1, 1);
  // A known texture is put in first, so each failed download can be shown to leave the old picture
  // in place instead of clearing it.
  before->SetMainTexture(placeholder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The request list keeps growing through the loop, so each case compares with the count from
    // just before it.
    const std::size_t sent = transport.SentRequests().size();
    transport.AnswerGet(c.url, c.reply);
    downloads->StartRoutine(downloads->DownloadPicture(c.url));
    StepFrames(5);
    EXPECT_EQ(transport.SentRequests().size(), sent + (c.sent ? 1 : 0));
    EXPECT_EQ(Shown(), placeholder);
  }
}

// The name gets ".jpg" and is percent-encoded: a space becomes %20, "?" becomes %3F and "#"
// becomes %23, so they stay part of the file name. Names with a slash, a backslash or a line break
// are refused, which keeps the request inside the upload folder.
TEST_F(DownloadTexturesTest, AnExternalPictureIsAPlainFileNameInTheUploadFolder) {
  engine::LogCapture quiet;
  transport.AnswerGet("http://test.example/uploads/*", ScriptedReply::Ok(Picture()));
  const struct Case {
    std::string name;
    std::string url;  // empty: nothing asked for
  } cases[] = {
      {"fighter", "http://test.example/uploads/fighter.jpg"},
      {"my fighter", "http://test.example/uploads/my%20fighter.jpg"},
      {"a?b#c", "http://test.example/uploads/a%3Fb%23c.jpg"},
      {"../secret", ""},
      {"a/b", ""},
      {"a\\b", ""},
      {"line\nbreak", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t sent = transport.SentRequests().size();
    downloads->setPicture(c.name, true);
    StepFrames(3);
    if (c.url.empty()) {
      EXPECT_EQ(transport.SentRequests().size(), sent);
    } else {
      // Stops here if nothing was sent, since back() needs an entry and would otherwise show an
      // earlier case's request.
      ASSERT_EQ(transport.SentRequests().size(), sent + 1);
      EXPECT_EQ(transport.SentRequests().back().url, c.url);
    }
  }
  // An empty result stands for no address: the folder must be a web address and not empty. A
  // missing slash at its end is added, so ".../up" and "f.jpg" give ".../up/f.jpg".
  EXPECT_EQ(game::DownloadTextures::UploadAddress("file:///tmp/", "fighter.jpg"), "");
  EXPECT_EQ(game::DownloadTextures::UploadAddress("", "fighter.jpg"), "");
  EXPECT_EQ(game::DownloadTextures::UploadAddress("https://test.example/up", "f.jpg"), "https://test.example/up/f.jpg");
}

TEST_F(DownloadTexturesTest, AnInternalPictureIsTheContentSpriteOrNone) {
  engine::LogCapture quiet;
  engine::TempDirectory content;
  std::filesystem::create_directories(content.Path() / "Pictures");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is loaded.
  std::ofstream(content.Path() / "Pictures/Test.png", std::ios::binary) << Picture();
  engine::Resources::SetContentRoot(content.Path().string());
  engine::Texture2D::RegisterLoader();
  downloads->setPicture("Pictures/Test", false);
  ASSERT_TRUE(image->GetSprite());
  // A name without a file has to clear the sprite set just before, not leave the old one showing.
  downloads->setPicture("Pictures/Missing", false);
  EXPECT_FALSE(image->GetSprite());
  EXPECT_TRUE(transport.SentRequests().empty());
}

}  // namespace
