/*
 * Keeps two positions in step, characters for the pace and bytes for cutting the text. Start
 * resets both, and Tick gathers time until it may call Advance, which does the typing.
 */
#include "foundation/core/Typewriter.h"

#include <algorithm>

namespace {
// Bytes of the UTF-8 character that starts with this byte.
size_t CharBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  // The top bits of the lead byte give the length: 0xD0 >> 5 is 6, so two bytes.
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

size_t Typewriter::CharCount(std::string_view text) {
  size_t n = 0;
  // The clamp keeps a cut-off last character within the text; Advance clamps alike, so both count
  // the same.
  for (size_t i = 0; i < text.size(); ++n) i += std::min(CharBytes(static_cast<unsigned char>(text[i])), text.size() - i);
  return n;
}

void Typewriter::Start(std::string text) {
  _text = std::move(text);
  _length = CharCount(_text);
  _shownChars = 0;
  _shownBytes = 0;
  _timer = 0;
  _started = true;
  _done = false;
}

bool Typewriter::CountClick() {
  // Tests the count before this step: with clickEvery 3, steps 1, 4 and 7 click.
  const int32_t before = _clickSteps++;
  return clickEvery > 0 && before % clickEvery == 0;
}

Typewriter::Step Typewriter::Advance() {
  Step step;
  if (!_started || _done) return step;
  for (int32_t i = 0; i < std::max(1, charsPerStep) && _shownChars < _length; ++i) {
    _shownBytes += std::min(CharBytes(static_cast<unsigned char>(_text[_shownBytes])), _text.size() - _shownBytes);
    ++_shownChars;
  }
  step.taken = true;
  step.complete = _done = _shownChars >= _length;  // an empty text finishes on its one step
  step.click = CountClick();
  return step;
}

Typewriter::Step Typewriter::Tick(float dt) {
  if (!_started || _done) return {};
  _timer += dt;
  if (_timer < stepSeconds) return {};
  _timer = 0;
  return Advance();
}
