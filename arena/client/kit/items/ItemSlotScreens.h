#pragma once
// Registers the item slot and marks templates and the slot grid of the screen tour.
void RegisterArenaItemSlotScreens();
