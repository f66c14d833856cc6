// The library's application object linked into the test: the handshake, the clock check, the
// order of the library-wide objects.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTime>
#include <memory>

#include "aplicacao.h"
#include "data_module.h"
#include "erros.h"
#include "fechador_modal.h"
#include "funcoes.h"
#include "hospedeiro_teste.h"
#include "interface_gravada.h"
#include "transacao.h"

using namespace pesagem;
using teste::FechadorModal;

namespace {

// The local clock as an offset from the server's clock, read when the library asks for it.
// The library reads the server's clock (whole seconds, on this same machine) between the start
// of the try and this read: when the machine's second changed meanwhile (a loaded machine can
// take most of a second to open the screen), the two reads may differ by one and the try is
// repeated.
class RelogioDoServidor : public teste::InterfaceGravada {
public:
    qint64 desvioSegundos = 0;
    qint64 segundoDaTentativa = 0;
    bool leituraNaVirada = false;
    QDateTime agora() override {
        const QDateTime servidor = dataHoraServidor();
        leituraNaVirada = QDateTime::currentSecsSinceEpoch() != segundoDaTentativa;
        return servidor.addSecs(desvioSegundos);
    }
};

// Just after a second begins: the whole second is left for the try.
void esperarInicioDoSegundo() {
    while (QTime::currentTime().msec() > 100) QThread::msleep(5);
}

struct Linha {
    QString nome;
    QVariant valor;
    QVariant n;
};

struct CasoHandshake {
    const char* nome;
    QList<Linha> linhas;
    QStringList parametros;
    QString idioma;
    QStringList restantes;  // rows left in the table, by name
};

const QVariant kNulo = QVariant(QMetaType::fromType<QString>());

const CasoHandshake kCasos[] = {
    {"tabelaVazia", {}, {}, "Portuguese", {}},
    {"servidorEIdiomaEmOrdemDeN",
     {{"*BDE*SERVER NAME", "sqlite:/planta.db", 2}, {"*BDE*LANGUAGE", "3", 1}},
     {"LANGUAGE=3", "SERVER NAME=sqlite:/planta.db"},
     "English",
     {}},
    {"nomesRepetidosValeOPrimeiro",
     {{"*BDE*LANGUAGE", "3", 7}, {"*BDE*LANGUAGE", "2", 5}},
     {"LANGUAGE=2", "LANGUAGE=3"},
     "Spanish",
     {}},
    {"semOPrefixoNaoLidaNemApagada",
     {{"LANGUAGE", "3", 1},
      {"X*BDE*Y", "1", 2},
      {"BDE*LANGUAGE", "3", 3},
      {"*BDE*USER NAME", "operador", 4},
      {"*BDE*A*BDE*B", "v", 5},
      {"*bde*LANGUAGE", "3", 6}},
     {"USER NAME=operador", "AB=v"},
     "Portuguese",
     {"*bde*LANGUAGE", "BDE*LANGUAGE", "LANGUAGE", "X*BDE*Y"}},
    {"semOrdemVemPorUltimo",
     {{"*BDE*USER NAME", "b", QVariant(QMetaType::fromType<double>())}, {"*BDE*USER NAME", "a", 9}},
     {"USER NAME=a", "USER NAME=b"},
     "Portuguese",
     {}},
    {"idiomaNaoNumerico", {{"*BDE*LANGUAGE", "três", 1}}, {"LANGUAGE=três"}, "Portuguese", {}},
    {"idiomaNulo", {{"*BDE*LANGUAGE", kNulo, 1}}, {"LANGUAGE="}, "Portuguese", {}},
    // A value with a line break stays one parameter: it cannot add another one.
    {"quebraDeLinhaNoValor",
     {{"*BDE*PASSWORD", "x\nLANGUAGE=3", 1}},
     {"PASSWORD=x\nLANGUAGE=3"},
     "Portuguese",
     {}},
};

class Handshake : public teste::TesteHospedeiro {
protected:
    RelogioDoServidor ui;
    std::unique_ptr<TAplicacao> app = std::make_unique<TAplicacao>(ui);
    void TearDown() override {
        app.reset();
        TesteHospedeiro::TearDown();
    }
    TDataModule_Library& modulo() { return *app->DataModule_Library; }
};
PESAGEM_AMBOS_BANCOS(Handshake);

}  // namespace

