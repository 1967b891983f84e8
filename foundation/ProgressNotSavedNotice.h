#pragma once
// What a game tells its player when the device copy of the progress cannot be written (a data
// folder that is read-only or full): once for each holder, so a run that saves often does not
// repeat it. Both games hold one for as long as they play.
#include <functional>
#include <string>

class ProgressNotSavedNotice {
 public:
  // How a game shows a notice: the text and the text of its one button.
  using Show = std::function<void(const std::string& text, const std::string& ok)>;
  // A save that could not be written: the first one is shown through `show`, later ones only logged.
  void SaveFailed(const Show& show);
  bool Shown() const { return _shown; }

 private:
  bool _shown = false;
};
