/*
 * Follows an image request from a scripted HTTP reply to a decoded texture. Installing
 * NetworkImages and the scripted transport comes before the requests, and polling then completes
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/render/NetworkImages.h"

using namespace engine;

TEST(NetworkImagesTest, ImageRequestsArriveAsTextures) {
  Engine engine;  // the network's state lives with it
  NetworkImages::Install();
  Texture2D flag(3, 2);
  flag.SetPixel(2, 1, Color::Red());
  const std::vector<std::uint8_t> png = flag.EncodeToPNG();
  auto& transport = Network::UseTransport(std::make_unique<ScriptedTransport>());
  transport.AnswerGet("http://content/avatar.png", ScriptedReply::Ok(std::string(png.begin(), png.end())));
  // The request itself is answered with success, but the body is no image, so only the texture
  // lookup gives null.
  transport.AnswerGet("http://content/broken.png", ScriptedReply::Ok("<html>not found</html>"));
  auto good = Network::Http().GetImage("http://content/avatar.png");
  auto bad = Network::Http().GetImage("http://content/broken.png");
  // Polling stops once both requests are done and after five rounds at the latest, so a stuck
  // request fails the assertion below instead of hanging the test.
  for (int i = 0; i < 5 && !(good->IsDone() && bad->IsDone()); ++i) {
    Network::Http().Poll();
  }
  ASSERT_TRUE(good->IsDone());
  std::shared_ptr<Texture2D> texture = NetworkImages::TextureOf(*good);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->GetPixel(2, 1), Color::Red());
  EXPECT_EQ(NetworkImages::TextureOf(*bad), nullptr);
}
