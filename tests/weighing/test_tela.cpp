// The weighing screen's controller: creation, show, start and stop, the next side, capture,
// recording and reversal, on the demo plant day.
#include <gtest/gtest.h>

#include "tela_teste.h"

using namespace pesagem;
using teste::quadro;
using teste::TesteTela;

class Tela : public TesteTela {};
PESAGEM_AMBOS_BANCOS(Tela);

TEST_P(Tela, abreComAsListasDoDia) {
    auto& t = abrir();
    EXPECT_EQ(t.captionBotao, "&Iniciar Pesagem");
    EXPECT_TRUE(t.pausa_leitura);
    EXPECT_FALSE(t.mensagemErro) << t.mensagem.toStdString();
    EXPECT_EQ(t.Q_ProxRegistroAbate.RecordCount(), 2 * animais - 2 * valor("SELECT COUNT(*) FROM registro_abate WHERE classificado_dif = 1").toInt());
    EXPECT_EQ(t.Q_ProxRegistroAbate.asString("BANDA"), "A");
    EXPECT_EQ(t.Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), 1);
    EXPECT_GT(t.PesoMinimo, 0);
    EXPECT_EQ(t.Q_Cabecalho.asString("ANDAMENTO_LOTE"), QString("1 / %1").arg(animais));
    EXPECT_TRUE(t.Q_GridPrincipal.IsEmpty());
    EXPECT_DOUBLE_EQ(t.fatores.k, 0.5);
    EXPECT_EQ(t.fatores.tipo_fator, "P");
}

TEST_P(Tela, faltasDeParametrosAparecemEmVermelho) {
    executar("UPDATE balanca SET rotina = 'X'");
    executar("UPDATE parametro_balanca SET estacao = 'OUTRA'");
    auto& t = abrir();
    EXPECT_TRUE(t.mensagemErro);
    EXPECT_EQ(t.mensagem, "É Necessário parametrizar a estação de trabalho como balança genérica");
    // With the row missing there is no scale routine either: the second text replaces the first.
    executar("UPDATE balanca SET rotina = 'G'");
    abrir();
    EXPECT_EQ(tela->mensagem, "É Necessário parametrizar a estação de trabalho como balança genérica");
    executar("UPDATE parametro_balanca SET estacao = :e", {{"e", nomeEstacao()}});
    abrir();
    EXPECT_FALSE(tela->mensagemErro) << tela->mensagem.toStdString();
}

TEST_P(Tela, modoDeClassificacaoFinalFechaATela) {
    executar("UPDATE parametros SET modo_classificacao_final = 1");
    tela = std::make_unique<ControladorPesagemAbate>(conexao(), ui);
    QSignalSpy fechar(tela.get(), &ControladorPesagemAbate::fecharSolicitado);
    tela->FormCreate();
    ASSERT_EQ(ui.caixas.size(), 1);
    EXPECT_EQ(ui.caixas[0].texto,
              "Operação não permitida! É necessário informar modo de classificação antes do abate!");
    EXPECT_TRUE(fechar.wait(1000));
}

TEST_P(Tela, pesaOsDoisLadosDeUmAnimal) {
    auto& t = abrir();
    const int especie = int(t.Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"));
    iniciar();
    EXPECT_EQ(t.captionBotao, "&Parar Pesagem");
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    pesar(250.0);
    ASSERT_EQ(gravados.size(), 1) << (ui.caixas.isEmpty() ? "" : ui.caixas.last().texto.toStdString());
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
    EXPECT_EQ(c.asInteger("id_classificacao_pesagem"),
              valor("SELECT id_classificacao_pesagem FROM classificacao_pesagem WHERE id_especie_gado = :e"
                    " AND peso_inicial <= :p AND :p <= peso_final", {{"e", especie}, {"p", a + b}}).toInt());
    db::TQuery r(conexao(), {}, "SELECT * FROM registro_abate WHERE sequencia_abate = 1");
    r.Open();
    EXPECT_EQ(r.asInteger("id_carcaca_pesagem"), c.asInteger("id_carcaca_pesagem"));
    EXPECT_FALSE(r.isNull("data_pesagem_banda_a"));
    EXPECT_FALSE(r.isNull("data_pesagem_banda_b"));
    // The scale log: the frames since the previous recording, newest first.
    db::TQuery log(conexao(), {}, "SELECT string_balanca, banda FROM carcaca_pesagem_log_balanca ORDER BY id_carcaca_pesagem_log_balanca");
    log.Open();
    ASSERT_EQ(log.RecordCount(), 2);
    log.moverPara(1);
    EXPECT_EQ(log.asString("string_balanca"), quadro(240, true) + "\n" + quadro(240, false) + "\n" + quadro(0, true) + "\n");
    // After a recording the next frames come through the serial path only after five are dropped.
    EXPECT_EQ(t.vIgnorarInteracoesBufferBalanca, 0);
    EXPECT_TRUE(t.vConfirmouPesagem);
    EXPECT_EQ(t.Q_GridPrincipal.RecordCount(), 2);
    EXPECT_EQ(t.Q_GridPrincipal.asString("BANDA"), "B");
    EXPECT_EQ(t.Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), 2);
}

