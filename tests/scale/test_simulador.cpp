// The simulator feeds the real links; the parser must read the weights it presented.
#include <gtest/gtest.h>

#include "apoio_estacao.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

struct Cenario {
    const char* nome;
    bool serial;
    QStringList argumentos;
    Linha estacao, item;
};

class SimuladorBalanca : public TesteEstacao {};

const QStringList kCiclo = {"--weights", "250.5,248.0", "--fps", "50", "--empty", "0.3",
                            "--settle", "0.3", "--hold", "0.6"};

}  // namespace

TEST_P(SimuladorBalanca, pesosLidosSaoOsApresentados) {
    const Cenario cenarios[] = {
        {"generic tcp", false, {}, {}, {}},
        {"generic pty", true, {}, {}, {}},
        {"repetition tcp",
         false,
         {"--format", "repetition"},
         {{"utiliza_estabilizacao_balanca", 0}, {"quantidade_verificacao_peso", 3}},
         {}},
        {"sequence pty",
         true,
         {"--format", "sequence"},
         {},
         {{"forma_envio_peso", 1}, {"posicao_inicio_seq_pesagem", 1}, {"tamanho_buffer", 17}}},
        {"trutest pty",
         true,
         {"--format", "trutest"},
         {{"inicio_string", 91}, {"sleep", 20}},
         {{"protocolo_captura_peso", 2}, {"tamanho_buffer", 8}}},
    };
    for (const Cenario& c : cenarios) {
        SCOPED_TRACE(c.nome);
        const int porta = c.serial ? 0 : portaTcpLivre();
        QStringList args = c.argumentos + kCiclo;
        // The station connects twice, the second time about a second after the first.
        args += c.serial ? QStringList{"--pty"}
                         : QStringList{"--tcp", QString::number(porta), "--wait-client",
                                       "--empty", "1.5"};
        Simulador simulador(args);
        const QString endereco = simulador.esperarLinha(c.serial ? "pty" : "tcp");
        ASSERT_FALSE(endereco.isEmpty());
        const QString estacao = QString(c.nome).toUpper().replace(' ', '_');
        Linha item = c.item;
        Linha estacaoLinha = c.estacao;
        if (c.serial) {
            estacaoLinha << qMakePair(QString("porta"), QVariant(endereco));
            item << qMakePair(QString("comunicacao"), QVariant("S"));
        } else {
            item << qMakePair(QString("ip_porta"), QVariant(porta));
        }
        criarEstacao(estacao, estacaoLinha, item);
        receptor = ReceptorTeste();
        conectar(estacao);
        conexaoBalanca->abrirConexaoBalanca();
        receptor.pausa_leitura = false;
        esperarAte([&] { return simulador.linhas().contains("done"); }, 30000);
        EXPECT_TRUE(ui.caixas.isEmpty());
        EXPECT_EQ(simulador.carcacas(), QList<double>({250.5, 248.0}));
        EXPECT_EQ(receptor.pesosEstaveis(), QList<double>({250.5, 248.0}));
        conexaoBalanca.reset();
    }
}

PESAGEM_AMBOS_BANCOS(SimuladorBalanca);
