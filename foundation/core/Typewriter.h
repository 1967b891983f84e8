#pragma once
// Types a text out step by step, for dialog boxes and cutscene bubbles: each step shows
// `charsPerStep` more characters (UTF-8 aware) once `stepSeconds` have gathered. A frame takes at
// most one step and drops the rest of its time, so slow frames slow the typing rather than
// skipping text. Every `clickEvery`-th step asks for a key click; the count runs on across texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Typewriter {
 public:
  float stepSeconds = 0.0125f;
  int32_t charsPerStep = 1;
  int32_t clickEvery = 3;

  struct Step {
    bool taken = false;     // more text is shown (or the empty text has finished)
    bool click = false;     // this step plays the key click
    bool complete = false;  // the whole text is shown
  };

  // Starts over on `text`; the click count goes on.
  void Start(std::string text);
  // One frame of `dt` seconds.
  Step Tick(float dt);
  // One step now, whatever the time.
  Step Advance();
  // Counts one click step without typing (a reset of the shown text counts as one); true: click.
  bool CountClick();

  const std::string& Text() const { return _text; }
  std::string Shown() const { return _text.substr(0, _shownBytes); }
  size_t ShownChars() const { return _shownChars; }
  size_t Length() const { return _length; }
  bool Complete() const { return _done; }
  int32_t ClickSteps() const { return _clickSteps; }

  // Characters (code points) of UTF-8 text.
  static size_t CharCount(std::string_view text);

 private:
  std::string _text;
  size_t _length = 0;
  size_t _shownChars = 0;
  size_t _shownBytes = 0;
  float _timer = 0;
  int32_t _clickSteps = 0;
  bool _started = false;
  bool _done = false;
};