TEST_P(Handshake, linhasDoHospedeiroViramParametrosEIdioma) {
    for (const CasoHandshake& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        // Every case starts from a synchronised library in English.
        inserir("*BDE*LANGUAGE", "3", 1);
        app->DBSync(handle());
        ASSERT_EQ(modulo().siLangDispatcher_Main.nomeIdiomaAtivo(), "English");

        for (const Linha& l : caso.linhas) inserir(l.nome, l.valor, l.n);
        app->DBSync(handle());
        EXPECT_EQ(modulo().Database1.Params, caso.parametros);
        EXPECT_EQ(modulo().siLangDispatcher_Main.nomeIdiomaAtivo(), caso.idioma);
        // The screens' texts read in the language the host asked for.
        const QMap<QString, QString> sair = {
            {"Portuguese", "&Sair"}, {"Spanish", "&Salir"}, {"English", "E&xit"}};
        EXPECT_EQ(QCoreApplication::translate("pesagem::TF_Single_Form5", "&Sair"),
                  sair.value(caso.idioma));
        EXPECT_TRUE(modulo().Database1.adotado());
        EXPECT_EQ(nomesNaTabela(), caso.restantes);
        db::TQuery(*hospedeiro, {}, "DELETE FROM telum_session").ExecSQL();
    }
}

TEST_P(Handshake, correNaSessaoETransacaoDoHospedeiro) {
    inserir("*BDE*USER NAME", "gravada", 1);  // committed before
    {
        db::Transacao t(*hospedeiro);
        inserir("*BDE*LANGUAGE", "3", 2);  // never committed
        app->DBSync(handle());
        EXPECT_EQ(modulo().Database1.Params, QStringList({"USER NAME=gravada", "LANGUAGE=3"}));
        EXPECT_EQ(modulo().siLangDispatcher_Main.nomeIdiomaAtivo(), "English");
        // The library's statements are part of the host's transaction...
        EXPECT_TRUE(nomesNaTabela().isEmpty());
        // ...and so is Data_Base: it reads what the host has not committed.
        inserir("NAO_COMMITADA", "1", 3);
        db::TQuery q("Data_Base", {}, "SELECT COUNT(*) AS n FROM telum_session");
        q.Open();
        EXPECT_EQ(q.asInteger("n"), 1);
    }  // rolled back: the committed row is back, the deletion belonged to the host's transaction
    EXPECT_EQ(nomesNaTabela(), QStringList{"*BDE*USER NAME"});
    // Dropping the library's copy leaves the host's session open.
    app.reset();
    EXPECT_TRUE(hospedeiro->conexao().isOpen());
    EXPECT_EQ(nomesNaTabela(), QStringList{"*BDE*USER NAME"});
}

TEST_P(Handshake, conexaoQueNaoEstaAbertaOuTabelaComFalhaDeixamOHospedeiroIntacto) {
    db::Transacao t(*hospedeiro);
    inserir("*BDE*LANGUAGE", "3", 1);
    QSqlDatabase fechada;
    EXPECT_THROW(app->DBSync(nullptr), Erro);
    EXPECT_THROW(app->DBSync(&fechada), Erro);
    EXPECT_FALSE(modulo().Database1.Connected());
    EXPECT_EQ(nomesNaTabela(), QStringList{"*BDE*LANGUAGE"});
    t.commit();

    // The handshake query itself fails (the session's table has other columns, or the host made
    // none): the error reaches the caller, nothing is left connected.
    QSqlQuery sombra(*handle());
    ASSERT_TRUE(sombra.exec("DROP TABLE telum_session")) << sombra.lastError().text().toStdString();
    EXPECT_THROW(app->DBSync(handle()), ErroBancoDados);
    EXPECT_FALSE(modulo().Database1.Connected());
    ASSERT_TRUE(sombra.exec("CREATE TEMP TABLE telum_session (x INTEGER)"))
        << sombra.lastError().text().toStdString();
    EXPECT_THROW(app->DBSync(handle()), ErroBancoDados);
    EXPECT_FALSE(modulo().Database1.Connected());
    db::TQuery q(*hospedeiro, {}, "SELECT 1 AS um");
    q.Open();
    EXPECT_EQ(q.asInteger("um"), 1);
}

