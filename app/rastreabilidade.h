#pragma once
#include <QStringList>

namespace pesagem::programa {
// pesagem-abate rastreabilidade OPERAÇÃO [opções]: one traceability operation against the
// configured plant database and service; prints what was sent and what came back.
int rastreabilidade(const QStringList& argumentos);
}  // namespace pesagem::programa
