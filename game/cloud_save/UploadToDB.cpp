/*
 * Forwards a button press to the cloud-save runner in `udb`; with no runner set, the press does
 * nothing.
 */
#include "game/cloud_save/UploadToDB.h"

#include "engine/core/MethodTable.h"
#include "game/cloud_save/UploadDB.h"

namespace game {

void UploadToDB::RegisterMethods(engine::MethodTable& table) {
  table.Add("UpdateToDatabase", &UploadToDB::UpdateToDatabase);
}

void UploadToDB::UpdateToDatabase() {
  if (UploadDB* runner = udb.Get()) runner->UpdateDB();
}

}  // namespace game
