#pragma once
// pesagem-abate relatorio lote|dia: the producer's lot statement and the day report, as PDF and
// CSV files, from the plant database, without a display.
namespace pesagem::programa {

int relatorio(int argc, char** argv);

}  // namespace pesagem::programa
