#pragma once
// Registers the fight screen "Boxing" and its display "BoxingUI" in the screens folder.
void RegisterFightScreens();
