// The shared helpers and the data module's session set-up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "erros.h"
#include "fixture.h"
#include "funcoes.h"

using namespace pesagem;
using teste::TesteBanco;

namespace {
// Sets "ClientName" for one scope; nullptr unsets it.
struct ClientName {
    explicit ClientName(const char* valor) {
        if (valor)
            qputenv("ClientName", valor);
        else
            qunsetenv("ClientName");
    }
    // Unsets and does not bring back an earlier value, so from the first use on the variable is
    // absent outside these scopes.
    ~ClientName() { qunsetenv("ClientName"); }
};

// The name given when ClientName is absent. It depends on the machine running the test, so it is
// asked for and not written down as a constant.
QString computador() {
    ClientName semVariavel(nullptr);
    return nomeEstacao();
}
}  // namespace

TEST(NomeEstacao, usaClientNameSoQuandoEleIdentificaUmaMaquina) {
    const QString maquina = computador();
    ASSERT_FALSE(maquina.isEmpty());
    EXPECT_EQ(maquina, maiusculasAscii(maquina));
    struct Caso {
        const char* valor;
        QString esperado;
    };
    // Cases that expect maquina are values refused as a station name. Accepted ones are raised to
    // capitals in ASCII letters only, so "estação1" gives "ESTAçãO1", and the leading space of "
    // pc01" stays.
    const Caso casos[] = {
        {"Console", maquina},          {"  abc  ", maquina},     {"", maquina},
        {"MS Sans Serif", maquina},    {"est?cao", maquina},     {"estação\xc3\xbf", maquina},
        {"balanca", "BALANCA"},        {" pc01", " PC01"},       {"estação1", "ESTAçãO1"},
    };
    for (const Caso& c : casos) {
        ClientName env(c.valor);
        EXPECT_EQ(nomeEstacao(), c.esperado) << c.valor;
    }
}

TEST(HexParaTexto, paresDeBytesLidosComoUtf16) {
    // Two bytes make one character, low byte first: "4100" is 0x0041, an A. A lone byte makes
    // none, so "41" gives nothing and "410042" gives just the A.
    const QPair<QString, QString> casos[] = {
        {"", ""}, {"41", ""}, {"410042", "A"}, {"41004200", "AB"}, {"E300", QString(QChar(0xE3))},
        {"4100zz00", "A"},  // decoding stops at the first pair that is not hexadecimal
    };
    for (const auto& [hex, texto] : casos) EXPECT_EQ(hexParaTexto(hex), texto) << hex.toStdString();
}

TEST(OrganizarToolBar, visiveisEmOrdemDeTag) {
    QWidget barra;
    auto botao = [&](int tag, int largura) {
        auto* b = new QPushButton(&barra);
        b->setProperty("tag", tag);
        b->setFixedWidth(largura);
        // All start at x = 500, so a button left alone can be told from one that was placed.
        b->move(500, 0);
        return b;
    };
    // Made out of tag order (4, 0, 2, 3), so a layout by creation order would fail.
    QPushButton* b4 = botao(4, 40);
    QPushButton* b0 = botao(0, 70);
    QPushButton* b2 = botao(2, 30);
    QPushButton* b3 = botao(3, 20);
    b2->hide();
    // The bar is never shown, so isVisible() is false for all four buttons; what sets b2 apart is
    // the explicit hide().
    organizarToolBar(&barra);
    EXPECT_EQ(b0->x(), 0);
    EXPECT_EQ(b3->x(), 70);
    EXPECT_EQ(b4->x(), 90);
    EXPECT_EQ(b2->x(), 500);  // hidden: not moved, takes no room
}

class Funcoes : public TesteBanco {};
PESAGEM_AMBOS_BANCOS(Funcoes);

TEST_P(Funcoes, nomeEmpresa) {
    executar("INSERT INTO empresa (codigo_empresa, razao_social) VALUES (2, 'Frigorífico São João')");
    EXPECT_EQ(nomeEmpresa(2), "FRIGORíFICO SãO JOãO");
    EXPECT_EQ(nomeEmpresa(3), "");
    // Zero and negative codes never touch the database, even a closed one.
    conexao().Params.replaceInStrings(QRegularExpression("^SERVER NAME=.*$"), "SERVER NAME=sqlite:/nonexistent/x.db");
    // Closed after the path is spoiled, so a call that needed the database would have to open it
    // again and fail.
    conexao().Close();
    EXPECT_EQ(nomeEmpresa(0), "<Todas>");
    EXPECT_EQ(nomeEmpresa(-4), "<Todas>");
}

