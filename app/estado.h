#pragma once
#include <QStringList>

namespace pesagem::programa {
// pesagem-abate estado [--database URL] [--date D]: every workstation of the plant that weighed
// on the day or is running, from the rows their heartbeats write.
int estado(const QStringList& argumentos);
}  // namespace pesagem::programa
