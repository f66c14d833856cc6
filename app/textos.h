#pragma once
// The program's own texts are written in Portuguese and read through the installed catalogue,
// in the language of --language or of the environment.
#include <QCoreApplication>

namespace pesagem::programa {

struct Textos {
    Q_DECLARE_TR_FUNCTIONS(pesagem::programa::Textos)
};

}  // namespace pesagem::programa
