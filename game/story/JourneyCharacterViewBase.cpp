/*
 * Shows a character as a live model rendered to a texture, as a still picture, or not at all. Show
 * picks the mode, and in live mode creates a preview rig on first need and hands it the character;
 * the rig's ready event later leads to ShowLive or to a picture with a message. LateUpdate keeps
 * the render size in step with the widget. Image and hidden modes dispose of the rig, whereas a
 * placeholder or a disabled view merely deactivates it. Subclasses hear of changes through
 * OnPresentationChanged.
 */
#include "game/story/JourneyCharacterViewBase.h"

#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyFighterPreviewRig.h"
#include "game/story/JourneyUIText.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

// Compares what decides the live model and its look. Names and pictures are left out, so changing
// those alone does not reload a model.
bool JourneyCharacterViewBase::SameCharacter(const JourneyCharacterRef& a, const JourneyCharacterRef& b) {
  return a.source == b.source && a.fighter.Get() == b.fighter.Get() && a.modelPrefab.Get() == b.modelPrefab.Get() &&
         a.animatorOverride == b.animatorOverride && a.renderProfile == b.renderProfile;
}

// Returns false for a null character or Hidden mode. In live mode it returns true at once, even
// though the model may still be loading.
bool JourneyCharacterViewBase::Show(const JourneyCharacterRef* character) {
  if (character == nullptr) {
    current.reset();
    ShowNothing();
    return false;
  }
  const JourneyPresentationMode mode = character->ResolvePresentation();
  // Must be computed before current is overwritten, or the character would be compared with
  // itself.
  const bool same = current.has_value() && SameCharacter(*current, *character);
  current = *character;
  if (mode == JourneyPresentationMode::Image2D) {
    placeholderShown = false;
    ReleaseRig();
    ShowImage(character, "");
    return true;
  }
  if (mode == JourneyPresentationMode::Hidden) {
    ShowNothing();
    return false;
  }
  placeholderShown = false;
  EnsureRig();
  JourneyFighterPreviewRig* rig = rig_.Get();
  // The rig may have been left inactive by a placeholder or by OnDisable.
  if (!rig->GetGameObject().ActiveSelf()) rig->GetGameObject().SetActive(true);
  // A loaded model of the same character is shown again without a reload or a fade.
  if (same && rig->HasCharacter()) {
    ShowLive(false);
  } else {
    // The still picture stands in until the first model is ready; a model already shown stays
    // until the new one replaces it.
    if (!rig->HasCharacter()) ShowImage(character, "");
    rig->Show(character);
  }
  return true;
}

JourneyFighterPreviewRig* JourneyCharacterViewBase::Rig() const {
  return rig_.Get();
}

// False while the first model is loading, and while a picture or placeholder has the live image
// disabled.
bool JourneyCharacterViewBase::IsLive() const {
  const JourneyFighterPreviewRig* rig = rig_.Get();
  return rig != nullptr && rig->HasCharacter() && liveImage && liveImage->Enabled();
}

void JourneyCharacterViewBase::EnsureRig() {
  if (rig_) return;
  JourneyFighterPreviewRig* rig = JourneyFighterPreviewRig::Create(GetGameObject().Name(), renderProfile, rigOrigin);
  rig_ = rig;
  // The listeners hold a Ref and check it on each call, so an event arriving after the view is
  // gone does nothing.
  engine::Ref<JourneyCharacterViewBase> self = this;
  textureListener_ = rig->TextureChanged.AddListener([self](std::shared_ptr<engine::RenderTexture> texture) {
    JourneyCharacterViewBase* view = self.Get();
    if (view != nullptr && view->liveImage) view->liveImage->SetTexture(std::move(texture));
  });
  readyListener_ = rig->CharacterReady.AddListener([self](bool ok) {
    if (JourneyCharacterViewBase* view = self.Get()) view->OnCharacterReady(ok);
  });
  // Sizing comes before the texture is read, so the live image gets the one that belongs to the
  // requested size.
  UpdateTextureSize(true);
  if (engine::RawImage* live = liveImage.Get()) live->SetTexture(rig->Texture());
}

void JourneyCharacterViewBase::ReleaseRig() {
  JourneyFighterPreviewRig* rig = rig_.Get();
  if (rig == nullptr) return;
  // Listeners go before Dispose, so nothing raised during disposal reaches this view.
  rig->TextureChanged.RemoveListener(textureListener_);
  rig->CharacterReady.RemoveListener(readyListener_);
  rig->Dispose();
  rig_ = nullptr;
  if (engine::RawImage* live = liveImage.Get()) live->SetTexture(nullptr);
  // Zeroed sizes differ from whatever passes the 16-pixel minimum. If a new rig's forced sizing is
  // skipped because the widget is still too small, LateUpdate therefore sizes it once it has
  // grown.
  lastPixelWidth_ = 0;
  lastPixelHeight_ = 0;
}