// A host that reconnects and synchronises again: the library's prepared statements follow it to
// the new session instead of failing on the closed one.
TEST_P(Handshake, novoDBSyncLevaAsConsultasParaANovaSessao) {
    inserir("SESSAO", "A", 1);
    app->DBSync(handle());
    db::TQuery q("Data_Base", {}, "SELECT c_value FROM telum_session WHERE name = :n");
    q.setParam("n", "SESSAO");
    q.Open();
    EXPECT_EQ(q.asString("c_value"), "A");

    hospedeiro->Close();
    hospedeiro->Open();
    db::criarTabelaSessao(*hospedeiro);
    inserir("SESSAO", "B", 1);
    app->DBSync(handle());
    ASSERT_NO_THROW(q.Open());
    EXPECT_EQ(q.asString("c_value"), "B");
}

// After a failed handshake the library refuses to work rather than open a connection of its own
// with the installation's settings; the next handshake that succeeds lifts the refusal.
TEST_P(Handshake, DBSyncQueFalhouRecusaATelaAteOProximo) {
    inserir("SESSAO", "do hospedeiro", 1);
    QSqlDatabase fechada;
    EXPECT_THROW(app->DBSync(&fechada), Erro);
    try {
        app->Ex_F_PesagemAbateNovo(true);
        ADD_FAILURE() << "the screen opened after a failed DBSync";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.mensagem().startsWith("A sincronização com o programa hospedeiro (DBSync) "
                                            "falhou: "))
            << e.mensagem().toStdString();
    }
    EXPECT_THROW(db::TQuery("Data_Base", {}, "SELECT 1 AS um").Open(), Erro);
    EXPECT_FALSE(modulo().Database1.Connected());

    app->DBSync(handle());
    db::TQuery q("Data_Base", {}, "SELECT c_value FROM telum_session WHERE name = 'SESSAO'");
    q.Open();
    EXPECT_EQ(q.asString("c_value"), "do hospedeiro");
}

TEST_P(Handshake, cadaSessaoTemAsSuasLinhas) {
    // Another station's host on the same database, in its own session, with committed rows.
    db::TDatabase outro("Outro hospedeiro");
    banco->apontar(outro);
    outro.AfterConnect = [](db::TDatabase& c) { configurarSessao(c); };
    db::criarTabelaSessao(outro);
    inserirEm(outro, "*BDE*LANGUAGE", "2", 1);
    inserirEm(outro, "*BDE*PASSWORD", "senha-do-outro", 2);
    inserir("*BDE*LANGUAGE", "3", 1);

    app->DBSync(handle());
    EXPECT_EQ(modulo().Database1.Params, QStringList{"LANGUAGE=3"});
    EXPECT_TRUE(nomesNaTabela().isEmpty());

    // The other station's library still finds its own rows, and only those.
    RelogioDoServidor outraUi;
    TAplicacao outraApp(outraUi);
    outraApp.DBSync(&outro.conexao());
    EXPECT_EQ(outraApp.DataModule_Library->Database1.Params,
              QStringList({"LANGUAGE=2", "PASSWORD=senha-do-outro"}));
    EXPECT_EQ(outraApp.DataModule_Library->siLangDispatcher_Main.nomeIdiomaAtivo(), "Spanish");
    EXPECT_EQ(modulo().siLangDispatcher_Main.nomeIdiomaAtivo(), "English");
}

namespace {
struct CasoRelogio {
    const char* nome;
    qint64 localMenosServidor;
    bool modal;
    bool telaAbre;
};
const CasoRelogio kRelogios[] = {
    {"servidorTresHorasAdiante", -3 * 3600, true, true},
    {"servidorTresHorasAtras", 3 * 3600, true, true},
    {"servidorTresHorasEUmSegundoAdiante", -3 * 3600 - 1, true, false},
    {"servidorTresHorasEUmSegundoAtras", 3 * 3600 + 1, true, false},
    {"naoModalSemVerificacao", -3 * 3600 - 1, false, true},
};
}  // namespace

