#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password, Pin };
enum class InputLineType { SingleLine, MultiLineNewline };

// An editable text. A click focuses it; while focused, typed characters (the input string of
// each frame) edit it, backspace deletes, and Enter on a single line ends the edit. Ending the
// edit (Enter, losing the selection, or from code) runs the end-edit handlers with the text.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
 public:
  const std::string& GetText() const { return text_; }
  // Validated and cut to the character limit; value-changed handlers run on a change.
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  int CharacterLimit() const { return characterLimit_; }
  // 0: no limit.
  void SetCharacterLimit(int limit);
  InputContentType ContentType() const { return contentType_; }
  void SetContentType(InputContentType type);
  InputLineType LineType() const { return lineType_; }
  void SetLineType(InputLineType type) { lineType_ = type; }
  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Types text as if from the keyboard (needs focus).
  void Type(const std::string& typed);

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Set(const std::string& text, bool notify);
  std::string Validate(const std::string& text) const;
  bool Accepts(const std::string& current, char32_t c) const;
  void Show();

  std::string text_;
  int characterLimit_ = 0;
  InputContentType contentType_ = InputContentType::Standard;
  InputLineType lineType_ = InputLineType::SingleLine;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
  bool focused_ = false;
};

}  // namespace engine
