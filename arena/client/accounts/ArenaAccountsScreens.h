#pragma once
// Registers the templates of the accounts screens and lists them with ArenaScreens.
void RegisterArenaAccountsScreens();
