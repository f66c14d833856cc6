#pragma once
#include <QStringList>

namespace pesagem::programa {
// pesagem-abate etiqueta previa: a label layout filled for a side as the station fills it, drawn
// to a PNG instead of printed; register layouts also as their lines in the plant's code page.
int etiqueta(const QStringList& argumentos);
}  // namespace pesagem::programa
