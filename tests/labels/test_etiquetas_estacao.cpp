// The station's label rules on both databases: which scheme applies, the printers' preparation
// and its warnings, and the label step after a weighing.
#include <gtest/gtest.h>

#include "db/erros.h"
#include "etiquetas_estacao.h"
#include "fixture_etiquetas.h"
#include "parametros_periferico.h"

using namespace pesagem;

// Runs the station's label rules against a real database and files standing in for printer ports,
// then checks the resulting boxes and bytes. SetUp stores one parameter row, a template layout (5)
// and a register layout (57), and gives both printers a port. A test changes columns through
// parametros() and then goes through regras(), which reopens the parameter query before handing
// out the one station object kept for the test. Calling the station directly skips that reopening,
// so it suits only steps that follow a regras() call with no parameter change between them.
class EtiquetasDaEstacao : public teste::TesteEtiquetas {
protected:
    void SetUp() override {
        TesteEtiquetas::SetUp();
        inserir("parametros", {{"codigo_empresa", 1}});
        // The quoted aliases keep their capitals on PostgreSQL, which folds unquoted names to
        // lower case, so they can match <<B>> and <<C>>. Without a carcass id the label would show
        // -1.
        layoutTemplate(5,
                       "SELECT CAST(:BANDA AS INTEGER) AS \"B\", COALESCE(CAST(:ID_CARCACA_PESAGEM "
                       "AS INTEGER), -1) AS \"C\""
                       " FROM empresa WHERE codigo_empresa = :EMPRESA_CONECTADA",
                       "banda <<B>> carcaca <<C>>");
        // Yields one record per piece, made of "P", the piece number and the side: piece 2 on side
        // 2 gives "P22".
        layoutRegistro(
            57,
            "SELECT origem AS ORIGEM, CAST(:BANDA AS INTEGER) AS LADO FROM"
            " (SELECT 1 AS origem UNION ALL SELECT 2 UNION ALL SELECT 3) p ORDER BY origem",
            {{1, 0, {{"C", "P"}, {"V", "ORIGEM", 0, "FM0"}, {"V", "LADO", 0, "FM0"}}}});
        periferico.portaImpressora1 = porta("p1");
        periferico.portaImpressora2 = porta("p2");
    }
    // Column names are pasted into the SQL and only the values are bound. There is no WHERE
    // because SetUp leaves a single company row. The station sees the change once regras() reopens
    // the query.
    void parametros(const QList<QPair<QString, QVariant>>& valores) {
        for (const auto& [coluna, v] : valores)
            executar("UPDATE parametros SET " + coluna + " = :v", {{"v", v}});
    }
    EtiquetasEstacao& regras() {
        // The left join keeps the parameter row even when the layout is null or has no row;
        // layout_ativo is then 0, the same as for an inactive layout.
        if (!consulta)
            consulta = std::make_unique<db::TQuery>(
                conexao(), "Q_Parametro",
                "SELECT p.*, COALESCE(le.ativo, 0) AS layout_ativo FROM parametros p"
                " LEFT JOIN layout_exp le ON le.id_layout_exp = p.layout_etiqueta_classificacao"
                " WHERE p.codigo_empresa = :codigo_empresa");
        consulta->setParam("codigo_empresa", 1);
        consulta->Open();
        // Built once, over the fixture's own members: tests change the ports in periferico
        // afterwards and expect this same object to notice.
        if (!estacao)
            estacao = std::make_unique<EtiquetasEstacao>(
                EstadoTelaEtiquetas{*consulta, vDataAbate, vNomeTerminal, periferico}, ui);
        estacao->vImpressaoEtq.PastaTemporaria = impressora->PastaTemporaria;
        return *estacao;
    }
    void TearDown() override {
        // The station goes before the query it was built on, and both go before the base fixture
        // is torn down, since the query uses its connection.
        estacao.reset();
        consulta.reset();
        TesteEtiquetas::TearDown();
    }

    std::unique_ptr<db::TQuery> consulta;
    QDate vDataAbate = QDate(2024, 3, 5);
    QString vNomeTerminal = "BALANCA01";
    TParametrizacaoPeriferico periferico;
    std::unique_ptr<EtiquetasEstacao> estacao;
};
PESAGEM_AMBOS_BANCOS(EtiquetasDaEstacao);

TEST_P(EtiquetasDaEstacao, qualEsquemaDeEtiquetaVale) {
    struct Caso {
        int simultaneas, semRastreabilidade, local, modo;
        bool carcaca, classificacao;
    };
    // Without simultaneous labels, the carcass label applies if traceability is off, or if local
    // is 1 and modo is 0. With them, classification labels need traceability on and local 1. No
    // row turns on both schemes.
    const Caso casos[] = {
        {0, 1, 0, 0, true, false},  {0, 0, 1, 0, true, false},  {0, 0, 1, 1, false, false},
        {0, 0, 0, 0, false, false}, {1, 1, 0, 0, false, false}, {1, 0, 1, 0, false, true},
        {1, 1, 1, 1, false, false},
    };
    for (const Caso& c : casos) {
        parametros({{"utiliza_etiquetas_simultaneas", c.simultaneas},
                    {"etq_abate_sem_rastreabilidade", c.semRastreabilidade},
                    {"local_imp_etq_rastreabilidade", c.local},
                    {"modo_classificacao_final", c.modo}});
        EXPECT_EQ(regras().imprimeEtiquetaCarcaca(), c.carcaca)
            << c.simultaneas << c.semRastreabilidade << c.local << c.modo;
        EXPECT_EQ(regras().imprimeEtiquetasSimultaneas(), c.classificacao);
        // With classification labels off nothing is prepared and nothing warns; on, the missing
        // layout does.
        ui.caixas.clear();
        regras().configurarEtiquetasClassificacao(0);
        EXPECT_EQ(ui.caixas.size(), c.classificacao ? 1 : 0);
    }
}

