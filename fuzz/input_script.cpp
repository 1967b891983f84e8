// The --script reader: any text parses into a script or a reason, and a parsed one plays out.
#include "fuzz/FuzzSupport.h"
#include "platform/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::InputScript script;
  std::string error;
  if (!platform::InputScript::Parse(std::string(fuzz::Text(data, size)), script, error)) return 0;
  for (float t = 0; t < 5 && !script.Finished(); t += 0.25f) script.Apply(t);
  script.Apply(1e30f);
  return 0;
}
