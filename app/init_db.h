#pragma once
#include <QStringList>

namespace pesagem::programa {
// pesagem-abate init-db --database URL [--demo] [--animals N] [--seed S] [--date YYYY-MM-DD]
int initDb(const QStringList& argumentos);
}  // namespace pesagem::programa
