#include "platform/serviceui/PlatformServiceScreens.h"

#include <memory>

#include "platform/application/Application.h"
#include "platform/serviceui/AdPlaceholder.h"
#include "platform/serviceui/PurchaseDialog.h"
#include "platform/services/ServiceScreens.h"

namespace platform {
namespace {

class PlatformServiceScreens : public ServiceScreens {
 public:
  bool HasFrameLoop() const override { return Application::Instance() != nullptr; }
  bool IsWindowed() const override {
    Application* app = Application::Instance();
    return app && !app->IsHeadless();
  }
  Component* ShowAdCard(bool rewarded, int frames) override { return AdPlaceholder::Show(rewarded, frames); }
  Component* ShowPurchaseDialog(const std::string& title, const std::string& price, Answer answer) override {
    return PurchaseDialog::Show(title, price, std::move(answer));
  }
  void Close(const Ref<Component>& shown) override {
    // The caller holds a plain Component, so the casts find out which kind it is. A null pointer
    // fails both casts and nothing happens.
    Component* c = shown.Get();
    if (auto* card = dynamic_cast<AdPlaceholder*>(c)) AdPlaceholder::Close(card);
    if (auto* dialog = dynamic_cast<PurchaseDialog*>(c)) PurchaseDialog::Close(dialog);
  }
};

}  // namespace

void InstallServiceScreens() { ServiceScreens::SetInstance(std::make_shared<PlatformServiceScreens>()); }

}  // namespace platform
