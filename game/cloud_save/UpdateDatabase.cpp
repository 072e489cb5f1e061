/*
 * Forwards a push request to UploadDB, doing nothing when udb is unset.
 */
#include "game/cloud_save/UpdateDatabase.h"

#include "game/cloud_save/UploadDB.h"

namespace game {

void UpdateDatabase::UpdateToDatabase() {
  if (UploadDB* runner = udb.Get()) runner->UpdateDB();
}

}  // namespace game
