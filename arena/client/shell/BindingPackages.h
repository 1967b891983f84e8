#pragma once
// The arena's binding packages: which views get which mediators and which signals run which
// commands in each scene's context.
//   MainPackage        the manager scene (stays loaded)
//   LobbyPackage       the hub and the battle
//   AssetMakerPackage  the authoring tool
//   LogoManager        the logo screen
#include "arena/client/shell/SceneContexts.h"

class MainPackage : public ContextPackage {
 protected:
  void MapBindings(platform::CommandBinder& commandBinder, platform::InjectionBinder& injectionBinder,
                   platform::MediationBinder& mediationBinder) override;
};

class LobbyPackage : public ContextPackage {
 protected:
  void MapBindings(platform::CommandBinder& commandBinder, platform::InjectionBinder& injectionBinder,
                   platform::MediationBinder& mediationBinder) override;
};

class AssetMakerPackage : public ContextPackage {
 protected:
  void MapBindings(platform::CommandBinder& commandBinder, platform::InjectionBinder& injectionBinder,
                   platform::MediationBinder& mediationBinder) override;
  void PostBindings(platform::CommandBinder&, platform::InjectionBinder&, platform::MediationBinder&) override {}
};

class LogoManager : public ContextPackage {
 protected:
  void MapBindings(platform::CommandBinder& commandBinder, platform::InjectionBinder& injectionBinder,
                   platform::MediationBinder& mediationBinder) override;
};
