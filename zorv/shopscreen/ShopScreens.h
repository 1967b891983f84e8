#pragma once
// The shop room and its overlay as templates, registered before the stand-ins fill the rest.
void RegisterShopScreens();