void JourneyCharacterViewBase::UpdateTextureSize(bool force) {
  engine::RawImage* live = liveImage.Get();
  JourneyFighterPreviewRig* rig = rig_.Get();
  if (live == nullptr || rig == nullptr) return;
  const engine::Canvas* canvas = live->GetComponentInParent<engine::Canvas>(true);
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  const engine::RectTransform* rect = live->GetGameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::Vector2 size = rect->Size();
  // Canvas units become pixels: 320 by 480 at scale 1.5 asks for 480 by 720.
  const int width = static_cast<int>(std::nearbyint(size.x * scale));
  const int height = static_cast<int>(std::nearbyint(size.y * scale));
  // Below 16 pixels on either side the previous target size stays in force.
  if (width < 16 || height < 16) return;
  // LateUpdate calls this constantly, so an unchanged size must not reach the rig again.
  if (force || width != lastPixelWidth_ || height != lastPixelHeight_) {
    lastPixelWidth_ = width;
    lastPixelHeight_ = height;
    rig->SetTargetSize(width, height);
  }
}

void JourneyCharacterViewBase::OnCharacterReady(bool ok) {
  if (ok) {
    ShowLive(true);
  } else {
    // On failure the character's still picture appears together with the message.
    ShowImage(current ? &*current : nullptr, texts ? texts->fighterUnavailable : "3D PREVIEW UNAVAILABLE");
  }
}

void JourneyCharacterViewBase::ShowLive(bool fade) {
  engine::RawImage* live = liveImage.Get();
  if (live != nullptr) {
    live->SetEnabled(true);
    live->SetTexture(rig_ ? rig_->Texture() : nullptr);
  }
  if (JourneyArtImage* art = image.Get()) art->SetEnabled(false);
  JourneyUIUtil::SetActive(fallbackLabel.Get(), false);
  // The fade starts from alpha 0 and reuses the same colour with alpha 1 as its target; a duration
  // of zero or less skips it.
  if (fade && live != nullptr && fadeInDuration > 0) {
    engine::Color c = live->GetColor();
    c.a = 0;
    live->SetColor(c);
    c.a = 1;
    JourneyUIUtil::Restart(this, fade_, JourneyUIUtil::TweenColor(live, c, fadeInDuration));
  }
  OnPresentationChanged(true);
}

void JourneyCharacterViewBase::LateUpdate() {
  if (rig_) UpdateTextureSize(false);
}

void JourneyCharacterViewBase::OnEnable() {
  // While a placeholder is up, the rig stays inactive when the view is enabled again.
  if (JourneyFighterPreviewRig* rig = rig_.Get(); rig != nullptr && !placeholderShown) {
    rig->GetGameObject().SetActive(true);
  }
}

void JourneyCharacterViewBase::OnDisable() {
  if (JourneyFighterPreviewRig* rig = rig_.Get()) rig->GetGameObject().SetActive(false);
  // Alpha goes back to 1 because a fade cut off midway would leave the live image partly
  // transparent.
  fade_ = {};
  if (engine::RawImage* live = liveImage.Get()) {
    engine::Color c = live->GetColor();
    c.a = 1;
    live->SetColor(c);
  }
}

void JourneyCharacterViewBase::OnDestroy() {
  ReleaseRig();
}

void JourneyCharacterViewBase::ShowImage(const JourneyCharacterRef* character, const std::string& message) {
  if (engine::RawImage* live = liveImage.Get()) live->SetEnabled(false);
  std::shared_ptr<engine::Sprite> picture;
  if (character != nullptr)
    picture = character->presentationImage ? character->presentationImage : character->ResolvePortrait();
  if (JourneyArtImage* art = image.Get()) {
    art->Set(picture);
    // White clears a tint that an earlier placeholder may have left.
    art->SetColor({1, 1, 1, 1});
    art->SetEnabled(picture != nullptr);
  }
  JourneyUIUtil::SetText(fallbackLabel.Get(), message);
  JourneyUIUtil::SetActive(fallbackLabel.Get(), !message.empty());
  // A message without a picture still counts as something shown, unlike in ShowPlaceholder, which
  // reports the sprite alone.
  OnPresentationChanged(picture != nullptr || !message.empty());
}

// The rig and current are kept, so a later Show of the same character can go live without loading
// it again.
void JourneyCharacterViewBase::ShowPlaceholder(std::shared_ptr<engine::Sprite> sprite, engine::Color tint,
                                               const std::string& message) {
  placeholderShown = true;
  if (JourneyFighterPreviewRig* rig = rig_.Get()) rig->GetGameObject().SetActive(false);
  if (engine::RawImage* live = liveImage.Get()) live->SetEnabled(false);
  // Read before the sprite is moved into the art image, after which the pointer would be empty.
  const bool shown = sprite != nullptr;
  if (JourneyArtImage* art = image.Get()) {
    art->Set(std::move(sprite));
    art->SetColor(tint);
    art->SetEnabled(shown);
  }
  JourneyUIUtil::SetText(fallbackLabel.Get(), message);
  JourneyUIUtil::SetActive(fallbackLabel.Get(), !message.empty());
  OnPresentationChanged(shown);
}

// Releasing the rig means the next live character starts with a new one.
void JourneyCharacterViewBase::ShowNothing() {
  ReleaseRig();
  if (engine::RawImage* live = liveImage.Get()) live->SetEnabled(false);
  if (JourneyArtImage* art = image.Get()) art->SetEnabled(false);
  JourneyUIUtil::SetActive(fallbackLabel.Get(), false);
  OnPresentationChanged(false);
}

}  // namespace game
