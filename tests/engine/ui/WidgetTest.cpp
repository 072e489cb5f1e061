/*
 * Checks the values, layout and events of the UI widgets: images, text, canvas groups, toggles,
 * sliders, scrollbars, input fields and copied rows. Most tests set properties and read the result
 * straight back, which needs no frame; those that queue touches, text or keys must step frames
 * before they look. Listeners append to local lists, so both the order and the number of
 * notifications are compared. The last two tests exercise the event and text layout code without
 * an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/input/Input.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEvent.h"

using namespace engine;
using engine::testing::MakeRect;

namespace {

class WidgetTest : public ::testing::Test, protected engine::testing::UiFixture {};

// Moves every vertex right by one unit.
class Shift : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& mesh) override {
    // A shift by exactly one unit is easy to tell from the unchanged mesh.
    for (UIVertex& v : mesh.Vertices()) v.position.x += 1.0f;
  }
};

}  // namespace

// NaN counts as empty and infinity as full, so a bad ratio cannot produce a bad rectangle. The
// drawn width follows the clamped value: 0.25 of 200 is 50, and 1.7 still gives 200.
TEST_F(WidgetTest, FillAmountIsClampedToZeroToOne) {
  Image* image =
      MakeRect("Bar", canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 20}, {0, 0})->GetGameObject().AddComponent<Image>();
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Horizontal);
  struct Case {
    float in;
    float out;
  } cases[] = {{0.25f, 0.25f},
               {-0.5f, 0.0f},
               {1.7f, 1.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {std::numeric_limits<float>::infinity(), 1.0f},
               {1.0f, 1.0f}};
  for (const Case& c : cases) {
    image->SetFillAmount(c.in);
    EXPECT_FLOAT_EQ(image->FillAmount(), c.out) << c.in;
    EXPECT_NEAR(image->DrawnRect().width, 200 * c.out, 1e-3f);
  }
  image->SetFillAmount(0.0f);
  // An empty fill yields no vertices at all rather than a quad of zero width.
  EXPECT_EQ(image->GetMesh().CurrentVertCount(), 0);
  // Origin 1 fills from the right, so half of 200 units starts at x 100.
  image->SetFillOrigin(1);
  image->SetFillAmount(0.5f);
  EXPECT_NEAR(image->DrawnRect().x, 100, 1e-3f);
}

TEST_F(WidgetTest, TextWrapsAlignsAndReportsItsLines) {
  // 20-unit font: 10 units per character, 20 per line.
  Text* text =
      MakeRect("Label", canvasObject, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0})->GetGameObject().AddComponent<Text>();
  text->SetFontSize(20);
  // "one two three" needs 130 units and the box has 100, so it breaks before "three" at index 8.
  // Indices count the blank and the line feed too, which puts "four" at 14.
  text->SetText("one two three\nfour");
  const std::vector<UILineInfo> lines = text->GeneratedLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].startCharIdx, 0);
  EXPECT_EQ(lines[1].startCharIdx, 8);   // "three"
  EXPECT_EQ(lines[2].startCharIdx, 14);  // "four"
  // The second line begins one 20-unit line below the top of the 100-unit box.
  EXPECT_FLOAT_EQ(lines[1].topY, 80.0f);
  // One quad per drawn character: blanks and line feeds draw nothing.
  EXPECT_EQ(text->GetMesh().CurrentVertCount(), 4 * 15);

  text->SetAlignment(TextAnchor::UpperRight);
  const TextLayout right = text->Layout();
  EXPECT_FLOAT_EQ(right.glyphs.front().rect.x, 100 - 70);  // "one two" is 70 wide

  // Without wrapping just the line feed breaks the text, and the preferred width is that of the
  // longer line: 13 characters x 10.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->GeneratedLines().size(), 2u);
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 130.0f);
}

TEST_F(WidgetTest, VerticalTruncationDropsLinesThatDoNotFit) {
  Text* text =
      MakeRect("Label", canvasObject, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0})->GetGameObject().AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("a\nb\nc");
  // Two lines take 40 of the 50 units; a third would need 60 and is dropped.
  EXPECT_EQ(text->GeneratedLines().size(), 2u);
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(text->GeneratedLines().size(), 3u);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 60.0f);
}

// A character is half the font size wide, so 9 characters at size 40 take 180 of 200 units. For 19
// characters size 22 would need 209, which leaves 21 as the largest that fits.
TEST_F(WidgetTest, BestFitPicksTheLargestSizeThatFits) {
  RectTransform* box = MakeRect("Title", canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 40}, {0, 0});
  Text* text = box->GetGameObject().AddComponent<Text>();
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(10);
  text->SetResizeTextMaxSize(40);
  struct Case {
    const char* text;
    int size;
  } cases[] = {{"HI", 40}, {"KNOCK OUT", 40}, {"TECHNICAL KNOCK OUT", 21}};  // 19 x 10.5 = 199.5 wide
  for (const Case& c : cases) {
    text->SetText(c.text);
    EXPECT_EQ(text->FontSizeUsedForBestFit(), c.size) << c.text;
  }
  box->SetSizeDelta({200, 5});  // nothing fits: the minimum size
  EXPECT_EQ(text->FontSizeUsedForBestFit(), 10);
  box->SetSizeDelta({200, 40});
  canvas->SetScaleFactor(2.0f);
  text->SetText("HI");
  // The box still fits size 40, but the result is in pixels, so a scale factor of 2 doubles it.
  EXPECT_EQ(text->FontSizeUsedForBestFit(), 80);  // in pixels
  EXPECT_FLOAT_EQ(text->PixelsPerUnit(), 2.0f);
}

TEST_F(WidgetTest, RichTextMarkupTakesNoRoom) {
  Text* text =
      MakeRect("Label", canvasObject, {0, 0}, {0, 0}, {0, 0}, {400, 40}, {0, 0})->GetGameObject().AddComponent<Text>();
  text->SetFontSize(20);
  // The closing "<3" is no tag and must stay visible. What remains is 10 characters, 100 units at
  // this font size.
  text->SetText("x<color=#ff0000>3</color> <b>gold</b> <3");
  EXPECT_EQ(text->DisplayedText(), "x3 gold <3");
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 100.0f);
  text->SetSupportRichText(false);
  EXPECT_EQ(text->DisplayedText(), text->GetText());
}

TEST_F(WidgetTest, MeshEffectsRewriteTheGeneratedVertices) {
  GameObject* label = &MakeRect("Label", canvasObject, {0, 0}, {0, 0}, {0, 0}, {100, 30}, {0, 0})->GetGameObject();
  Text* text = label->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("ab");
  // Read before the effect is attached, as the base for the comparison.
  const float x0 = text->GetMesh().Vertices()[0].position.x;
  label->AddComponent<Shift>();
  // Asks for a rebuild, so that the mesh read next has passed through the effect.
  text->SetVerticesDirty();
  EXPECT_FLOAT_EQ(text->GetMesh().Vertices()[0].position.x, x0 + 1.0f);
}

TEST_F(WidgetTest, GroupAlphaMultipliesUntilAGroupIgnoresItsParents) {
  GameObject* outer = &MakeRect("Outer", canvasObject)->GetGameObject();
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* inner = &MakeRect("Inner", outer)->GetGameObject();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  Image* image = MakeRect("Image", inner)->GetGameObject().AddComponent<Image>();
  image->SetColor(Color(1, 1, 1, 0.8f));
  // The factors multiply: 0.5 outer x 0.5 inner x 0.8 colour = 0.2.
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.2f);
  innerGroup->SetIgnoreParentGroups(true);
  // The outer group drops out, leaving 0.5 x 0.8 = 0.4.
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.4f);
  innerGroup->SetAlpha(7.0f);
  EXPECT_FLOAT_EQ(innerGroup->Alpha(), 1.0f);
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
  GameObject* holder = &MakeRect("Options", canvasObject)->GetGameObject();
  auto* group = holder->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  // Centres at -100 and 100 with a width of 80 keep the two toggles apart, so neither covers the
  // other when pressed.
  float x = -100.0f;
  for (const char* name : {"Side", "Back"}) {
    GameObject* object = &MakeRect(name, holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {80, 40})->GetGameObject();
    x += 200.0f;
    object->AddComponent<Image>();
    Toggle* t = object->AddComponent<Toggle>();
    // State and group are set before the listener is added, so the setup leaves no entries in
    // changes.
    t->SetIsOn(false);
    t->SetGroup(group);
    t->OnValueChanged().AddListener(
        [&changes, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  EXPECT_TRUE(UiDriver::Press("Side"));
  EXPECT_TRUE(UiDriver::Press("Back"));
  EXPECT_TRUE(UiDriver::Press("Back"));  // switching the last one off is refused
  // The old toggle reports going off before the new one reports going on. The refused third press
  // adds no entry, although Press itself returned true.
  EXPECT_EQ(changes, (std::vector<std::string>{"Side+", "Side-", "Back+"}));
  EXPECT_TRUE(toggles[1]->IsOn());
  // Once the group allows it, the last toggle may go off and leave none on.
  group->SetAllowSwitchOff(true);
  toggles[1]->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderAndScrollbarClampSnapAndNotifyOnChange) {
  GameObject* sliderObject =
      &MakeRect("Angle", canvasObject, {0, 0}, {0, 0}, {0, 0}, {200, 20}, {0, 0})->GetGameObject();
  sliderObject->AddComponent<Image>();
  Slider* slider = sliderObject->AddComponent<Slider>();
  slider->SetMinValue(-10);
  slider->SetMaxValue(10);
  std::vector<float> seen;
  slider->OnValueChanged().AddListener([&seen](float v) { seen.push_back(v); });
  slider->SetValue(25);
  slider->SetValue(25);
  slider->SetValueWithoutNotify(0);
  slider->SetWholeNumbers(true);
  slider->SetValue(2.5f);  // halves go to even
  // 25 is clamped to 10 and reported once, as setting it again changes nothing. The silent 0 is
  // missing, and 2.5 has become 2.
  EXPECT_EQ(seen, (std::vector<float>{10.0f, 2.0f}));
  // (2 + 10) / 20 = 0.6, the place of 2 within -10 to 10.
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.6f);

  // x 50 of 200 is a quarter of the way: -10 + 0.25 x 20 = -5. Dragging on to 150 gives 5.
  Input::State().QueueTouch(0, TouchPhase::Began, {50, 10});
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), -5.0f);
  Input::State().QueueTouch(0, TouchPhase::Moved, {150, 10});
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
  Input::State().QueueTouch(0, TouchPhase::Ended, {150, 10});
  Frame();

  Scrollbar* bar = MakeRect("Bar", canvasObject)->GetGameObject().AddComponent<Scrollbar>();
  // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25.
  bar->SetNumberOfSteps(5);
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  bar->SetValue(-4.0f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
  bar->SetSize(3.0f);
  EXPECT_FLOAT_EQ(bar->Size(), 1.0f);
}

// Follows one edit from focus to end: a press focuses the field, queued text and keys change it,
// and Return ends the edit and reports the final text once.
TEST_F(WidgetTest, InputFieldEditsValidatesAndEndsEditing) {
  GameObject* fieldObject = &MakeRect("Name", canvasObject, {0, 0}, {0, 0}, {0, 0}, {300, 40}, {0, 0})->GetGameObject();
  fieldObject->AddComponent<Image>();
  InputField* field = fieldObject->AddComponent<InputField>();
  Text* shown = MakeRect("Text", fieldObject)->GetGameObject().AddComponent<Text>();
  Text* placeholder = MakeRect("Placeholder", fieldObject)->GetGameObject().AddComponent<Text>();
  placeholder->SetText("Enter name...");
  field->SetTextComponent(shown);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(5);
  std::vector<std::string> ended;
  field->OnEndEdit().AddListener([&ended](const std::string& t) { ended.push_back(t); });

  EXPECT_TRUE(placeholder->Enabled());
  EXPECT_TRUE(UiDriver::Press("Canvas/Name"));
  EXPECT_TRUE(field->IsFocused());
  // The limit of 5 cuts the typed text after "Ringo"; the rest is dropped.
  Input::State().QueueText("Ringo Starr");
  Frames(2);
  EXPECT_EQ(field->GetText(), "Ringo");
  EXPECT_EQ(shown->GetText(), "Ringo");
  // The placeholder is hidden as soon as there is text, so reading the whole field later gives
  // just "Ring".
  EXPECT_FALSE(placeholder->Enabled());
  Input::State().QueueKey(KeyCode::Backspace, true);
  Input::State().QueueKey(KeyCode::Backspace, false);
  Frames(2);
  EXPECT_EQ(field->GetText(), "Ring");
  Input::State().QueueKey(KeyCode::Return, true);
  Frames(2);
  EXPECT_EQ(ended, (std::vector<std::string>{"Ring"}));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(UiDriver::ReadText("Canvas/Name"), "Ring");

  field->SetContentType(InputContentType::IntegerNumber);
  // The letter is filtered out for whole numbers, while the leading minus is kept.
  field->SetText("-12a3");
  EXPECT_EQ(field->GetText(), "-123");
}

TEST_F(WidgetTest, InstantiatedRowsAreIndependentAndTheirHandlersPointIntoTheCopy) {
  GameObject* list = &MakeRect("List", canvasObject, {0, 1}, {0, 1}, {0, 0}, {300, 400}, {0, 1})->GetGameObject();
  GameObject* row = &MakeRect("Row", list, {0, 1}, {0, 1}, {0, 0}, {300, 50}, {0, 1})->GetGameObject();
  row->AddComponent<Image>();
  Text* label = MakeRect("Label", row)->GetGameObject().AddComponent<Text>();
  label->SetText("claim");
  label->SetRaycastTarget(false);
  Button* button = row->AddComponent<Button>();
  // The label is captured as a Ref, not a raw pointer, which a copied listener would still aim at
  // the original. Get may return null, so it is checked before use.
  button->OnClick().AddListener([target = Ref<Text>(label)] {
    if (Text* t = target.Get()) t->SetText("claimed");
  });

  GameObject* copy = Object::Instantiate(row, &list->GetTransform());
  // Moves the copy clear of the original: rows are 50 high, so the copy starts 10 units below the
  // first one.
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, -60});
  EXPECT_EQ(copy->Name(), "Row(Clone)");
  EXPECT_EQ(UiDriver::ReadText("List/Row(Clone)"), "claim");
  EXPECT_TRUE(UiDriver::Press("List/Row(Clone)"));
  EXPECT_EQ(UiDriver::ReadText("List/Row(Clone)"), "claimed");
  // Pressing the copy changed its own label and left the original's alone.
  EXPECT_EQ(label->GetText(), "claim");
  EXPECT_NEAR(copy->GetComponent<RectTransform>()->ScreenRect().YMax(), 720 - 60, 0.01f);
}

TEST(UiEventTest, ListenersRunInOrderAndChangesDuringACallWaitForTheNext) {
  UiEvent<int> event;
  std::vector<std::string> calls;
  int second = 0;
  event.AddListener([&calls](int v) { calls.push_back("a" + std::to_string(v)); });
  // The returned id is kept so that the third listener can remove this one while the event is
  // running.
  second = event.AddListener([&calls](int v) { calls.push_back("b" + std::to_string(v)); });
  event.AddListener([&](int v) {
    calls.push_back("c" + std::to_string(v));
    event.RemoveListener(second);
    event.AddListener([&calls](int w) { calls.push_back("d" + std::to_string(w)); });
  });
  event.Invoke(1);
  // The listener added during the call is not run in that same call.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
  calls.clear();
  event.RemoveAllListeners();
  event.Invoke(2);
  EXPECT_TRUE(calls.empty());
}

TEST(TextGeneratorTest, BrokenUtf8AndOddLayoutsStayInBounds) {
  // Counts for broken input: two stray bytes give two code points, while a sequence cut short
  // gives one, so "a" followed by a lone lead byte makes 2.
  struct Case {
    std::string text;
    std::size_t codePoints;
  } cases[] = {{"abc", 3}, {"\xc3\xa9t\xc3\xa9", 3}, {"\xff\xfe", 2}, {"\xe2\x82", 1}, {"a\xc3", 2}, {"", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextGenerator::DecodeUtf8(c.text).size(), c.codePoints);
  }
  TextSettings settings;
  settings.fontSize = 30;
  for (const char* text :
       {"\n\n\n", "   ", "x\n", "<b>", "<b></b>\n<i>", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
    // At widths 0 and 5 not even one character fits, yet the layout must still finish.
    for (float width : {0.0f, 5.0f, 100.0f}) {
      const TextLayout layout = TextGenerator::Generate(text, settings, Rect(0, 0, width, 1000));
      for (const UILineInfo& line : layout.lines) {
        // The index may equal the character count, as for an empty line after a final line feed,
        // but may not pass it.
        EXPECT_LE(line.startCharIdx, static_cast<int>(TextGenerator::DecodeUtf8(text).size()));
      }
    }
  }
}
