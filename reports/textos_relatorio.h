#pragma once
// The reports' texts are written in Portuguese and read through the station's catalogue, in the
// language installed on the application.
#include <QCoreApplication>

namespace pesagem::relatorios {

struct TextosRelatorio {
    Q_DECLARE_TR_FUNCTIONS(pesagem::relatorios::TextosRelatorio)
};

}  // namespace pesagem::relatorios
