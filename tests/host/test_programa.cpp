// The host program as a plant runs it: a separate process that loads the station library.
#include <gtest/gtest.h>

#include "programa_teste.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {
QStringList bibliotecasNecessarias(const QString& arquivo) {
    QProcess readelf;
    readelf.start("readelf", {"-d", arquivo});
    readelf.waitForFinished(60000);
    QStringList nomes;
    for (const QString& linha : QString::fromUtf8(readelf.readAllStandardOutput()).split('\n'))
        if (linha.contains("(NEEDED)")) nomes << linha.section('[', 1).section(']', 0, 0);
    return nomes;
}

class ProgramaNaPlanta : public PlantaDemo {};
PESAGEM_AMBOS_BANCOS(ProgramaNaPlanta);
}  // namespace

// A scale given by name makes the station look the name up through QtNetwork, which the host
// does not link (as a plant's host would not): the library it loaded brought it in.
TEST_P(ProgramaNaPlanta, balancaPorNomeTerminaSemQuebrarDepoisDeDescarregarABiblioteca) {
    const QStringList bibliotecas = bibliotecasNecessarias(caminhoPrograma());
    ASSERT_TRUE(bibliotecas.contains("libQt6Widgets.so.6")) << bibliotecas.join(' ').toStdString();
    ASSERT_FALSE(bibliotecas.contains("libQt6Network.so.6"));
    criarDia("localhost", 1);
    const Execucao e = rodar({"--stop-after", "1", "--time-limit", "2"});
    EXPECT_TRUE(e.terminou) << relato(e);
    EXPECT_FALSE(e.quebrou) << relato(e);
    EXPECT_EQ(e.codigo, 4) << relato(e);
    EXPECT_TRUE(e.erros.contains("tempo limite de 2 s atingido")) << relato(e);
}

// The screen shown non-modally closes by itself after the side asked for, as when the operator
// closes it: the host's loop ends, LibExit runs (the count printed after it) and the run ends 0.
TEST_P(ProgramaNaPlanta, naoModalTerminaQuandoATelaFecha) {
    QProcess simulador;
    const int porta = iniciarSimulador(simulador, "252.4,246.8");
    ASSERT_NE(porta, 0) << simulador.readAllStandardError().toStdString();
    criarDia("127.0.0.1", porta);
    const Execucao e = rodar({"--non-modal", "--stop-after", "1", "--time-limit", "60"}, 90000);
    simulador.kill();
    simulador.waitForFinished(3000);
    EXPECT_TRUE(e.terminou) << relato(e);
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("gravado: lote ")) << relato(e);
    EXPECT_TRUE(e.saida.contains("lados gravados: 1")) << relato(e);
}