TEST_P(Handshake, verificacaoDoRelogioDoServidor) {
    app->DBSync(handle());
    for (const CasoRelogio& caso : kRelogios) {
        SCOPED_TRACE(caso.nome);
        ui.desvioSegundos = caso.localMenosServidor;
        QPointer<QWidget> telaModal;
        std::unique_ptr<FechadorModal> fechador;
        for (int tentativa = 0; tentativa < 10; ++tentativa) {
            ui.caixas.clear();
            ui.leituraNaVirada = false;
            fechador = std::make_unique<FechadorModal>([&](QWidget* w) { telaModal = w; });
            esperarInicioDoSegundo();
            ui.segundoDaTentativa = QDateTime::currentSecsSinceEpoch();
            app->Ex_F_PesagemAbateNovo(caso.modal);
            QCoreApplication::processEvents();
            if (!ui.leituraNaVirada) break;
            delete app->F_PesagemAbateNovo.data();  // a non-modal screen opened on a doubtful read
        }
        ASSERT_FALSE(ui.leituraNaVirada) << "every try read the clocks across a second";
        if (caso.modal) {
            EXPECT_EQ(fechador->titulos,
                      caso.telaAbre ? QStringList{"Pesagem Abate"} : QStringList{});
            EXPECT_TRUE(telaModal.isNull());  // destroyed after the call
            EXPECT_TRUE(app->F_PesagemAbateNovo.isNull());
        } else {
            ASSERT_FALSE(app->F_PesagemAbateNovo.isNull());
            EXPECT_TRUE(app->F_PesagemAbateNovo->isVisible());
            EXPECT_EQ(app->F_PesagemAbateNovo->windowTitle(), "Pesagem Abate");
            EXPECT_TRUE(fechador->titulos.isEmpty());
        }
        if (caso.telaAbre) {
            EXPECT_TRUE(ui.caixas.isEmpty());
        } else {
            ASSERT_EQ(ui.caixas.size(), 1);
            EXPECT_EQ(ui.caixas[0].texto,
                      "Data/hora do servidor é muito diferente do computador local.");
            EXPECT_EQ(ui.caixas[0].tipo, TipoMensagem::Aviso);
        }
    }
}

TEST(RelogiosDivergem, limiteEstrito) {
    const QDateTime s(QDate(2026, 3, 1), QTime(1, 30, 0));
    EXPECT_FALSE(relogiosDivergem(s, s.addSecs(3 * 3600)));
    EXPECT_FALSE(relogiosDivergem(s, s.addSecs(-3 * 3600)));
    EXPECT_TRUE(relogiosDivergem(s, s.addMSecs(3 * 3600 * 1000 + 1)));
    EXPECT_TRUE(relogiosDivergem(s, s.addMSecs(-3 * 3600 * 1000 - 1)));
    EXPECT_TRUE(relogiosDivergem(s, s.addDays(-1)));  // across midnight
}

TEST(ObjetosDaBiblioteca, criadosEmOrdemLiberadosEmOrdemRelatorioFicaAteODescarregar) {
    teste::InterfaceGravada ui;
    auto app = std::make_unique<TAplicacao>(ui);
    EXPECT_EQ(app->janela(), nullptr);  // nothing made before the first call
    app->garantirObjetos();
    QStringList criados;
    for (QObject* o : app->janela()->children()) criados << o->objectName();
    EXPECT_EQ(criados, QStringList({"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                    "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"}));
    EXPECT_NO_THROW(db::Sessao::padrao().database("Data_Base"));

    QStringList liberados;
    for (QObject* o : app->janela()->children())
        QObject::connect(o, &QObject::destroyed,
                         [&liberados, nome = o->objectName()] { liberados << nome; });
    app->LibExit();
    EXPECT_EQ(liberados, QStringList({"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                      "F_Erro", "DataModule_Library"}));
    EXPECT_TRUE(app->F_PesquisaGlobal.isNull());
    EXPECT_TRUE(app->F_Erro.isNull());
    EXPECT_EQ(app->DataModule_Library, nullptr);
    EXPECT_FALSE(app->F_PesquisaGlobal5Report.isNull());
    EXPECT_THROW(db::Sessao::padrao().database("Data_Base"), Erro);
    EXPECT_THROW(app->DBSync(nullptr), Erro);  // no export after LibExit

    app.reset();  // the library unloads
    EXPECT_EQ(liberados.last(), "F_PesquisaGlobal5Report");
}
