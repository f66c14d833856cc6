#pragma once
// The producer's statement of a lot and the supervisor's report of a day, as PDF pages in the
// language installed on the application (a QGuiApplication must exist: pages need its fonts).
#include <QString>

#include "dados_relatorio.h"

namespace pesagem::relatorios {

// Throw pesagem::Erro when the file cannot be written; nothing is left behind then.
void gravarExtratoPdf(const ExtratoLote& extrato, const QString& arquivo);
void gravarDiaPdf(const RelatorioDia& dia, const QString& arquivo);

// The statement's file name in a folder: lot number and kill date, safe as a file name.
QString arquivoExtrato(const QString& pasta, const ExtratoLote& extrato);

}  // namespace pesagem::relatorios
