// SPDX-License-Identifier: MIT
// Kinds whose operations arrive with the database and text-file work: until
// then they do nothing, as actions on missing objects do.

#include "actions/action_handlers.h"

namespace korset::handlers {

#define KORSET_PENDING(name) \
  RunFlow name(Player&, const ActionRec&) { return RunFlow::Continue; }
KORSET_PENDING(LoadListFile)
KORSET_PENDING(SaveListFile)
KORSET_PENDING(LoadComboFile)
KORSET_PENDING(SaveComboFile)
KORSET_PENDING(LoadEditFile)
KORSET_PENDING(SaveEditFile)
KORSET_PENDING(ChooseOpenFile)
KORSET_PENDING(ChooseSaveFile)
KORSET_PENDING(DbOpen)
KORSET_PENDING(DbClose)
KORSET_PENDING(DbAdd)
KORSET_PENDING(DbDelete)
KORSET_PENDING(DbUpdate)
KORSET_PENDING(DbGoTo)
KORSET_PENDING(DbPosition)
KORSET_PENDING(DbFirst)
KORSET_PENDING(DbLast)
KORSET_PENDING(DbShow)
KORSET_PENDING(DbNext)
KORSET_PENDING(DbPrevious)
KORSET_PENDING(DbCount)
KORSET_PENDING(DbDeleteAll)
KORSET_PENDING(DbFillList)
KORSET_PENDING(DbFind)
KORSET_PENDING(DbTotal)
#undef KORSET_PENDING

}  // namespace korset::handlers
