#pragma once
// The simulator's command line.
#include <QList>
#include <QString>
#include <optional>

#include "quadros.h"

namespace simulador {

struct Opcoes {
    int portaTcp = -1;  // -1: no TCP; 0: any free port (printed)
    QString host;       // the address it listens on
    bool pty = false;
    Layout layout;
    QList<double> pesos;                // a list or a file
    double minimo = 180, maximo = 320;  // or a seeded random range
    quint32 semente = 1;
    double fps = 10;
    double vazio = 1, acomodacao = 1, manter = 2;  // seconds: empty, settling, held
    int ciclos = -1;                               // -1: the list once, forever for a random range
    QString replay;
    double atraso = 0;            // seconds before presenting starts
    bool esperarCliente = false;  // start presenting when the first TCP client connects
};

// Reads the arguments; on an error returns nothing and fills erro.
std::optional<Opcoes> lerOpcoes(const QStringList& argumentos, QString& erro);

}  // namespace simulador
