/*
 * Exercises loading by path below a content root: typed files, whole folders, templates built by
 * code or from record files, and asynchronous requests. For each test the fixture writes a small
 * content tree into a temporary directory, makes it the root and registers a loader and template
 * builders. The tests then ask for paths, mostly without an extension, and compare the returned
 * objects and the logged messages. The files have to be in place and the loaders registered before
 * the first load.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace engine {
namespace {

// A stand-in asset type with a loader, as the render module would register for textures.
struct FakeTexture {
  std::string text;
};

// Filled by the Fighters builder from text such as "Zed 7", which gives name "Zed" and power 7.
// The hand reference points into the same object tree, which lets a test check where it points
// after cloning.
struct FighterRecord : Component {
  std::string name;
  int power = 0;
  Ref<Transform> hand;
};

// Parent folders are made first because an ofstream does not create them. The unnamed stream is
// destroyed at the end of its statement, which flushes and closes the file before the call
// returns.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class ResourcesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    Resources::SetContentRoot(content.Path() / "content");
    const auto dir = content.Path() / "content";
    Write(dir / "Skins" / "Bob.png", "bob");
    Write(dir / "Skins" / "Notes.json", "{}");
    // The loader below returns null for empty text, so this file plays the part of an image that
    // cannot be decoded.
    Write(dir / "Skins" / "Broken.png", "");
    // Mixed case, sub folders and two files that differ only in extension make the order of a
    // folder load visible.
    Write(dir / "Flags" / "b.png", "b");
    Write(dir / "Flags" / "A.png", "A");
    Write(dir / "Flags" / "Sub" / "a.png", "Sub/a");
    Write(dir / "Flags" / "Sub" / "Deep" / "z.png", "Sub/Deep/z");
    Write(dir / "Flags" / "B.jpg", "B jpg");
    Write(dir / "Flags" / "B.png", "B png");
    Write(dir / "Fighters" / "Zed.json", "Zed 7");
    Write(dir / "Fighters" / "Al.json", "Al 3");
    Write(dir / "Fighters" / "Old" / "Max.json", "Max 9");
    Write(content.Path() / "secret.png", "outside");
    // The link's own path is well formed and lies inside the root, while its target lies beside
    // the root. Checking the path text alone would let it through.
    std::filesystem::create_symlink(content.Path() / "secret.png", dir / "Skins" / "Link.png");

    Resources::RegisterLoader<FakeTexture>({".png", ".jpg"},
                                           [](const ResourceFile& file) -> std::unique_ptr<FakeTexture> {
                                             std::optional<std::string> text = file.ReadText();
                                             if (!text || text->empty()) return nullptr;  // undecodable
                                             return std::make_unique<FakeTexture>(FakeTexture{*text});
                                           });
    // For "Zed 7" the space is at index 3, so the name is the first three characters and the
    // number starts at index 4. The text must have a number after the space: std::stoi throws when
    // it finds no digits, as with an empty file.
    Resources::RegisterTemplateFolder("Fighters", ".json", [](GameObject& root, const ResourceFile& file) {
      auto* record = root.AddComponent<FighterRecord>();
      std::string text = file.ReadText().value_or("");
      record->name = text.substr(0, text.find(' '));
      record->power = std::stoi(text.substr(text.find(' ') + 1));
      // The builder creates a second object and parents it to the root, so it becomes part of the
      // template.
      GameObject* hand = GameObject::Create("Hand");
      hand->GetTransform().SetParent(&root.GetTransform());
      record->hand = &hand->GetTransform();
    });
    // This template has no file behind it; the path exists through the registration alone.
    Resources::RegisterTemplate("UI/SyncIndicator", [](GameObject& root) { root.SetTag("UI"); });
  }
  TempDirectory content;
};

TEST_F(ResourcesTest, TypedLoadCachesAndGivesNullWithAWarning) {
  LogCapture capture;
  FakeTexture* bob = Resources::Load<FakeTexture>("Skins/Bob");
  ASSERT_NE(nullptr, bob);
  EXPECT_EQ("bob", bob->text);
  // Getting the same pointer again shows that the second load is served from the cache.
  EXPECT_EQ(bob, Resources::Load<FakeTexture>("Skins/Bob"));
  EXPECT_EQ(0u, capture.Count(LogLevel::Warning));

  EXPECT_EQ(nullptr, Resources::Load<FakeTexture>("Skins/Nobody"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no FakeTexture at \"Skins/Nobody\""));
  // The warnings tell two failures apart: nothing at the path, and something there of another
  // kind.
  EXPECT_EQ(nullptr, Resources::Load<FakeTexture>("Skins/Notes"));  // a JSON file, not a texture
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Skins/Notes\" is not a FakeTexture"));
  EXPECT_EQ(nullptr, Resources::Load<FakeTexture>("Skins/Broken"));
  EXPECT_EQ(nullptr, Resources::Load<GameObject>("Skins/Bob"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Skins/Bob\" is not a template"));
  EXPECT_EQ(nullptr, Resources::Load<FakeTexture>("UI/SyncIndicator"));
}

// A routine that awaits LoadAsync goes on in a later frame with the asset, or with none when
// the path holds another kind.
TEST_F(ResourcesTest, AnAsynchronousLoadEndsInALaterFrameWithTheAskedKind) {
  // Runs two loads one after the other and records what each gave, with "none" for a null asset.
  // The path is taken by value so that the coroutine frame owns a copy; a reference to the
  // caller's temporary string would dangle after the first wait.
  struct Loader : Component {
    std::vector<std::string> seen;
    int frameAsked = -1;
    int frameDone = -1;
    Routine Run(std::string path) {
      frameAsked = Time::FrameCount();
      auto request = Resources::LoadAsync<FakeTexture>(path);
      co_await request;
      frameDone = Time::FrameCount();
      seen.push_back(request->Asset() != nullptr ? request->Asset()->text : "none");
      auto templ = Resources::LoadAsync<GameObject>("Fighters/Al");
      co_await templ;
      seen.push_back(templ->Asset() != nullptr ? templ->Asset()->Name() : "none");
    }
  };
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  auto request = Resources::LoadAsync<FakeTexture>("Skins/Bob");
  EXPECT_FALSE(request->IsDone()) << "never in the frame it was asked for";
  EXPECT_EQ(request->Asset(), nullptr);
  loader->StartRoutine(loader->Run("Skins/Bob"));
  // Each load ends in a later frame than its request, and the second is asked for only after the
  // first is done. Four frames leave room for both.
  StepFrames(4);
  EXPECT_TRUE(request->IsDone());
  ASSERT_NE(request->Asset(), nullptr);
  EXPECT_EQ(request->Asset()->text, "bob");
  EXPECT_EQ(loader->seen, (std::vector<std::string>{"bob", "Al"}));
  EXPECT_GT(loader->frameDone, loader->frameAsked);
  loader->seen.clear();
  // A load of the wrong kind still completes, so the routine gets past its first wait and goes on
  // to load "Al".
  loader->StartRoutine(loader->Run("Skins/Notes"));
  StepFrames(4);
  EXPECT_EQ(loader->seen, (std::vector<std::string>{"none", "Al"})) << "a JSON file is no texture";
}

TEST_F(ResourcesTest, PathsCannotLeaveTheContentRoot) {
  LogCapture capture;
  // The refused forms are parent steps at the front or in the middle, an absolute path, a
  // backslash, an empty segment, a "." segment and a control character.
  const char* refused[] = {"../secret",  "Skins/../../secret", "/etc/passwd", "Skins\\Bob",
                           "Skins//Bob", "./Skins/Bob",        "Skins/Bo\nb"};
  for (const char* path : refused) {
    EXPECT_FALSE(Resources::IsSafePath(path)) << path;
    EXPECT_EQ(nullptr, Resources::Load<FakeTexture>(path)) << path;
  }
  EXPECT_EQ(nullptr, Resources::Load<FakeTexture>("Skins/Link"));  // a link that points outside
  EXPECT_TRUE(Resources::LoadAll<FakeTexture>("..").empty());
  EXPECT_FALSE(Resources::ReadText("../secret.png").has_value());
  EXPECT_TRUE(Resources::IsSafePath("Brawling Ring Varnok 1"));
  // ReadText takes the full file name with its extension, unlike the typed loads.
  EXPECT_EQ("{}", Resources::ReadText("Skins/Notes.json").value_or(""));
}

// Seven textures load from the whole content: Bob and the six under Flags.
TEST_F(ResourcesTest, LoadAllIsOrderedByPathIncludingSubFolders) {
  std::vector<std::string> texts;
  for (FakeTexture* t : Resources::LoadAll<FakeTexture>("Flags")) texts.push_back(t->text);
  // The order is by character code, where capitals come before small letters: "Sub" precedes "b",
  // and "Sub/Deep/z" precedes "Sub/a" because 'D' is less than 'a'.
  EXPECT_EQ((std::vector<std::string>{"A", "B jpg", "B png", "Sub/Deep/z", "Sub/a", "b"}), texts);
  EXPECT_EQ(texts.size(), Resources::LoadAll<FakeTexture>("Flags/").size());
  EXPECT_EQ(1u, Resources::LoadAll<FakeTexture>("Flags/Sub/Deep").size());
  EXPECT_TRUE(Resources::LoadAll<FakeTexture>("Missing").empty());
  // Whole content: the broken file and the outside link are left out.
  EXPECT_EQ(7u, Resources::LoadAll<FakeTexture>("").size());
}

TEST_F(ResourcesTest, TemplatesFromCodeAndFromRecordFiles) {
  GameObject* al = Resources::Load<GameObject>("Fighters/Al");
  ASSERT_NE(nullptr, al);
  EXPECT_TRUE(al->IsTemplate());
  EXPECT_EQ("Al", al->Name());
  // Neither a template nor its child is found by name, so loading one does not put it among the
  // scene's objects.
  EXPECT_EQ(nullptr, GameObject::Find("Al"));
  EXPECT_EQ(nullptr, GameObject::Find("Hand"));
  EXPECT_EQ(3, Resources::Load<FighterRecord>("Fighters/Al")->power);
  EXPECT_EQ("UI", Resources::Load<GameObject>("UI/SyncIndicator")->Tag());

  std::vector<std::string> roster;
  for (FighterRecord* record : Resources::LoadAll<FighterRecord>("Fighters")) roster.push_back(record->name);
  // Sorted by path and not by record name: "Old/Max" falls between "Al" and "Zed".
  EXPECT_EQ((std::vector<std::string>{"Al", "Max", "Zed"}), roster);

  GameObject* copy = Object::Instantiate(al, Vector3(1, 0, 0), Quaternion::Identity());
  EXPECT_EQ("Al(Clone)", copy->Name());
  EXPECT_FALSE(copy->IsTemplate());
  auto* record = copy->GetComponent<FighterRecord>();
  // The copy's reference must lead to its own Hand; a plain copy of the field would still point at
  // the template's child.
  EXPECT_EQ(copy->GetTransform().Find("Hand"), record->hand.Get());
  EXPECT_EQ(copy, GameObject::Find("Al(Clone)"));

  LogCapture capture;
  // Both the deferred and the immediate destroy are refused for a template. The frame step gives
  // the deferred one time to act, and the last check shows the same object is still served.
  Object::Destroy(al);
  Object::DestroyImmediate(al);
  StepFrame();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be destroyed"));
  EXPECT_EQ(al, Resources::Load<GameObject>("Fighters/Al"));
}

// The quiet look-up builds nothing and warns about nothing, whatever it is asked.
TEST_F(ResourcesTest, TemplateExistsAsksQuietly) {
  LogCapture capture;
  EXPECT_TRUE(Resources::TemplateExists("Fighters/Al"));
  EXPECT_TRUE(Resources::TemplateExists("Fighters/Old/Max"));
  EXPECT_TRUE(Resources::TemplateExists("UI/SyncIndicator"));
  EXPECT_FALSE(Resources::TemplateExists("Fighters/Nobody"));
  EXPECT_FALSE(Resources::TemplateExists("Fighters/Max"));  // only under Old/
  EXPECT_FALSE(Resources::TemplateExists("Skins/Bob"));     // a file, not a template
  EXPECT_FALSE(Resources::TemplateExists("../secret"));     // outside the root
  EXPECT_FALSE(Resources::TemplateExists(""));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
  EXPECT_EQ(nullptr, GameObject::Find("Al"));
  // A later load of a path asked about quietly still says what is missing.
  EXPECT_EQ(nullptr, Resources::Load<GameObject>("Fighters/Max"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no template at \"Fighters/Max\""));
}

TEST_F(ResourcesTest, RegisteredAssetsJoinTypedAndFolderLoads) {
  Resources::RegisterAsset<FakeTexture>("Flags/Code",
                                        [] { return std::make_unique<FakeTexture>(FakeTexture{"code"}); });
  EXPECT_EQ("code", Resources::Load<FakeTexture>("Flags/Code")->text);
  std::vector<std::string> texts;
  for (FakeTexture* t : Resources::LoadAll<FakeTexture>("Flags")) texts.push_back(t->text);
  // "Flags/Code" is sorted in with the files by its path, between "B.png" and "Sub", although it
  // comes from a factory.
  EXPECT_EQ((std::vector<std::string>{"A", "B jpg", "B png", "code", "Sub/Deep/z", "Sub/a", "b"}), texts);
}

}  // namespace
}  // namespace engine
