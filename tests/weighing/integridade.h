#pragma once
// What a day's recordings keep whatever happens to the station (killed, connection lost): no side
// with a weight but no stamp or number, no stamp without a weight, no side recorded twice, carcass
// numbers unique within a lot, and a scale-log row for every recorded side.
#include <QStringList>

namespace pesagem::db {
class TDatabase;
}

namespace pesagem::teste {

// One text per broken rule, with the rows that break it; empty when every rule holds.
QStringList violacoesIntegridade(db::TDatabase& db);
// Sides stamped as weighed on the kill sequence.
int ladosGravados(db::TDatabase& db);

}  // namespace pesagem::teste