TEST_P(Funcoes, buscarValorLigaSoAChave) {
    executar("INSERT INTO parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) VALUES (7, 1, 'Bal01')");
    executar("INSERT INTO parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) VALUES (8, 2, 'BAL02')");
    // The key column may be an expression: upper(ESTACAO) lets "BAL01" find the row stored as
    // 'Bal01'.
    EXPECT_EQ(buscarValor("PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)", std::nullopt,
                          "BAL01").toInt(), 7);
    EXPECT_TRUE(buscarValor("PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)", std::nullopt,
                            "BAL99").isNull());
    // BAL02 exists, but for company 2, so the extra condition rules it out and the result is null.
    EXPECT_TRUE(buscarValor("PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)",
                            QString("codigo_empresa = 1"), "BAL02").isNull());
    // A key that looks like SQL stays a value.
    EXPECT_TRUE(buscarValor("PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)", std::nullopt,
                            "X' OR '1'='1").isNull());
}

TEST_P(Funcoes, proximoSequencialDaSuaPropriaMensagem) {
    const double a = proximoSequencial("telum_pec.sq_carcaca_pesagem");
    // Compared with the value just drawn and not with a fixed number, so the test does not depend
    // on where the sequence stands.
    EXPECT_EQ(proximoSequencial("telum_pec.sq_carcaca_pesagem"), a + 1);
    try {
        proximoSequencial("  telum_pec.sq_inexistente  ");
        FAIL();
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), "Sequence telum_pec.sq_inexistente não existe!");
    }
}

TEST_P(Funcoes, empresaPadraoDaSessao) {
    struct Caso {
        QString linha;
        int empresa;
    };
    for (const Caso& c : {Caso{"DEFAULT COMPANY=4", 4}, Caso{"DEFAULT COMPANY=quatro", 1}, Caso{"", 1}}) {
        // Closed first, so the session is set up again from the changed Params. An earlier DEFAULT
        // COMPANY line is left out below, so each case has its own line or none; without a number
        // there the company is 1.
        conexao().Close();
        QStringList params;
        for (const QString& p : conexao().Params)
            if (!p.startsWith("DEFAULT COMPANY")) params << p;
        if (!c.linha.isEmpty()) params << c.linha;
        conexao().Params = params;
        EXPECT_EQ(empresaSessao(), c.empresa) << c.linha.toStdString();
    }
}

TEST(DataModule, arquivoDeTraducaoEIdiomas) {
    QTemporaryDir pasta;
    {
        TDataModule_Library semArquivo(pasta.path());
        EXPECT_FALSE(semArquivo.cxLocalizer.Active);
        EXPECT_EQ(semArquivo.siLangDispatcher_Main.nomeIdiomaAtivo(), "Portuguese");
        semArquivo.siLangDispatcher_Main.setActiveLanguage(3);
        EXPECT_EQ(semArquivo.siLangDispatcher_Main.nomeIdiomaAtivo(), "English");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
        semArquivo.siLangDispatcher_Main.setActiveLanguage(4);  // ignored: still English
        EXPECT_EQ(QCoreApplication::translate("pesagem::TF_Single_Form5", "&Sair"), "E&xit");
        semArquivo.siLangDispatcher_Main.setActiveLanguage(1);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sim");
        // The source text is already Portuguese, so it comes back unchanged, while Qt's "&Yes"
        // needs a translation.
        EXPECT_EQ(QCoreApplication::translate("pesagem::TF_Single_Form5", "&Sair"), "&Sair");
        semArquivo.siLangDispatcher_Main.setActiveLanguage(2);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sí");
    }
    // The module gone, its catalogue goes with it: Qt's own texts again.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    QFile f(pasta.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Portugues]\nA=B\n");
    // Closed before the module below is built, so its constructor finds the whole text on disk.
    f.close();
    TDataModule_Library comArquivo(pasta.path());
    EXPECT_TRUE(comArquivo.cxLocalizer.Active);
    EXPECT_EQ(comArquivo.cxLocalizer.Language, 0);  // language 1 beyond the last selects the last
}
