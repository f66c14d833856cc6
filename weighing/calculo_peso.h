#pragma once
// Weight arithmetic of the weighing routine, computed locally so that no frame costs a database
// round trip: interval rounding in exact decimals with the database's ROUND (halves away from
// zero) and MOD (floored) semantics, and the purchase's weight-deduction factor.
#include <QString>

namespace pesagem {

// Rounds p to the scale's weighing interval i with d decimals; other intervals leave p as it is.
double arredondarPeso(int decimais, int intervalo, double peso);

// ROUND(p, casas) of the database: exact decimal, halves away from zero.
double arredondarDecimal(double peso, int casas);

// The deduction factors in force (tipo_fator "K", "P", "A" or anything else for none).
struct FatoresPesagem {
    QString tipo_fator = QStringLiteral("K");
    int fator = 0;
    double k = 0, fator_macho = 0, fator_femea = 0;
};

// Deducts the factor from w for a side of the given sex; when a deduction applies, fatorGravar
// takes the factor used, otherwise it keeps its value.
double deduzirFator(const FatoresPesagem& f, double w, const QString& sexo, double& fatorGravar);

}  // namespace pesagem
