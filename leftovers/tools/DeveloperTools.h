#pragma once
// The developer list: in a developer run (--debug) F12 opens a list of the developer tools (the
// battle test harness, the canvas tuner, the ad test, the word tiles, the free camera, the thread
// test, the test timer and the library test data). Outside a developer run none of it opens.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Label;
}
namespace leftovers::library {
class DataGenerationComponent;
}

namespace leftovers {

inline constexpr const char* DeveloperListTemplate = "Prefabs/Developer/ToolList";

// Registers every developer tool's template and lists the screens for the screen tour.
void RegisterDeveloperToolScreens();
// In a developer run, a lasting object whose F12 opens and closes the list; nothing otherwise.
void AddDeveloperToolKey();

class DeveloperToolList : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> OpenTool;
  platform::Ref<platform::Label> Status, TimeTested;

  // Shows a tool's template over the list, with a way back; none outside a developer run. A tool
  // that must see the game behind it (`seeThrough`) hides the list until it closes.
  platform::SceneObject* Open(const std::string& templatePath, bool seeThrough = false);
  void CloseTool();
  void GenerateLibraryData();
  void StartFreeCamera();
  void StartThreadTest();

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  platform::Ref<library::DataGenerationComponent> _library;
  std::vector<platform::Ref<platform::SceneObject>> _hiddenForTool;
};

class DeveloperToolKey : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> List;
  void Toggle();

 protected:
  void Tick() override;
};

}  // namespace leftovers
