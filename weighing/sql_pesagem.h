#pragma once
// The SQL of the weighing screen's named queries, one text per query, written once for every
// backend: tables without schema, COALESCE, the portable routines, no integer division.
#include <QString>

namespace pesagem::sql {

// Screen, next side, lots, recording, reversal.
extern const char* const Q_Parametro;
extern const char* const Q_Parametro_Balanca;
extern const QString Q_ProxRegistroAbate;  // composed of its side branches
extern const char* const Q_LoteAbate;
extern const char* const Q_Cabecalho;
extern const char* const Q_GravaPesagem;
extern const QString Q_GridPrincipal;  // composed of its side branches
extern const char* const Q_TotalCarcaca;
extern const char* const Q_ClassifPeso;
extern const char* const Q_UltimoPeso;
extern const char* const qryTaraGrupoEspecie;

// Lot and day summaries.
extern const char* const Q_TotalLote;
extern const char* const Q_TotalDia;
extern const char* const Q_Tipificacao;
extern const char* const Q_Classificacao;
extern const char* const Q_Media;
extern const char* const Q_MediaSexo;
extern const char* const Q_Nomenclatura;

}  // namespace pesagem::sql
