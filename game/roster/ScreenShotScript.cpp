/*
 * Turns a list of fighters into picture files by dressing one shared model again and again and
 * capturing the screen after each change. Start gathers the templates and launches the routine,
 * which then runs one round per fighter: clear the head, dress the model, wait, capture, advance.
 * The position in the list is kept in playerID, and the round that finds it past the end reports
 * that the work is finished.
 */
#include "game/roster/ScreenShotScript.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/services/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/Transcript.h"
#include "game/common/TransformDeepChildExtension.h"

namespace game {

namespace {

constexpr const char* kHeadBone = "mixamorig:Head";

void Show(engine::Text* text, const std::string& line, engine::Color colour) {
  if (text == nullptr) return;
  text->SetText(line);
  text->SetColor(colour);
}

// A name that stays a file inside the icon folder.
bool PlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // The cast matters where char is signed: bytes of 0x80 and above would otherwise be negative,
    // count as control characters and rule out names with accented letters in UTF-8.
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

// The icon's dressing: the selection's textures, the face shapes, every hair and beard tinted.
FighterLook::Options IconLook() {
  FighterLook::Options look = FighterLook::SelectionLook();
  look.slimShape = false;
  look.modeGloves = false;
  look.whiteExceptions = false;
  return look;
}

}  // namespace

std::string ScreenShotScript::DefaultDirectory() {
  return (engine::Resources::ContentRoot() / "Icons").string() + "/";
}

void ScreenShotScript::Start() {
  engine::Screen::SetResolution(IconSize, IconSize, false);
  Show(progressText.Get(), "Starting...", engine::Color(1, 0, 0, 1));
  AllFighters.clear();
  // The hand-written list keeps its own order and skips names without a template. Otherwise the
  // whole folder is taken, narrowed by withoutGenerics to records marked QuickFight.
  if (manuelno) {
    for (const std::string& name : ImePrefabova) {
      if (engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + name)) AllFighters.push_back(templ);
    }
  } else {
    for (engine::GameObject* templ : GameContent::LoadAllTemplates("Fighters")) {
      const auto* record = templ->GetComponent<FighterStats>();
      if (withoutGenerics && (record == nullptr || !record->QuickFight)) continue;
      AllFighters.push_back(templ);
    }
  }
  StartRoutine(TakeScreenShot(FirstWaitSeconds));
}

void ScreenShotScript::Dress(engine::GameObject& entry, engine::GameObject* hairEntry) {
  engine::GameObject* model = fighter.Get();
  auto* record = entry.GetComponent<FighterStats>();
  if (model == nullptr || record == nullptr) return;
  engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Mesh");
  auto* body = mesh != nullptr ? mesh->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  // Without the debug pass the hair and beard come from the second list's record.
  FighterStats* looks = record;
  if (hairEntry != nullptr) {
    if (auto* other = hairEntry->GetComponent<FighterStats>()) looks = other;
  }
  // The hair and beard names are swapped in only for the dressing and put back afterwards, because
  // the entry can be a shared template that must keep its own values.
  const std::string hair = record->Hair_Name, beard = record->Beard_Name;
  record->Hair_Name = looks->Hair_Name;
  record->Beard_Name = looks->Beard_Name;
  FighterLook::ChangeTextures(body, *record, model, IconLook());
  record->Hair_Name = hair;
  record->Beard_Name = beard;
}

engine::Routine ScreenShotScript::TakeScreenShot(float waitTime) {
  while (true) {
    co_await engine::WaitForSeconds(waitTime);
    if (engine::GameObject* model = fighter.Get()) {
      if (engine::Transform* head = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), kHeadBone)) {
        // Whatever hangs from the head bone is switched off before dressing, so the hair of the
        // last fighter does not carry over into the next picture.
        for (engine::Transform* child : head->Children()) child->GetGameObject().SetActive(false);
      }
    }
    // The chosen list sets the number of rounds and the file names, while the model is dressed
    // from AllFighters at the same index. The two lists therefore have to run in the same order.
    const std::vector<engine::Ref<engine::GameObject>>& pass = isDebug ? AllFighters : playerFighters;
    if (playerID >= static_cast<int>(pass.size())) {
      if (!isDebug) co_await engine::WaitForSeconds(1.0f);
      Show(progressText.Get(), "Finished", engine::Color(0, 1, 0, 1));
      co_return;
    }
    const auto index = static_cast<std::size_t>(playerID);
    engine::GameObject* entry = index < AllFighters.size() ? AllFighters[index].Get() : nullptr;
    if (entry != nullptr) Dress(*entry, isDebug ? nullptr : pass[index].Get());
    Show(progressText.Get(), std::to_string(playerID) + " of " + std::to_string(pass.size()),
         engine::Color(1, 0.92156863f, 0.015686275f, 1));
    co_await engine::WaitForSeconds(0.5f);

    const engine::GameObject* named = pass[index].Get();
    const auto* namedRecord = named != nullptr ? named->GetComponent<FighterStats>() : nullptr;
    // The record's name is preferred, then the object's name without its clone ending. With
    // neither, the name stays empty and PlainFileName turns it down below.
    const std::string name = namedRecord != nullptr ? namedRecord->Name
                             : named != nullptr     ? GameContent::WithoutClone(named->Name())
                                                    : std::string();
    // With an error code the folder creation reports failure instead of throwing, so the routine
    // goes on to the next round.
    std::error_code ec;
    std::filesystem::create_directories(directoryName, ec);
    // The capture waits for the end of the frame, when the dressed model has been drawn.
    co_await engine::WaitForEndOfFrame();
    if (!PlainFileName(name)) {
      engine::Log::Warning("Icons: \"{0}\" is no plain file name; no icon", name);
    } else if (ec) {
      engine::Log::Error("Icons: cannot make {0}: {1}", directoryName, ec.message());
    } else {
      if (engine::ScreenCapture::CaptureScreenshotWithTransparency(
              (std::filesystem::path(directoryName) / (name + ".png")).string())) {
        Transcript::Current().Add("Icons: " + name + ".png");
      }
    }
    ++playerID;
    // Only the first round uses the longer wait passed in by Start.
    waitTime = isDebug ? 1.0f : 0.5f;
  }
}

}  // namespace game