TEST_P(EtiquetasDaEstacao, configuracaoIncompletaAvisa) {
    parametros({{"utiliza_etiquetas_simultaneas", 1}, {"local_imp_etq_rastreabilidade", 1}});
    struct Caso {
        QString porta1, porta2;
        QVariant layout;
        QString aviso;
    };
    // Each case spoils one setting of an otherwise complete configuration, so exactly one warning
    // is due. Layout 58 is never created here, yet it is reported as inactive rather than missing.
    const QList<Caso> casos = {
        {"", porta("p2"), 57,
         "Atenção! Porta Impressora#1 não informada nos parâmetros da Estação de Trabalho "
         "BALANCA01"},
        {porta("p1"), "", 57,
         "Atenção! Porta Impressora#2 não informada nos parâmetros da Estação de Trabalho "
         "BALANCA01"},
        {porta("p1"), porta("p2"), QVariant(),
         "É necessário informar o layout de etiqueta na aba \"Classificação Final\" no programa "
         "\"Parâmetros Compra "
         "de Gado\" !"},
        {porta("p1"), porta("p2"), 58,
         "O Layout (58) parametrizado na aba \"Classificação Final\" no programa \"Parâmetros "
         "Compra de Gado\", está "
         "\"Inativo\" "},
    };
    for (const Caso& c : casos) {
        ui.caixas.clear();
        periferico.portaImpressora1 = c.porta1;
        periferico.portaImpressora2 = c.porta2;
        // An absent layout is bound as a null that still carries the int type.
        parametros({{"layout_etiqueta_classificacao",
                     c.layout.isValid() ? c.layout : QVariant(QMetaType::fromType<int>())}});
        regras().configurarEtiquetasClassificacao(9);
        EXPECT_EQ(textos(), QStringList{c.aviso});
        // The port and the carcass id are taken over even when the preparation ends in a warning.
        EXPECT_EQ(estacao->vImpressaoEtq.Config[0].Porta, c.porta1);
        EXPECT_EQ(estacao->vImpressaoEtq.idCarcacaPesagem, 9);
    }
    // An inactive layout 57 names 57.
    executar("UPDATE layout_exp SET ativo = 0 WHERE id_layout_exp = 57");
    // The loop left layout 58 selected, with both ports filled in, so only the layout can cause
    // the warning here.
    parametros({{"layout_etiqueta_classificacao", 57}});
    ui.caixas.clear();
    regras().configurarEtiquetasClassificacao(0);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith("O Layout (57) parametrizado"));
}

TEST_P(EtiquetasDaEstacao, pecasDeCadaImpressoraEEtapaDeClassificacao) {
    parametros({{"utiliza_etiquetas_simultaneas", 1},
                {"local_imp_etq_rastreabilidade", 1},
                {"layout_etiqueta_classificacao", 57},
                {"imprimir_p1_traseiro", 0},
                {"imprimir_p1_ponta_agulha", 1},
                {"imprimir_p1_dianteiro", 1}});
    regras().configurarEtiquetasClassificacao(0);
    EXPECT_TRUE(ui.caixas.isEmpty());
    // Hindquarter, flank cut and front are pieces 1, 2 and 3, so the flags 0, 1, 1 become "2,3".
    EXPECT_EQ(estacao->vImpressaoEtq.Config[0].Pecas, "2,3");
    EXPECT_EQ(estacao->vImpressaoEtq.Config[1].Pecas, "");
    EXPECT_TRUE(estacao->vImpressaoEtq.ImpressaoSimultanea);
    // A side without badge prints nothing; any side but "A" is side 2; only printer 1 prints.
    estacao->imprimirEtiquetasPesagem(31, "B", "");
    EXPECT_FALSE(QFile::exists(porta("p1")));
    estacao->imprimirEtiquetasPesagem(31, "x", "ABCD0001");
    // Of the layout's three rows only pieces 2 and 3 are kept, each followed by side 2: "P22" and
    // "P32".
    EXPECT_EQ(impresso("p1"), QByteArray("P22P32\r\n"));
    EXPECT_FALSE(QFile::exists(porta("p2")));
}

TEST_P(EtiquetasDaEstacao, etiquetaDaCarcacaAposAPesagem) {
    // The carcass label has its own port in the company parameters, apart from the two printers in
    // periferico.
    parametros({{"etq_abate_sem_rastreabilidade", 1},
                {"id_layout_etq_abate", 5},
                {"porta_impressao_etq_abate", porta("zebra")}});
    regras().imprimirEtiquetasPesagem(31, "B", "ABCD0001");
    EXPECT_EQ(impresso("zebra"), QByteArray("banda 2 carcaca 31\r\n"));
    // Unlike the classification labels, the carcass label prints without a badge. Side "A" becomes
    // 1, and the output read next holds this label alone.
    regras().imprimirEtiquetasPesagem(32, "A", "");
    EXPECT_EQ(impresso("zebra"), QByteArray("banda 1 carcaca 32\r\n"));
    // A missing layout stops silently and reaches the caller.
    parametros({{"id_layout_etq_abate", 6}});
    EXPECT_THROW(regras().imprimirEtiquetasPesagem(33, "A", ""), Abortado);
}
