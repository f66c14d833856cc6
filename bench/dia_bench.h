#pragma once
// A demo slaughter day with most sides already weighed, on SQLite (a temporary file) or on a
// scratch database of the PostgreSQL server of PESAGEM_TEST_PG_URL, for the benchmarks. Each
// day is made once per process and kept; the PostgreSQL ones are dropped by apagarBancosPg.
#include <QDate>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "data_module.h"
#include "demo.h"

namespace pesagem::bench {

QDate diaBench();  // today: the date the screen works on
bool temPostgres();

struct Dia {
    QTemporaryDir pasta;
    QString url, bancoPg;
    // The connection of the alias "Data_Base", with the session set-up of the station.
    std::unique_ptr<TDataModule_Library> modulo;
    db::TDatabase& conexao() { return modulo->Database1; }
};

Dia& dia(bool postgres, int animais);
// Weighs the sides of the day data but those of its last `aguardando` animals (and side B of one
// in twenty of the 30 before them), then clears dead rows and takes the planner's statistics.
void pesarLados(db::TDatabase& c, const QDate& data, int aguardando);
// The `dias` days before dia's date, 5,000 animals each, all weighed: the history beneath a day.
void criarHistoria(db::TDatabase& c, const db::OpcoesDemo& dia, int dias);
void apagarBancosPg();
double mediana(std::vector<double> v);
double cpuMs();  // this process's CPU time so far
// Settings the benchmarks run with; call first in main.
void prepararAmbiente();

}  // namespace pesagem::bench
