/*
 * Builds the missions screen around one achievmentsystem_base, which gets a hidden row template,
 * the list to fill and the scrollbar. The shared frame supplies the canvas, the bar and the way
 * back. Three filter buttons pass a number to the component's sort and then refresh the scrollbar.
 * Register stores the build step under the scene's name.
 */
#include "game/scenes/MissionsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/achievment_select.h"
#include "game/economy/achievmentsystem_base.h"
#include "game/economy/calcprozent.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/MenuScreen.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;

// The row template: icon, texts, rewards, lock and progress widget.
GameObject* RowTemplate(GameObject* parent) {
  // The template starts hidden and is a child of the screen, not of the list, so it takes up no
  // place in the vertical layout.
  GameObject* row = SceneUi::Panel("Mission Row", parent, {0, 0}, {1000, 110}, false);
  row->AddComponent<engine::Image>()->SetRaycastTarget(false);
  auto* select = row->AddComponent<achievment_select>();
  // Each part is stored in a field of the row's own achievment_select, so code that fills a row
  // needs no search by name. The labels start empty.
  GameObject* icon = SceneUi::Panel("Icon", row, {-440, 0}, {80, 80});
  select->ui_archievment_icon = icon->AddComponent<engine::Image>();
  select->ui_archievment_name = SceneUi::Label("Name", row, {-200, 30}, "");
  select->ui_archievment_desc = SceneUi::Label("Description", row, {-100, -10}, "");
  select->ui_archievment_counts = SceneUi::Label("Count", row, {300, 30}, "");
  select->GoldText = SceneUi::Label("Gold", row, {250, -30}, "");
  select->BoostText = SceneUi::Label("Boost", row, {350, -30}, "");
  select->AbilityText = SceneUi::Label("Ability Points", row, {450, -30}, "");
  // As large as the row, so once shown it covers the row completely. It starts hidden.
  select->ui_archievment_unlock = SceneUi::Panel("Locked", row, {0, 0}, {1000, 110}, false);
  GameObject* widget = SceneUi::Panel("Progress", row, {300, -5}, {200, 16});
  auto* progress = widget->AddComponent<calcprozent>();
  GameObject* fill = SceneUi::Panel("Fill", widget, {0, 0}, {200, 16});
  progress->x = fill->AddComponent<engine::Image>();
  // The filled type draws a share of the image given by its fill amount: at 0.25 a bar 200 wide
  // shows 50.
  progress->x->SetType(engine::ImageType::Filled);
  progress->x->SetFillMethod(engine::FillMethod::Horizontal);
  progress->x->SetRaycastTarget(false);
  progress->y = SceneUi::Label("Percent", widget, {140, 0}, "");
  // The row gets the widget's object, not the component on it.
  select->calcthis = widget;
  return row;
}

}  // namespace

// Registers a callback and builds nothing yet; the screen is put together when the scene manager
// runs it.
void MissionsScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void MissionsScene::Build() {
  // Content is registered before any part of the screen is made, so the components created below
  // can rely on it.
  GameSetup::RegisterContent();
  const MenuScreen::Frame frame = MenuScreen::Build("Missions");
  SceneUi::Label("Title", frame.screen, {0, 290}, "MISSIONS");
  // At 480 high the list has room for four whole rows of 110 (440); a fifth would need 550.
  GameObject* list = SceneUi::Panel("List", frame.screen, {0, 0}, {1000, 480});
  list->AddComponent<engine::VerticalLayoutGroup>();
  // Spans x from 550 to 570, beside the list, whose right edge is at 500, and has the list's
  // height.
  GameObject* scrollbar = SceneUi::Panel("Scrollbar", frame.screen, {560, 0}, {20, 480});
  scrollbar->AddComponent<engine::Image>();
  scrollbar->AddComponent<engine::Scrollbar>();

  GameObject* screenObject = GameObject::Create("Missions");
  auto* missions = screenObject->AddComponent<achievmentsystem_base>();
  // Template, list and scrollbar are handed over in the same build step that adds the component,
  // before a filter button can be pressed.
  missions->achievmentPrefab = RowTemplate(frame.screen);
  missions->list = list;
  missions->ScrollbarGO = scrollbar;
  engine::Ref<achievmentsystem_base> ref = missions;
  const struct {
    const char* name;
    const char* label;
    int sort;
  } filters[] = {{"All", "ALL", 0}, {"Locked", "LOCKED", 1}, {"Unlocked", "UNLOCKED", 2}};
  for (int i = 0; i < 3; ++i) {
    // Copied out of the table so that the callback holds the number itself; the table ends with
    // this function.
    const int sort = filters[i].sort;
    // The buttons stand at x = -260, 0 and 260.
    SceneUi::Button(filters[i].name, frame.screen, {-260.0f + 260.0f * static_cast<float>(i), -290}, filters[i].label,
                    [ref, sort] {
                      if (achievmentsystem_base* m = ref.Get()) {
                        // The sort comes first because it changes the rows the scrollbar has to
                        // match.
                        m->xsort(sort);
                        m->ScrollBarRefresh();
                      }
                    });
  }
}

}  // namespace game
