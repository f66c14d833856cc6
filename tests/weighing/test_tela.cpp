// The weighing screen's controller: creation, show, start and stop, the next side, capture,
// recording and reversal, on the demo plant day.
#include <gtest/gtest.h>

#include <utility>

#include "log_balanca.h"
#include "tela_teste.h"
#include "transacao.h"

using namespace pesagem;
using teste::entregar;
using teste::lido;
using teste::quadro;
using teste::TesteTela;

class Tela : public TesteTela {};
PESAGEM_AMBOS_BANCOS(Tela);

TEST_P(Tela, abreComAsListasDoDia) {
    auto& t = abrir();
    EXPECT_FALSE(t.pesando());
    EXPECT_TRUE(t.leituraPausada());
    EXPECT_FALSE(t.mensagemErro()) << t.mensagem().toStdString();
    EXPECT_EQ(
        t.consultas().Q_ProxRegistroAbate.RecordCount(),
        2 * animais -
            2 * valor("SELECT COUNT(*) FROM registro_abate WHERE classificado_dif = 1").toInt());
    EXPECT_EQ(t.consultas().Q_ProxRegistroAbate.asString("BANDA"), "A");
    EXPECT_EQ(t.consultas().Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), 1);
    EXPECT_GT(t.pesoMinimo(), 0);
    EXPECT_EQ(t.consultas().Q_Cabecalho.asString("ANDAMENTO_LOTE"), QString("1 / %1").arg(animais));
    EXPECT_TRUE(t.consultas().Q_GridPrincipal.IsEmpty());
    EXPECT_DOUBLE_EQ(t.fatores().k, 0.5);
    EXPECT_EQ(t.fatores().tipo_fator, "P");
}

// Nothing waiting and nothing weighed: no lot is followed, and the caption still says what the
// bar is, as it does for a lot with no counted side.
TEST_P(Tela, diaSemLadosNomeiaOResumoDoLote) {
    executar("UPDATE registro_abate SET classificado = 0");
    auto& t = abrir();
    ASSERT_TRUE(t.consultas().Q_ProxRegistroAbate.IsEmpty());
    ASSERT_TRUE(t.consultas().Q_GridPrincipal.IsEmpty());
    EXPECT_EQ(t.tituloResumo(), "Resumo do Lote  - ");
}

TEST_P(Tela, faltasDeParametrosAparecemEmVermelho) {
    executar("UPDATE balanca SET rotina = 'X'");
    auto& t = abrir();
    EXPECT_TRUE(t.mensagemErro());
    EXPECT_EQ(t.mensagem(),
              "É Necessário parametrizar a estação de trabalho como balança genérica");
    // With the row missing there is no scale routine either: the status line keeps naming the
    // missing row instead of the routine.
    executar("UPDATE balanca SET rotina = 'G'");
    executar("UPDATE parametro_balanca SET estacao = 'OUTRA'");
    abrir();
    EXPECT_TRUE(tela->mensagemErro());
    EXPECT_EQ(tela->mensagem(), "Parâmetros do Terminal não encontrado para esssa estação (" +
                                    nomeEstacao() + ") e Empresa (1)");
    executar("UPDATE parametro_balanca SET estacao = :e", {{"e", nomeEstacao()}});
    abrir();
    EXPECT_FALSE(tela->mensagemErro()) << tela->mensagem().toStdString();
}

TEST_P(Tela, modoDeClassificacaoFinalFechaATela) {
    executar("UPDATE parametros SET modo_classificacao_final = 1");
    tela = std::make_unique<ControladorPesagemAbate>(conexao(), ui);
    QSignalSpy fechar(tela.get(), &ControladorPesagemAbate::fecharSolicitado);
    tela->FormCreate();
    ASSERT_EQ(ui.caixas.size(), 1);
    EXPECT_EQ(
        ui.caixas[0].texto,
        "Operação não permitida! É necessário informar modo de classificação antes do abate!");
    EXPECT_TRUE(fechar.wait(1000));
}

// Closing the screen (Sair, a signal) stops reading at once: frames that still arrive while the
// close waits for the outbox record nothing, and weighing never resumes by itself.
TEST_P(Tela, fecharParaALeituraNaHora) {
    auto& t = abrir();
    iniciar();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    pesar(250.0);
    ASSERT_EQ(gravados.size(), 1);
    t.FormCloseQuery();
    for (const double kg : {240.0, 260.0}) pesar(kg);
    t.btnIniciarPesagemClick();  // a start asked for after the close opens nothing either
    t.btnIniciarPesagemClick();
    pesar(245.0);
    EXPECT_EQ(gravados.size(), 1);
}

