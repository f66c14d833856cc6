#pragma once
#include <QStringList>

namespace pesagem::programa {
// pesagem-abate balanca monitor|detectar: the workstation's scale as the station reads it, live
// (monitor, with --capture to keep the bytes), and the frame layout found from captured bytes
// (detectar, with --apply to write it into the workstation's parameters).
int balanca(const QStringList& argumentos);
}  // namespace pesagem::programa
