#pragma once
// The catalog editors' own interface texts (Setup/AuthoringCatalogTexts), in the chosen language.
#include <string>

#include "platform/core/SceneObject.h"

std::string CatalogText(const std::string& key);

// Keeps its label in the chosen language.
class CatalogTextLabel : public platform::Component {
 public:
  std::string key;
  void Refresh();

 protected:
  void Initialise() override;
};