TEST_P(Tela, soGravaDepoisQueACarcacaAnteriorSaiDaBalanca) {
    auto& t = abrir();
    t.btnIniciarPesagemClick();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    t.processarPesagem(quadro(250, true));  // already on the scale at start
    t.processarPesagem(quadro(250, true));
    EXPECT_EQ(gravados.size(), 0);
    EXPECT_EQ(t.corPeso, ControladorPesagemAbate::CorPeso::Verde);
    t.processarPesagem(quadro(t.PesoMinimo - 0.1, false));
    EXPECT_TRUE(t.Nova_Pesagem);
    t.processarPesagem(quadro(251, false));
    EXPECT_EQ(t.mensagem, "Estabilizando Peso..");
    EXPECT_EQ(t.corPeso, ControladorPesagemAbate::CorPeso::Vermelho);
    t.processarPesagem(quadro(251, true));
    EXPECT_EQ(gravados.size(), 1);
    EXPECT_FALSE(t.Nova_Pesagem);
}

TEST_P(Tela, pesoLiquidoIgualAoMinimoNaoConfirmaETaraMaiorQueOPeso) {
    auto& t = abrir();
    iniciar();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    // A reading whose net weight lands exactly on the minimum is not confirmed.
    t.fatores = FatoresPesagem{};
    t.vTara = 0;
    t.processarPesagem(quadro(t.PesoMinimo, true));
    EXPECT_EQ(gravados.size(), 0);
    EXPECT_EQ(t.corPeso, ControladorPesagemAbate::CorPeso::Verde);
    // A tare above the reading shows the reading itself.
    t.vTara = 5;
    t.processarPesagem(quadro(3, false));
    EXPECT_EQ(t.lblPesoLiquido, "0003.0");
    EXPECT_EQ(t.lblTara, "-5.0");
}

