#pragma once
// The options of the program's two commands and their help texts, written from the same list
// the commands parse, so that the help never misses an option. Needs no application object and
// no display.
#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace pesagem::programa {

QList<QCommandLineOption> opcoesInitDb();
QList<QCommandLineOption> opcoesRun();
QString ajudaInitDb();
QString ajudaRun();
QList<QCommandLineOption> opcoesRastreabilidade();
QString ajudaRastreabilidade();
QString ajudaConfig();
QList<QCommandLineOption> opcoesEstado();
QString ajudaEstado();
QList<QCommandLineOption> opcoesBalanca();
QString ajudaBalanca();
QList<QCommandLineOption> opcoesEtiqueta();
QString ajudaEtiqueta();
QString ajudaGeral();  // both commands, every option, and where the settings come from
QString usoCurto();    // the two usage lines
bool pedeAjuda(const QStringList& argumentos);  // -h or --help among the arguments

}  // namespace pesagem::programa
