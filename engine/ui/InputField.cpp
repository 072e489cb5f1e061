/*
 * Holds an edited string and passes changes through one filter before they are shown or reported.
 * Typed input goes from Update to Type, which edits a copy, and then to Set, which validates,
 * stores, displays and notifies in that order. Focus gates typing, and losing it through
 * DeactivateInputField reports the final text. Limits and deletions work on decoded characters,
 * although the text is stored as UTF-8.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

namespace {

// Encodes one code point in one to four bytes, with the lead byte giving the length: U+00E9
// becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  }
}

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
// Everything beyond ASCII counts as a letter, which lets accented names through; Alphanumeric
// excludes it again with its own test.
bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c > 0x7f;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte, so a whole character is removed
// and no partial sequence remains.
void DropLast(std::string& s) {
  if (s.empty()) return;
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) --i;
  s.erase(i);
}

}  // namespace

// Judges a character by the text before it, which is why a minus is accepted only at the start and
// a decimal point only once. Control characters are settled before the content type is looked at.
bool InputField::Accepts(const std::string& current, char32_t c) const {
  if (c == U'\r' || (c == U'\n' && lineType_ == InputLineType::SingleLine) || c < 0x20) {
    return c == U'\n' && lineType_ == InputLineType::MultiLineNewline;
  }
  switch (contentType_) {
    case InputContentType::IntegerNumber:
      return IsDigit(c) || (c == U'-' && current.empty());
    case InputContentType::DecimalNumber:
      return IsDigit(c) || (c == U'-' && current.empty()) || (c == U'.' && current.find('.') == std::string::npos);
    case InputContentType::Pin:
      return IsDigit(c);
    case InputContentType::Alphanumeric:
      return IsDigit(c) || (IsLetter(c) && c <= 0x7f);
    case InputContentType::Name:
      return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
    default:
      return true;
  }
}

// Rebuilds the text one character at a time, so rejected ones do not use up the limit: "12a3" as
// an integer with limit 3 gives "123".
std::string InputField::Validate(const std::string& text) const {
  std::string out;
  int count = 0;
  for (char32_t c : TextGenerator::DecodeUtf8(text)) {
    if (characterLimit_ > 0 && count >= characterLimit_) {
      break;
    }
    if (Accepts(out, c)) {
      AppendUtf8(out, c);
      ++count;
    }
  }
  return out;
}

void InputField::Set(const std::string& text, bool notify) {
  std::string valid = Validate(text);
  // The comparison follows validation, so input that is filtered away entirely notifies no one.
  if (valid == text_) {
    return;
  }
  text_ = std::move(valid);
  Show();
  if (notify) {
    onValueChanged_.Invoke(text_);
  }
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  // Setting the current text again applies the new limit, and handlers run if that shortens it.
  Set(text_, true);
}

void InputField::SetContentType(InputContentType type) {
  contentType_ = type;
  Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::Show() {
  if (Text* t = textComponent_.Get()) {
    if (contentType_ == InputContentType::Password || contentType_ == InputContentType::Pin) {
      // One asterisk per character rather than per byte, so the mask has the length the user
      // typed.
      t->SetText(std::string(TextGenerator::DecodeUtf8(text_).size(), '*'));
    } else {
      t->SetText(text_);
    }
  }
  if (Graphic* p = placeholder_.Get()) {
    p->SetEnabled(text_.empty());
  }
}

void InputField::ActivateInputField() {
  if (IsInteractable()) {
    focused_ = true;
  }
}

void InputField::DeactivateInputField() {
  if (!focused_) {
    return;
  }
  // Cleared before the handlers run, so a handler that deactivates the field again does not report
  // the end twice.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::Type(const std::string& typed) {
  if (!focused_) {
    return;
  }
  // Edits collect in a copy and are committed once, so a batch of keys raises at most one change
  // event.
  std::string next = text_;
  for (char32_t c : TextGenerator::DecodeUtf8(typed)) {
    if (c == U'\b') {
      DropLast(next);
      continue;
    }
    if ((c == U'\n' || c == U'\r') && lineType_ == InputLineType::SingleLine) {
      // The text is committed before the edit ends, so the end-edit handlers receive it; the rest
      // of the batch is dropped.
      Set(next, true);
      DeactivateInputField();
      return;
    }
    if (characterLimit_ > 0 && static_cast<int>(TextGenerator::DecodeUtf8(next).size()) >= characterLimit_) {
      // Skips rather than stops, so a later backspace in the batch still works: at limit 3, "abc"
      // followed by d, backspace and e becomes "abe".
      continue;
    }
    if (Accepts(next, c)) {
      AppendUtf8(next, c);
    }
  }
  Set(next, true);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
  ActivateInputField();
}
void InputField::OnSelect() {
  ActivateInputField();
}
void InputField::OnDeselect() {
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) {
    return;
  }
  // A field that becomes non-interactable while focused ends its edit here.
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const std::string& typed = Input::InputString();
  if (!typed.empty()) {
    Type(typed);
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace engine
