/*
 * Feeds scripted web replies to GetImageScript and checks that a picture reaches the Image only
 * after a good download. The avatar starts inactive, and each test activates it before asking for
 * an address and stepping three frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/NetworkImages.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/multiplayer/GetImageScript.h"
#include "tests/game/shell/ShellSceneFixture.h"

namespace {

class GetImageScriptTest : public gametest::ShellSceneTest {
 protected:
  GetImageScriptTest() {
    engine::NetworkImages::Install();
    Enter("Multiplayer");
    avatar = engine::GameObject::Create("Avatar");
    image = avatar->AddComponent<engine::Image>();
    // Half transparent, so a successful load shows as alpha 1 and an ignored address as 0.5.
    image->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    script = avatar->AddComponent<game::GetImageScript>();
    avatar->SetActive(false);
  }

  engine::GameObject* avatar = nullptr;
  engine::Image* image = nullptr;
  game::GetImageScript* script = nullptr;
};

TEST_F(GetImageScriptTest, ADownloadedPictureFillsTheImageAndShowsIt) {
  // A 3 by 2 picture encoded as PNG makes the script decode actual image data; the width of 3
  // identifies it afterwards.
  engine::Texture2D picture(3, 2);
  const auto png = picture.EncodeToPNG();
  Transport().AnswerGet("https://cdn.test/a.png", engine::ScriptedReply::Ok(std::string(png.begin(), png.end())));
  avatar->SetActive(true);
  script->GetImage("https://cdn.test/a.png");
  StepFrames(3);
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(script->MyAvatar->Width(), 3);
  EXPECT_TRUE(avatar->ActiveSelf());
  EXPECT_EQ(image->GetColor().a, 1.0f);
}

TEST_F(GetImageScriptTest, EmptyLocalOrFailedAddressesChangeNothing) {
  avatar->SetActive(true);
  Transport().AnswerGet("https://cdn.test/missing.png", engine::ScriptedReply::Ok("not found", 404));
  for (const char* address : {"", "file:///etc/passwd", "https://cdn.test/missing.png"}) {
    SCOPED_TRACE(address);
    script->GetImage(address);
    StepFrames(3);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetColor().a, 0.5f);
  }
  // Of the three addresses, the empty one and the file one must be dropped before any request is
  // sent.
  EXPECT_EQ(Transport().SentRequests().size(), 1u) << "only the web address is asked for";
}

}  // namespace
