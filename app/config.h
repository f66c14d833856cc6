#pragma once
#include <QStringList>

namespace pesagem::programa {
// pesagem-abate config check: the installation settings in force, where each came from, secrets
// masked, and what is wrong with them; exit 1 when something is.
int config(const QStringList& argumentos);
}  // namespace pesagem::programa
