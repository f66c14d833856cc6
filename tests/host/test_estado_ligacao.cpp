// The health of a link and its log lines: every change shown at once, a few lines per interval
// logged at once, and past that one line for the rest, with how many changes it stands for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "estado_ligacao.h"

using namespace pesagem;
using S = EstadoLigacao::Situacao;

namespace {
void rodar(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
}  // namespace

TEST(EstadoLigacao, quedaEVoltaSaoDuasLinhasOMesmoEstadoNenhuma) {
    EstadoLigacao e("balança");
    QSignalSpy mudancas(&e, &EstadoLigacao::mudou);
    QSignalSpy linhas(&e, &EstadoLigacao::anunciar);
    e.definir(S::Conectada, "127.0.0.1:4001");
    const QDateTime desde = e.desde();
    e.definir(S::Conectada, "127.0.0.1:4001");
    EXPECT_EQ(mudancas.size(), 1);
    e.definir(S::Desconectada, "127.0.0.1:4001: Connection refused");
    e.definir(S::Conectada, "127.0.0.1:4001");
    EXPECT_EQ(mudancas.size(), 3);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[1][0].toString().startsWith("balança desconectada desde "));
    EXPECT_TRUE(linhas[1][0].toString().endsWith("(127.0.0.1:4001: Connection refused)"));
    EXPECT_GE(e.desde(), desde);
    rodar(50);
    EXPECT_EQ(linhas.size(), 3);
}

TEST(EstadoLigacao, ligacaoInstavelDaPoucasLinhasEAUltimaContaAsMudancas) {
    EstadoLigacao e("banco de dados");
    e.definirIntervaloAnuncio(300);
    QSignalSpy linhas(&e, &EstadoLigacao::anunciar);
    for (int i = 0; i < 10; ++i)
        e.definir(i % 2 ? S::Conectada : S::Desconectada, i % 2 ? "servidor" : "servidor: caiu");
    ASSERT_EQ(linhas.size(), EstadoLigacao::kLinhasPorIntervalo);
    rodar(450);  // the interval frees a line: one for the seven changes held back
    ASSERT_EQ(linhas.size(), EstadoLigacao::kLinhasPorIntervalo + 1);
    EXPECT_TRUE(linhas.last()[0].toString().startsWith("banco de dados conectada desde "));
    EXPECT_TRUE(linhas.last()[0].toString().endsWith("; 7 mudanças desde a linha anterior"));
    rodar(400);
    EXPECT_EQ(linhas.size(), EstadoLigacao::kLinhasPorIntervalo + 1);
}
