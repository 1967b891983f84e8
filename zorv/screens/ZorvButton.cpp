#include "zorv/screens/ZorvButton.h"

#include "zorv/screens/ZorvButtonNotification.h"

::ZorvButtonNotification* ZorvButton::ZorvButtonNotification() const {
  return Object()->GetComponentInChildren<::ZorvButtonNotification>(true);
}

void ZorvButton::OnFirstFrame() {
  if (::ZorvButtonNotification* badge = ZorvButtonNotification()) badge->Init(this);
}
