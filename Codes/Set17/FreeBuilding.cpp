/*
 * Passes setup and restart of the freely moved pieces to free.
 */
#include "Codes/Set17/FreeBuilding.h"

namespace Codes::Set17 {

void FreeBuilding::InitGame() { free.InitGame(pieces, "btn", *this, {}, quarterTurn); }

void FreeBuilding::Restart() { free.Restart(); }

}  // namespace Codes::Set17