TEST_P(Tela, pesaOsDoisLadosDeUmAnimal) {
    auto& t = abrir();
    const int especie = int(t.consultas().Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"));
    iniciar();
    EXPECT_TRUE(t.pesando());
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    pesar(250.0);
    ASSERT_EQ(gravados.size(), 1) << (ui.caixas.isEmpty() ? ""
                                                          : ui.caixas.last().texto.toStdString());
    pesar(240.0);
    ASSERT_EQ(gravados.size(), 2);
    EXPECT_TRUE(ui.caixas.isEmpty());

    db::TQuery c(conexao(), {}, "SELECT * FROM carcaca_pesagem");
    c.Open();
    ASSERT_EQ(c.RecordCount(), 1);
    const double a = esperado(250.0, especie), b = esperado(240.0, especie);
    EXPECT_NEAR(c.asFloat("peso1"), a, 1e-9);
    EXPECT_NEAR(c.asFloat("peso2"), b, 1e-9);
    EXPECT_EQ(c.asInteger("carcaca1"), 1);
    EXPECT_EQ(c.asInteger("carcaca2"), 2);
    EXPECT_DOUBLE_EQ(c.asFloat("sequencia1"), 1);
    EXPECT_DOUBLE_EQ(c.asFloat("tara"), especie == 1 ? 1.5 : 1.2);
    EXPECT_EQ(c.asString("local_pesagem_dif"), "B");
    EXPECT_EQ(c.asString("nome_terminal"), nomeEstacao());
    // The class is the one of the total of both sides.
    EXPECT_EQ(
        c.asInteger("id_classificacao_pesagem"),
        valor(
            "SELECT id_classificacao_pesagem FROM classificacao_pesagem WHERE id_especie_gado = :e"
            " AND peso_inicial <= :p AND :p <= peso_final",
            {{"e", especie}, {"p", a + b}})
            .toInt());
    db::TQuery r(conexao(), {}, "SELECT * FROM registro_abate WHERE sequencia_abate = 1");
    r.Open();
    EXPECT_EQ(r.asInteger("id_carcaca_pesagem"), c.asInteger("id_carcaca_pesagem"));
    EXPECT_FALSE(r.isNull("data_pesagem_banda_a"));
    EXPECT_FALSE(r.isNull("data_pesagem_banda_b"));
    // The scale log: the frames since the previous recording, newest first.
    db::TQuery log(conexao(), {},
                   "SELECT string_balanca, banda FROM carcaca_pesagem_log_balanca ORDER BY "
                   "id_carcaca_pesagem_log_balanca");
    log.Open();
    ASSERT_EQ(log.RecordCount(), 2);
    // Each row tells its side: 1 for side A, 2 for side B.
    EXPECT_EQ(log.asInteger("banda"), 1);
    log.moverPara(1);
    EXPECT_EQ(log.asInteger("banda"), 2);
    EXPECT_EQ(log.asString("string_balanca"), quadroParaLog(quadro(240, true)) + "\n" +
                                                  quadroParaLog(quadro(240, false)) + "\n" +
                                                  quadroParaLog(quadro(0, true)) + "\n");
    // After a recording the next frames come through the serial path only after five are dropped.
    EXPECT_EQ(t.quadrosSerialDesdeGravacao(), 0);
    EXPECT_TRUE(t.confirmouPesagem());
    EXPECT_EQ(t.consultas().Q_GridPrincipal.RecordCount(), 2);
    EXPECT_EQ(t.consultas().Q_GridPrincipal.asString("BANDA"), "B");
    EXPECT_EQ(t.consultas().Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), 2);
}

TEST_P(Tela, soGravaDepoisQueACarcacaAnteriorSaiDaBalanca) {
    auto& t = abrir();
    t.btnIniciarPesagemClick();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    t.processarPesagem(lido(t, quadro(250, true)));  // already on the scale at start
    t.processarPesagem(lido(t, quadro(250, true)));
    EXPECT_EQ(gravados.size(), 0);
    EXPECT_EQ(t.corPeso(), ControladorPesagemAbate::CorPeso::Verde);
    t.processarPesagem(lido(t, quadro(t.pesoMinimo() - 0.1, false)));
    EXPECT_EQ(t.fase(), Fase::Aguardando);
    t.processarPesagem(lido(t, quadro(251, false)));
    EXPECT_EQ(t.mensagem(), "Estabilizando Peso..");
    EXPECT_EQ(t.corPeso(), ControladorPesagemAbate::CorPeso::Vermelho);
    t.processarPesagem(lido(t, quadro(251, true)));
    EXPECT_EQ(gravados.size(), 1);
    EXPECT_EQ(t.fase(), Fase::EsperandoVazia);
}

