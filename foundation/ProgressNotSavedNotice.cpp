/*
 * Reports the first failed save to the log and the player.
 */
#include "foundation/ProgressNotSavedNotice.h"

#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

void ProgressNotSavedNotice::SaveFailed(const Show& show) {
  if (_shown) return;
  // Set before `show` runs, so a failure reported from inside it returns at once. An empty `show`
  // uses up the notice too.
  _shown = true;
  platform::Log::Warning("Progress is not being saved; the player is told so");
  if (show)
    show(GameStringPool::GetString(StringValueType::ZORV_PROGRESS_NOT_SAVED), GameStringPool::GetString(StringValueType::OK));
}
