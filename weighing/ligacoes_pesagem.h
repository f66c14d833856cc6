#pragma once
// A recording that the loss of the database connection caught: what the screen needs to find out,
// once the connection is back, whether it was stored, and to finish it when it was.
#include <QString>
#include <optional>

namespace pesagem {

struct GravacaoInterrompida {
    double idRegistroAbate = 0;
    QString banda, lote, cracha;
    qint64 sequencia = 0;
    double idCarcaca = 0;  // 0 when the loss came before the row had its key
    double peso = 0;
    bool gravou = false;     // the commit was confirmed before the loss
    bool etiquetou = false;  // its label step was over
    bool ocupado = false;    // another process held the database locked: nothing was stored
    bool semEspaco = false;  // the database's disk was full: nothing was stored
};

}  // namespace pesagem
