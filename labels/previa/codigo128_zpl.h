#pragma once
// Code 128 as a ZPL printer encodes a ^BC field: the mode (N, U, A or D) and, in mode N, the
// invocation codes in the data decide the subsets, so the preview's bar code has the printer's
// symbols and width rather than the shortest encoding a general library would choose.
#include <QByteArray>
#include <QString>
#include <vector>

namespace pesagem {

struct Codigo128Zpl {
    std::vector<int> simbolos;  // start, data, check and stop symbol values (0..106)
    QString legenda;            // the interpretation line
    QString ignorado;           // field data the printer cannot encode and leaves out, if any

    // Bars (true) and spaces, one entry per module, from the start to the stop symbol.
    std::vector<bool> modulos() const;
};

// modo is ^BC's m parameter: 'N' (subset B unless the data starts with >9 or >;, subsets
// switched by invocation codes), 'U' (UCC case: 19 digits and a mod 10 digit), 'A' (automatic
// subsets) or 'D' (UCC/EAN: FNC1 first, parentheses and spaces left out of the symbol).
Codigo128Zpl codificarCodigo128Zpl(const QByteArray& dados, QChar modo);

}  // namespace pesagem