TEST_P(Tela, pesoLiquidoIgualAoMinimoNaoConfirmaETaraMaiorQueOPeso) {
    // No factor in force and no tare: the net weight is the reading.
    executar("UPDATE parametro_pesagem SET ativo = 0");
    executar("UPDATE parametro_pesagem_assessor SET ativo = 0");
    executar("UPDATE tara_grupo_especie SET tara = 0");
    auto& t = abrir();
    iniciar();
    ASSERT_EQ(t.tara(), 0);
    ASSERT_EQ(t.fatores().tipo_fator, FatoresPesagem{}.tipo_fator);
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    // A reading whose net weight lands exactly on the minimum is not confirmed.
    t.processarPesagem(lido(t, quadro(t.pesoMinimo(), true)));
    EXPECT_EQ(gravados.size(), 0);
    EXPECT_EQ(t.corPeso(), ControladorPesagemAbate::CorPeso::Verde);
    // A tare above the reading shows the reading itself; weighing started again reads it.
    executar("UPDATE tara_grupo_especie SET tara = 5");
    t.btnIniciarPesagemClick();
    t.btnIniciarPesagemClick();
    ASSERT_EQ(t.tara(), 5);
    t.processarPesagem(lido(t, quadro(3, false)));
    EXPECT_EQ(t.pesoMostrado(), "0003.0");
    EXPECT_EQ(t.taraMostrada(), "-5.0");
}

TEST_P(Tela, falhasDaGravacaoParamAPesagemSemGravarNada) {
    struct Caso {
        const char* preparo;
        QString caixa;
        bool depoisDaLista;  // the change comes after the list was read
    };
    const Caso casos[] = {
        {"UPDATE classificacao_pesagem SET ativo = 0",
         "Atenção! Problemas ao registrar peso desta carcaça!\rOperation aborted", false},
        {"UPDATE especie_gado SET peso_minimo = 400",
         "Atenção! Problemas ao registrar peso desta carcaça!\rPeso miníno inválido para está "
         "espécie!",
         true},
    };
    for (const Caso& c : casos) {
        if (!c.depoisDaLista) executar(c.preparo);
        auto& t = abrir();
        iniciar();
        if (c.depoisDaLista) {
            // The species of the side now first demands more than the weight confirmed for it:
            // the list read again, as a recording that gives way to another side reads it.
            executar(c.preparo);
            t.carregarProximaCarcaca();
            t.gravar(t.ladoAtual(), {250});
        } else {
            t.processarPesagem(lido(t, quadro(0, true)));
            t.processarPesagem(lido(t, quadro(250, true)));
        }
        ASSERT_FALSE(ui.caixas.isEmpty()) << c.preparo;
        EXPECT_EQ(ui.caixas.last().texto, c.caixa);
        EXPECT_EQ(t.fase(), Fase::Erro);  // stopped, until the operator starts again
        EXPECT_TRUE(t.leituraPausada());
        EXPECT_GE(ui.beepsErro, 1);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
        EXPECT_EQ(
            valor("SELECT COUNT(*) FROM registro_abate WHERE data_pesagem_banda_a IS NOT NULL")
                .toInt(),
            0);
        // No frame is processed until weighing starts again.
        t.processarPesagem(lido(t, quadro(260, true)));
        EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
        executar("UPDATE classificacao_pesagem SET ativo = 1");
        executar("UPDATE especie_gado SET peso_minimo = 50");
        ui.caixas.clear();
    }
}