TEST_P(Tela, falhasDaGravacaoParamAPesagemSemGravarNada) {
    struct Caso {
        const char* preparo;
        QString caixa;
    };
    const Caso casos[] = {
        {"UPDATE classificacao_pesagem SET ativo = 0",
         "Atenção! Problemas ao registrar peso desta carcaça!\rOperation aborted"},
        {"UPDATE especie_gado SET peso_minimo = 400",
         "Atenção! Problemas ao registrar peso desta carcaça!\rPeso miníno inválido para está espécie!"},
    };
    for (const Caso& c : casos) {
        executar(c.preparo);
        auto& t = abrir();
        iniciar();
        t.PesoMinimo = 60;  // the species now first demands more than the confirmed weight
        t.processarPesagem(quadro(0, true));
        t.processarPesagem(quadro(250, true));
        ASSERT_FALSE(ui.caixas.isEmpty()) << c.preparo;
        EXPECT_EQ(ui.caixas.last().texto, c.caixa);
        EXPECT_EQ(t.captionBotao, "&Iniciar Pesagem");
        EXPECT_TRUE(t.pausa_leitura);
        EXPECT_GE(ui.beepsErro, 1);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate WHERE data_pesagem_banda_a IS NOT NULL").toInt(), 0);
        // No frame is processed until weighing starts again.
        t.processarPesagem(quadro(260, true));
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
    t.despacharStringBalanca(quadro(250, true));
    EXPECT_EQ(t.mensagem, "Terminal Utilizado para pesagem DIF!");
    EXPECT_NEAR(t.lblPesoLiquido.toDouble(), esperado(250, int(t.Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"))), 1e-9);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
    EXPECT_EQ(t.captionBotao, "&Parar Pesagem");  // weighing goes on
}

TEST_P(Tela, carimboQueFalhaNaoDeixaPesoGravado) {
    auto& t = abrir();
    iniciar();
    // The kill-sequence row vanishes between confirmation and recording.
    t.carregarProximaCarcaca();
    executar("DELETE FROM registro_abate WHERE id_registro_abate = :id",
             {{"id", t.Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE")}});
    t.Peso_Gravar = 240;
    t.gravarPesagem();
    EXPECT_TRUE(ui.caixas.last().texto.startsWith("Atenção! Problemas ao registrar peso desta carcaça!"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
}

TEST_P(Tela, vinculoQueFalhaRetiraSoOLadoRecemGravado) {
    auto& t = abrir();
    iniciar();
    pesar(250);
    ASSERT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 1);
    // The check looks for the kill-sequence row on another day: it does not find it.
    t.carregarProximaCarcaca();
    ASSERT_EQ(t.Q_ProxRegistroAbate.asString("BANDA"), "B");
    t.vDataAbate = t.vDataAbate.addDays(1);
    t.Peso_Gravar = 240;
    t.gravarPesagem();
    EXPECT_EQ(ui.caixas.last().texto, "Atenção! Problemas ao relacionar o peso com a sequencia do abate!");
    db::TQuery c(conexao(), {}, "SELECT peso1, peso2 FROM carcaca_pesagem");
    c.Open();
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_GT(c.asFloat("peso1"), 0);
    EXPECT_EQ(c.asFloat("peso2"), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate WHERE data_pesagem_banda_b IS NOT NULL").toInt(), 0);
}

TEST_P(Tela, estornoDoLadoMaisNovo) {
    auto& t = abrir();
    const int especie = int(t.Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"));
    iniciar();
    pesar(250);
    pesar(240);
    executar("INSERT INTO conta_corrente_produto (sequencial_conta_corrente, id_carcaca_pesagem)"
             " SELECT 77, id_carcaca_pesagem FROM carcaca_pesagem");

    ui.respostaPerguntas = false;
    t.btnEstornarClick();
    EXPECT_NEAR(valor("SELECT peso2 FROM carcaca_pesagem").toDouble(), esperado(240, especie), 1e-9);
    EXPECT_EQ(t.captionBotao, "&Parar Pesagem");

    ui.respostaPerguntas = true;
    t.btnEstornarClick();  // side B goes; side A stays and classifies the carcass alone
    EXPECT_EQ(t.captionBotao, "&Iniciar Pesagem");
    EXPECT_TRUE(t.pausa_leitura);
    db::TQuery c(conexao(), {}, "SELECT * FROM carcaca_pesagem");
    c.Open();
    EXPECT_EQ(c.asFloat("peso2"), 0);
    EXPECT_NEAR(c.asFloat("peso1"), esperado(250, especie), 1e-9);
    EXPECT_EQ(c.asInteger("id_classificacao_pesagem"),
              valor("SELECT id_classificacao_pesagem FROM classificacao_pesagem WHERE id_especie_gado = :e"
                    " AND peso_inicial <= :p AND :p <= peso_final", {{"e", especie}, {"p", c.asFloat("peso1")}}).toInt());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM conta_corrente_produto").toInt(), 0);
    EXPECT_EQ(t.Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), 1);
    EXPECT_EQ(t.Q_ProxRegistroAbate.asString("BANDA"), "B");

    t.btnEstornarClick();  // the only side left: the row goes
    EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate WHERE data_pesagem_banda_a IS NOT NULL").toInt(), 0);

    ui.caixas.clear();
    t.btnEstornarClick();  // nothing left to reverse
    ASSERT_EQ(ui.caixas.size(), 1);
    EXPECT_TRUE(ui.caixas[0].texto.startsWith("Atenção! Não foi possível localizar pesagens"));
}

TEST_P(Tela, temporizadorSoAtualizaComAPesagemEmAndamento) {
    auto& t = abrir();
    t.vConfirmouPesagem = true;
    t.TimerProximaSequenciaTimer();
    EXPECT_TRUE(t.vConfirmouPesagem);  // stopped: the tick does nothing
    EXPECT_TRUE(t.TimerProximaSequencia.isActive());
    iniciar();
    t.vConfirmouPesagem = true;
    t.TimerProximaSequenciaTimer();
    EXPECT_FALSE(t.vConfirmouPesagem);
    EXPECT_TRUE(t.TimerProximaSequencia.isActive());
}

TEST_P(Tela, paineisDeResumo) {
    struct Caso {
        int destino, peso, especie, sexo, classif;
        int preenche, larguraSexo;
    };
    using P = ArranjoPaineis;
    const Caso casos[] = {
        {1, 1, 1, 1, 1, P::Sexo, 210},         {0, 0, 0, 0, 0, -1, 210},
        {0, 0, 0, 1, 0, P::Sexo, 210},         {1, 0, 1, 1, 0, P::Sexo, 210},
        {0, 1, 1, 0, 0, P::Especie, 210},      {1, 0, 0, 0, 0, P::Tipificacao, 210},
    };
    for (const Caso& c : casos) {
        executar("UPDATE parametros SET exibir_resumo_abate_destino = :a, exibir_resumo_abate_peso = :b,"
                 " exibir_resumo_abate_especie = :c, exibir_resumo_abate_sexo = :d, exibir_resumo_abate_classif = :e",
                 {{"a", c.destino}, {"b", c.peso}, {"c", c.especie}, {"d", c.sexo}, {"e", c.classif}});
        auto& t = abrir();
        EXPECT_EQ(t.paineis.preenche, c.preenche);
        EXPECT_EQ(t.paineis.largura[P::Sexo], c.larguraSexo);
        EXPECT_TRUE(t.paineis.visivel[P::Resumo]);
        EXPECT_EQ(t.paineis.visivel[P::Nomenclatura], c.classif == 1);
    }
}
