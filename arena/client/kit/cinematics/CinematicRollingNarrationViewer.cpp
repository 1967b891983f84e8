/*
 * Scrolls a narrated paragraph up through its viewport instead of typing it out. ShowText sets the
 * whole text but keeps it hidden; the first Tick drops the content below and reveals it, and later
 * ticks lift it to the middle and report the line to the viewer. Showing and hiding the panel also
 * switches the hub backgrounds.
 */
#include "arena/client/kit/cinematics/CinematicRollingNarrationViewer.h"

#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "arena/client/kit/ports/HubPort.h"

namespace {
// A world unit of the arena's cameras on a 1080-pixel-high canvas.
constexpr float kCanvasPixelsPerWorldUnit = 108;
}  // namespace

void CinematicRollingNarrationViewer::Init(CinematicViewer* viewer) {
  CinematicTextDisplay::Init(viewer);
  Content = Text ? Text->Object()->Parent() : nullptr;
  SpeedPerChar = 4;
  key_sound_counter = 0;  // the panel plays no key clicks
  ParentRect = Content && Content->Parent() ? platform::RectTransform::Get(Content->Parent()) : nullptr;
}

void CinematicRollingNarrationViewer::ShowText(const std::string& line) {
  ShowBaseText(line);
  CurrentTextValue = TargetValue();
  if (Text) {
    Text->SetText(TargetValue());
    // Hidden until Tick has moved the content, or the text would show for a moment at its old
    // place.
    Text->Object()->SetActive(false);
  }
  IsPositioned = false;
}

void CinematicRollingNarrationViewer::Tick() {
  if (!Content || !ParentRect) return;
  const auto corners = ParentRect->GetWorldCorners();
  const float top = corners[1].y, height = corners[1].y - corners[0].y;
  if (!IsPositioned) {
    platform::Vector3 at = Content->Position();
    at.y -= height;
    Content->SetPosition(at);
    IsPositioned = true;
    if (Text) Text->Object()->SetActive(true);
    return;
  }
  if (!IsAnimating) return;
  const float target = top - height / 2;
  const float localHeight = ParentRect->Size().y;
  // Converts the speed to world units at the viewport's scale: SpeedPerChar 4 times 108 is 432
  // local units a second, so a viewport 1080 high is crossed in 2.5 seconds.
  const float unit = kCanvasPixelsPerWorldUnit * (localHeight > 0 ? height / localHeight : 1);
  platform::Vector3 at = Content->Position();
  at.y += platform::Time::DeltaTime() * SpeedPerChar * unit;
  Content->SetPosition(at);
  if (at.y < target) return;
  platform::Log::Debug("target REACHED: " + std::to_string(target));
  IsAnimating = false;
  if (CinematicViewer* viewer = Viewer.Get()) viewer->OnLineCompleted();
}

void CinematicRollingNarrationViewer::OnShown() { HubPort::Get().SetBackgroundsVisible(false); }

void CinematicRollingNarrationViewer::OnHidden() { HubPort::Get().SetBackgroundsVisible(true); }