TEST_P(Tela, terminalDifMostraPesosMasNaoGrava) {
    executar("UPDATE parametro_balanca SET terminal_dif = 1");
    auto& t = abrir();
    iniciar();
    entregar(t, quadro(250, true));
    EXPECT_EQ(t.mensagem(), "Terminal Utilizado para pesagem DIF!");
    EXPECT_NEAR(t.pesoMostrado().toDouble(),
                esperado(250, int(t.consultas().Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"))),
                1e-9);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
    EXPECT_TRUE(t.pesando());  // weighing goes on
}

TEST_P(Tela, carimboQueFalhaNaoDeixaPesoGravado) {
    auto& t = abrir();
    iniciar();
    // The kill-sequence row vanishes between confirmation and recording.
    t.carregarProximaCarcaca();
    executar("DELETE FROM registro_abate WHERE id_registro_abate = :id",
             {{"id", t.consultas().Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE")}});
    t.gravar(t.ladoAtual(), {240});
    EXPECT_TRUE(
        ui.caixas.last().texto.startsWith("Atenção! Problemas ao registrar peso desta carcaça!"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
}

TEST_P(Tela, vinculoQueFalhaRetiraSoOLadoRecemGravado) {
    auto& t = abrir();
    iniciar();
    pesar(250);
    ASSERT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 1);
    // The kill-sequence row moved to another day after the list was read: the check after the
    // writes does not find it on the station's day.
    t.carregarProximaCarcaca();
    ASSERT_EQ(t.consultas().Q_ProxRegistroAbate.asString("BANDA"), "B");
    executar("UPDATE registro_abate SET data_abate = :d WHERE id_registro_abate = :id",
             {{"d", t.dataAbate().addDays(1)},
              {"id", t.consultas().Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE")}});
    t.gravar(t.ladoAtual(), {240});
    EXPECT_EQ(ui.caixas.last().texto,
              "Atenção! Problemas ao relacionar o peso com a sequencia do abate!");
    db::TQuery c(conexao(), {}, "SELECT peso1, peso2 FROM carcaca_pesagem");
    c.Open();
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_GT(c.asFloat("peso1"), 0);
    EXPECT_EQ(c.asFloat("peso2"), 0);
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM registro_abate WHERE data_pesagem_banda_b IS NOT NULL").toInt(),
        0);
}

TEST_P(Tela, estornoDoLadoMaisNovo) {
    auto& t = abrir();
    const int especie = int(t.consultas().Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"));
    iniciar();
    pesar(250);
    pesar(240);
    executar(
        "INSERT INTO conta_corrente_produto (sequencial_conta_corrente, id_carcaca_pesagem)"
        " SELECT 77, id_carcaca_pesagem FROM carcaca_pesagem");

    ui.respostaPerguntas = false;
    t.btnEstornarClick();
    EXPECT_NEAR(valor("SELECT peso2 FROM carcaca_pesagem").toDouble(), esperado(240, especie),
                1e-9);
    EXPECT_TRUE(t.pesando());

    ui.respostaPerguntas = true;
    t.btnEstornarClick();  // side B goes; side A stays and classifies the carcass alone
    EXPECT_FALSE(t.pesando());
    EXPECT_TRUE(t.leituraPausada());
    db::TQuery c(conexao(), {}, "SELECT * FROM carcaca_pesagem");
    c.Open();
    EXPECT_EQ(c.asFloat("peso2"), 0);
    EXPECT_NEAR(c.asFloat("peso1"), esperado(250, especie), 1e-9);
    EXPECT_EQ(
        c.asInteger("id_classificacao_pesagem"),
        valor(
            "SELECT id_classificacao_pesagem FROM classificacao_pesagem WHERE id_especie_gado = :e"
            " AND peso_inicial <= :p AND :p <= peso_final",
            {{"e", especie}, {"p", c.asFloat("peso1")}})
            .toInt());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM conta_corrente_produto").toInt(), 0);
    EXPECT_EQ(t.consultas().Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), 1);
    EXPECT_EQ(t.consultas().Q_ProxRegistroAbate.asString("BANDA"), "B");

    t.btnEstornarClick();  // the only side left: the row goes
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM registro_abate WHERE data_pesagem_banda_a IS NOT NULL").toInt(),
        0);

    ui.caixas.clear();
    t.btnEstornarClick();  // nothing left to reverse
    ASSERT_EQ(ui.caixas.size(), 1);
    EXPECT_TRUE(ui.caixas[0].texto.startsWith("Atenção! Não foi possível localizar pesagens"));
}

// Both sides weighed, the other side's weight 0: what remains is looked up as 0.1 kg. No class
// starts at 0 here, so a lookup of 0 would find none and abandon the reversal.
TEST_P(Tela, estornoComOOutroLadoZeradoClassificaPor0_1) {
    auto& t = abrir();
    const int especie = int(t.consultas().Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"));
    iniciar();
    pesar(250);
    pesar(240);
    executar("UPDATE carcaca_pesagem SET peso1 = 0");
    executar("UPDATE classificacao_pesagem SET peso_inicial = 0.05 WHERE peso_inicial = 0");
    ui.caixas.clear();
    ui.respostaPerguntas = true;
    t.btnEstornarClick();
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    db::TQuery c(conexao(), {}, "SELECT * FROM carcaca_pesagem");
    c.Open();
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_EQ(c.asFloat("peso2"), 0);
    EXPECT_EQ(c.asInteger("id_classificacao_pesagem"), especie == 1 ? 1 : 4);
}

TEST_P(Tela, temporizadorSoAtualizaComAPesagemEmAndamento) {
    auto& t = abrir();
    iniciar();
    pesar(250);
    ASSERT_TRUE(t.confirmouPesagem());
    t.btnIniciarPesagemClick();
    t.TimerProximaSequenciaTimer();
    EXPECT_TRUE(t.confirmouPesagem());  // stopped: the tick does nothing
    EXPECT_TRUE(t.timerProximaSequencia().isActive());
    t.btnIniciarPesagemClick();
    t.TimerProximaSequenciaTimer();
    EXPECT_FALSE(t.confirmouPesagem());
    EXPECT_TRUE(t.timerProximaSequencia().isActive());
}

TEST_P(Tela, paineisDeResumo) {
    struct Caso {
        int destino, peso, especie, sexo, classif;
        int preenche, larguraSexo;
    };
    using P = ArranjoPaineis;
    const Caso casos[] = {
        {1, 1, 1, 1, 1, P::Sexo, 210},    {0, 0, 0, 0, 0, -1, 210},
        {0, 0, 0, 1, 0, P::Sexo, 210},    {1, 0, 1, 1, 0, P::Sexo, 210},
        {0, 1, 1, 0, 0, P::Especie, 210}, {1, 0, 0, 0, 0, P::Tipificacao, 210},
    };
    for (const Caso& c : casos) {
        executar(
            "UPDATE parametros SET exibir_resumo_abate_destino = :a, exibir_resumo_abate_peso = :b,"
            " exibir_resumo_abate_especie = :c, exibir_resumo_abate_sexo = :d, "
            "exibir_resumo_abate_classif = :e",
            {{"a", c.destino}, {"b", c.peso}, {"c", c.especie}, {"d", c.sexo}, {"e", c.classif}});
        auto& t = abrir();
        EXPECT_EQ(t.paineis().preenche, c.preenche);
        EXPECT_EQ(t.paineis().largura[P::Sexo], c.larguraSexo);
        EXPECT_TRUE(t.paineis().visivel[P::Resumo]);
        EXPECT_EQ(t.paineis().visivel[P::Nomenclatura], c.classif == 1);
    }
}

// A side taken by another station after this one read the list: nothing is written for it, the
// carcass on this scale goes to the list's next side; a side another station is recording now is
// passed over without waiting for it. With every side of the list taken, even when read anew,
// the recording fails and weighing stops, the other station's recordings staying whole.
TEST_P(Tela, ladoGravadoPorOutraEstacaoVaiParaOProximoLado) {
    auto& t = abrir();
    iniciar();
    t.carregarProximaCarcaca();
    auto ladoAtual = [&] {
        return t.consultas().Q_ProxRegistroAbate.asString("BANDA") +
               t.consultas().Q_ProxRegistroAbate.asString("SEQUENCIA_ABATE");
    };
    // Another station records the sides this one has first in its list.
    auto tomar = [&](int quantos) {
        for (int i = 0; i < quantos && i < t.consultas().Q_ProxRegistroAbate.RecordCount(); ++i) {
            t.consultas().Q_ProxRegistroAbate.moverPara(i);
            const QString coluna = t.consultas().Q_ProxRegistroAbate.asString("BANDA") == "A"
                                       ? "data_pesagem_banda_a"
                                       : "data_pesagem_banda_b";
            executar("UPDATE registro_abate SET " + coluna +
                         " = sysdate() WHERE id_registro_abate = :id",
                     {{"id", t.consultas().Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE")}});
        }
        t.consultas().Q_ProxRegistroAbate.First();
    };
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    auto gravadoAgora = [&] {
        return gravados.last()[2].toString() + gravados.last()[1].toString();
    };
    const QString tomado = ladoAtual();
    tomar(1);
    t.gravar(t.ladoAtual(), {240});
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.last().texto.toStdString();
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_NE(gravadoAgora(), tomado);
    EXPECT_TRUE(t.pesando());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 1);

    if (GetParam() == teste::TipoBanco::PostgreSQL) {
        // Another station's recording holds the first side's row until it ends.
        db::TDatabase outra("outraEstacao");
        banco->apontar(outra);
        db::Transacao gravando(outra);
        db::TQuery trava(outra, {},
                         "SELECT id_registro_abate FROM registro_abate"
                         " WHERE id_registro_abate = :id FOR UPDATE");
        trava.setParam("id", t.consultas().Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE"));
        trava.Open();
        const QString emGravacao = t.consultas().Q_ProxRegistroAbate.asString("SEQUENCIA_ABATE");
        t.gravar(t.ladoAtual(), {240});
        ASSERT_EQ(gravados.size(), 2);
        EXPECT_NE(gravados.last()[1].toString(), emGravacao);
        EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.last().texto.toStdString();
    }
}

// A day longer than the list's page, whose every side another station takes as soon as this one
// reads the list, once and again: the recording fails and weighing stops, nothing written.
class TelaDiaLongo : public TesteTela {
protected:
    TelaDiaLongo() { animais = 40; }
};
PESAGEM_AMBOS_BANCOS(TelaDiaLongo);

TEST_P(TelaDiaLongo, todosOsLadosTomadosFalhaDepoisDeLerDeNovo) {
    auto& t = abrir();
    iniciar();
    const auto lerLista = t.consultas().Q_ProxRegistroAbate.AfterOpen;
    int leituras = 0;
    t.consultas().Q_ProxRegistroAbate.AfterOpen = [&](db::TQuery& q) {
        lerLista(q);
        ++leituras;
        for (int i = 0; i < q.RecordCount(); ++i) {
            q.moverPara(i);
            executar("UPDATE registro_abate SET " +
                         QString(q.asString("BANDA") == "A" ? "data_pesagem_banda_a"
                                                            : "data_pesagem_banda_b") +
                         " = sysdate() WHERE id_registro_abate = :id",
                     {{"id", q.valor("ID_REGISTRO_ABATE")}});
        }
        q.First();
    };
    t.carregarProximaCarcaca();
    ASSERT_FALSE(t.consultas().Q_ProxRegistroAbate.IsEmpty());
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    t.gravar(t.ladoAtual(), {240});
    EXPECT_EQ(leituras, 2);
    ASSERT_FALSE(ui.caixas.isEmpty());
    EXPECT_TRUE(
        ui.caixas.last().texto.contains("já foi pesado em outra estação; nada foi gravado."))
        << ui.caixas.last().texto.toStdString();
    EXPECT_FALSE(t.pesando());
    EXPECT_EQ(gravados.size(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem_log_balanca").toInt(), 0);
}

// The weight, the stamp and the scale log are one: a scale log that cannot be written at all
// leaves no weight and no stamp behind, and the operator is told the weighing failed.
TEST_P(Tela, logQueNaoPodeSerGravadoDesfazAGravacao) {
    auto& t = abrir();
    iniciar();
    auto renomear = [this](const char* de, const char* para) {
        banco->executarComoDono(QString("ALTER TABLE %1 RENAME TO %2").arg(de, para));
    };
    renomear("carcaca_pesagem_log_balanca", "log_fora");
    pesar(250);
    renomear("log_fora", "carcaca_pesagem_log_balanca");
    ASSERT_FALSE(ui.caixas.isEmpty());
    EXPECT_TRUE(
        ui.caixas.last().texto.startsWith("Atenção! Problemas ao registrar peso desta carcaça!\r"));
    EXPECT_FALSE(t.pesando());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM registro_abate WHERE data_pesagem_banda_a IS NOT NULL").toInt(),
        0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem_log_balanca").toInt(), 0);
}

// Control characters of a frame, NUL included, reach the scale log in a visible form that reads
// back to the very frame, on both databases.
TEST_P(Tela, caracteresDeControleNoLogDaBalanca) {
    auto& t = abrir();
    iniciar();
    const QString estranho = QString("E00") + QChar(0) + "1\x01\\x" + QChar(0x7F) + " kg\r\n";
    entregar(t, estranho);
    pesar(250);
    ASSERT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 1) << ui.caixas.size();
    const QString log = valor("SELECT string_balanca FROM carcaca_pesagem_log_balanca").toString();
    EXPECT_TRUE(log.contains("E00\\x001\\x01\\\\x\\x7F kg\\x0D\\x0A\n")) << log.toStdString();
    EXPECT_FALSE(log.contains(QChar(0)));
    // Newest first: the stable reading, the moving one, the odd frame, the empty scale of the
    // start.
    const QStringList linhas = log.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(lerQuadroLog(linhas[0]), quadro(250, true));
    EXPECT_EQ(lerQuadroLog(linhas[2]), estranho);
}

// Each side is deducted with its own lot's factor and its own species group's tare, also when the
// waiting list alternates lots and species: the row stores the tare actually subtracted.
TEST_P(Tela, cadaLadoComOFatorEATaraDoSeuLote) {
    // Lot 2 with the assessor's own factor (10 kg off); animals 2 and 4 move to it as cows.
    executar("UPDATE parametro_pesagem_assessor SET tipo_fator = 'K', fator = 10");
    executar(
        "INSERT INTO ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
        "id_entidade_proprietario,"
        " id_entidade_acessor, id_linha_producao) VALUES (900, 1, 10, 20, 1)");
    executar(
        "INSERT INTO lote_abate (id_lote_abate, numero_lote, sequencia, data, id_ordem_compra_gado,"
        " id_destino_abate, qtde_graxa_boi, qtde_graxa_vaca) SELECT 900, 'L900', 90, data, 900, 1, "
        "0, 0"
        " FROM lote_abate WHERE id_lote_abate = 1");
    executar(
        "UPDATE registro_abate SET id_especie = CASE WHEN sequencia_abate % 2 = 0 THEN 2 ELSE 1 "
        "END,"
        " id_lote_abate = CASE WHEN sequencia_abate % 2 = 0 THEN 900 ELSE 1 END,"
        " classificado_dif = 0, classificado_dif_banda_b = 0, id_tipificacao = 1, id_tipificacao_b "
        "= 1,"
        " data_classificacao = (SELECT MIN(data_classificacao) FROM registro_abate)"
        " WHERE sequencia_abate <= 4");
    executar("DELETE FROM registro_abate WHERE sequencia_abate > 4");
    abrir();
    iniciar();
    // The list now reads 1A 2A 3A 4A 1B 2B 3B 4B: lot and species change with every side.
    for (int i = 0; i < 8; ++i) {
        pesar(250);
        if (i == 7) break;
        // Until the next confirmation the frames are deducted as the next side's.
        const bool proximoDoAssessor = ((i + 1) % 4 + 1) % 2 == 0;
        EXPECT_DOUBLE_EQ(tela->tara(), proximoDoAssessor ? 1.2 : 1.5) << i;
        EXPECT_EQ(tela->fatores().tipo_fator, proximoDoAssessor ? "K" : "P") << i;
    }
    ASSERT_TRUE(ui.caixas.isEmpty()) << ui.caixas.last().texto.toStdString();
    const double geral = std::floor((250 - 250 * 0.005) * 10 + 0.5) / 10 - 1.5,
                 assessor = 250 - 10 - 1.2;
    db::TQuery c(conexao(), {},
                 "SELECT r.sequencia_abate, c.peso1, c.peso2, c.sequencia1, c.sequencia2, c.tara"
                 " FROM carcaca_pesagem c JOIN registro_abate r ON r.id_carcaca_pesagem = "
                 "c.id_carcaca_pesagem"
                 " ORDER BY r.sequencia_abate");
    c.Open();
    ASSERT_EQ(c.RecordCount(), 4);
    for (; !c.Eof(); c.Next()) {
        const bool doAssessor = c.asInteger("sequencia_abate") % 2 == 0;
        SCOPED_TRACE(c.asInteger("sequencia_abate"));
        EXPECT_NEAR(c.asFloat("peso1"), doAssessor ? assessor : geral, 1e-9);
        EXPECT_NEAR(c.asFloat("peso2"), doAssessor ? assessor : geral, 1e-9);
        EXPECT_DOUBLE_EQ(c.asFloat("sequencia1"), doAssessor ? 10 : 1);
        EXPECT_DOUBLE_EQ(c.asFloat("sequencia2"), doAssessor ? 10 : 1);
        EXPECT_DOUBLE_EQ(c.asFloat("tara"), doAssessor ? 1.2 : 1.5);
    }
}

// Another station records the list's first side between this station's confirmation and its
// recording. The weight goes to the list's next side as it was deducted only when that side is
// weighed alike (same lot, species group, sex and minimum weight); otherwise the list is read
// again and the scale's reading is deducted with the factor and tare of the side it is recorded
// on, checked against that side's minimum, and stored with them.
class TelaLadoTomado : public TesteTela {
protected:
    // The list reads 1A 2A 3A ...: one lot, bulls, classified at once; the next side after 1A is
    // animal 2's side A. Factor by sex: males 2 %, females 4 %. Species 3 is a bull of species
    // group 1 with a minimum above the carcass on the scale; order 900 has the assessor, whose
    // own factor takes 10 kg.
    void SetUp() override {
        TesteTela::SetUp();
        executar(
            "UPDATE parametro_pesagem SET tipo_fator = 'A', fator = 1, fator_macho = 2,"
            " fator_femea = 4");
        executar("UPDATE parametro_pesagem_assessor SET tipo_fator = 'K', fator = 10");
        executar(
            "UPDATE registro_abate SET id_especie = 1, sexo = 'M', classificado_dif = 0,"
            " classificado_dif_banda_b = 0, id_tipificacao = 1, id_tipificacao_b = 1,"
            " data_classificacao = (SELECT MIN(data_classificacao) FROM registro_abate)");
        inserir("especie_gado", {{"id_especie_gado", 3},
                                 {"descricao", "TOURO"},
                                 {"sexo", "M"},
                                 {"peso_minimo", 300},
                                 {"pesagem", "D"},
                                 {"id_grupo_especie", 1}});
        inserir("classificacao_pesagem", {{"id_classificacao_pesagem", 99},
                                          {"descricao", "TOURO"},
                                          {"peso_inicial", 0},
                                          {"peso_final", 9999},
                                          {"codigo_empresa", 1},
                                          {"id_especie_gado", 3},
                                          {"renegociar", 0},
                                          {"ativo", 1}});
        executar(
            "INSERT INTO ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,"
            " id_entidade_proprietario, id_entidade_acessor, id_linha_producao)"
            " VALUES (900, 1, 10, 20, 1)");
        executar(
            "INSERT INTO lote_abate (id_lote_abate, numero_lote, sequencia, data,"
            " id_ordem_compra_gado, id_destino_abate, qtde_graxa_boi, qtde_graxa_vaca)"
            " SELECT 900, 'L900', 90, data, 900, 1, 0, 0 FROM lote_abate"
            " WHERE id_lote_abate = (SELECT id_lote_abate FROM registro_abate"
            " WHERE sequencia_abate = 1)");
    }

    // Weighs 250 kg with the station's first side taken by another station just after the
    // station read the list its confirmation records on (the start's reading).
    void pesarComOPrimeiroTomado() {
        auto& t = abrir();
        const auto lerLista = t.consultas().Q_ProxRegistroAbate.AfterOpen;
        bool tomar = true;
        t.consultas().Q_ProxRegistroAbate.AfterOpen = [&](db::TQuery& q) {
            lerLista(q);
            if (!std::exchange(tomar, false) || q.IsEmpty()) return;
            ASSERT_EQ(q.asInteger("SEQUENCIA_ABATE"), 1);
            executar(
                "UPDATE registro_abate SET data_pesagem_banda_a = sysdate()"
                " WHERE id_registro_abate = :id",
                {{"id", q.valor("ID_REGISTRO_ABATE")}});
        };
        iniciar();
        pesar(250);
        t.consultas().Q_ProxRegistroAbate.AfterOpen = lerLista;
        EXPECT_FALSE(tomar);
    }
};
PESAGEM_AMBOS_BANCOS(TelaLadoTomado);

TEST_P(TelaLadoTomado, pesoDeduzidoComoOLadoEmQueEGravado) {
    const struct {
        const char* caso;
        const char* proximo;  // what animal 2 is
        double peso, tara, fator;
    } casos[] = {
        {"alike", "", 250 - 5 - 1.5, 1.5, 2},
        {"other sex", "sexo = 'F'", 250 - 10 - 1.5, 1.5, 4},
        {"other species group", "id_especie = 2, sexo = 'F'", 250 - 10 - 1.2, 1.2, 4},
        {"other lot", "id_lote_abate = 900", 250 - 10 - 1.5, 1.5, 10},
        {"other minimum", "id_especie = 3", 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar("DELETE FROM carcaca_pesagem_log_balanca");
        executar("DELETE FROM carcaca_pesagem");
        executar(
            "UPDATE registro_abate SET data_pesagem_banda_a = NULL, data_pesagem_banda_b = NULL,"
            " id_carcaca_pesagem = NULL, id_especie = 1, sexo = 'M', id_lote_abate ="
            " (SELECT id_lote_abate FROM registro_abate WHERE sequencia_abate = 1)");
        if (*c.proximo)
            executar(QString("UPDATE registro_abate SET %1 WHERE sequencia_abate = 2")
                         .arg(c.proximo));
        ui.caixas.clear();
        pesarComOPrimeiroTomado();

        db::TQuery gravado(conexao(), {},
                           "SELECT r.sequencia_abate, c.peso1, c.sequencia1, c.tara"
                           " FROM carcaca_pesagem c JOIN registro_abate r"
                           " ON r.id_carcaca_pesagem = c.id_carcaca_pesagem");
        gravado.Open();
        if (c.peso == 0) {
            // The weight is not above the minimum of the side it would be recorded on.
            ASSERT_FALSE(ui.caixas.isEmpty());
            EXPECT_TRUE(ui.caixas.last().texto.contains("Peso miníno inválido para está espécie!"))
                << ui.caixas.last().texto.toStdString();
            EXPECT_EQ(gravado.RecordCount(), 0);
            EXPECT_FALSE(tela->pesando());
            continue;
        }
        EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.last().texto.toStdString();
        ASSERT_EQ(gravado.RecordCount(), 1);
        EXPECT_EQ(gravado.asInteger("sequencia_abate"), 2);
        EXPECT_NEAR(gravado.asFloat("peso1"), c.peso, 1e-9);
        EXPECT_DOUBLE_EQ(gravado.asFloat("tara"), c.tara);
        EXPECT_DOUBLE_EQ(gravado.asFloat("sequencia1"), c.fator);
    }
}
