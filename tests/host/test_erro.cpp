// The error form: the database's translation, the technical information on the clipboard, and
// the road of the online accounting's errors.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "contabilizacao_inconsistencia.h"
#include "erro.h"
#include "erros.h"
#include "fechador_modal.h"
#include "fixture.h"
#include "formatos.h"
#include "funcoes.h"
#include "guarda.h"
#include "interface_gravada.h"

using namespace pesagem;
using teste::FechadorModal;

namespace {
// Each test drives one error form against a database seeded with a single translation and a single
// company. The form is built on the recording interface, so `ui` must stay declared before `erro`:
// members are destroyed in reverse order and the form goes first.
class FormularioErro : public teste::TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        ui.formulariosReais = true;  // these tests look at the form itself
        // Fixes the short date format, so that expected texts such as 04/05/2026 do not depend on
        // the machine's locale.
        definirFormatoDataCurta("dd/MM/yyyy");
        executar(
            "INSERT INTO mensagem_erro (id_mensagem_erro, padrao, mensagem)"
            " VALUES (1, 'ORA-00001', 'Registro já existe.')");
        executar(
            "INSERT INTO empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Sul')");
    }
    // Queues one accounting inconsistency for the company made in SetUp. The key comes from the
    // id, so id 2 gives K2, which lets a test tell from the key which row it is looking at.
    void pendente(int id, const QDate& data, const QString& especie, const QString& descricao) {
        executar(
            "INSERT INTO inconsistencia_contabil_pendente (id_inconsistencia, codigo_empresa,"
            " data, chave, especie, documento, descricao_erro)"
            " VALUES (:id, 1, :data, :chave, :especie, 'NF 10', :descricao)",
            {{"id", id},
             {"data", data},
             {"chave", "K" + QString::number(id)},
             {"especie", especie},
             {"descricao", descricao}});
    }
    // A table name cannot be bound as a parameter, so it is joined into the statement; callers
    // pass literal names.
    int contar(const QString& tabela) { return valor("SELECT COUNT(*) FROM " + tabela).toInt(); }

    teste::InterfaceGravada ui;
    TF_Erro erro{ui};
};
PESAGEM_AMBOS_BANCOS(FormularioErro);
}  // namespace

TEST_P(FormularioErro, mostraATraducaoECopiaAsInformacoesTecnicas) {
    const QString bruta = "ORA-00001: unique constraint (TELUM_PEC.PK_CARCACA) violated";
    QString memo;
    // Must exist before Translate, which blocks while the dialog is open; this callback runs
    // inside that wait. The click closes the form as accepted. Without it the helper would close
    // the window itself and the result would be Rejected.
    FechadorModal fechador([&](QWidget*) {
        memo = erro.Memo1->toPlainText();
        erro.Copiarinformaestcnicas1->trigger();
        erro.SpeedButton1->click();
    });
    erro.Translate(Erro(bruta));
    EXPECT_EQ(fechador.titulos, QStringList{"Mensagem"});
    EXPECT_EQ(memo, "Registro já existe.");
    EXPECT_EQ(erro.sMensagemTecnica, bruta);
    EXPECT_EQ(erro.result(), QDialog::Accepted);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "****** Mensagem Exibida ******\nRegistro já existe.\n\n"
              "****** Mensagem Técnica ******\n" +
                  bruta + "\n");
}

TEST_P(FormularioErro, enterFechaComOK) {
    FechadorModal fechador([&](QWidget* w) {
        // A window shortcut only fires in the active window; on a busy machine activation can
        // come after the dialog is shown.
        w->activateWindow();
        // A failed assertion here leaves only the lambda. The helper then closes the window, and
        // the Accepted check after Translate fails too.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Return);
    });
    erro.Translate(std::runtime_error("falha sem tradução"));
    EXPECT_EQ(fechador.titulos, QStringList{"Mensagem"});
    EXPECT_EQ(erro.result(), QDialog::Accepted);
    EXPECT_FALSE(erro.isVisible());
    EXPECT_EQ(erro.Memo1->toPlainText(), "falha sem tradução");  // no pattern: the raw text
}

// The accounting marker is matched by case: in lowercase the error gets the ordinary message form,
// and the pending row stays where it was.
TEST_P(FormularioErro, ctbOnlineEmMinusculasSegueOCaminhoNormal) {
    pendente(1, QDate(2026, 5, 4), "NF", "conta inexistente");
    FechadorModal fechador;
    erro.Translate(Erro("falha ctb_online no lançamento"));
    EXPECT_EQ(fechador.titulos, QStringList{"Mensagem"});
    EXPECT_EQ(contar("inconsistencia_contabil_pendente"), 1);
    EXPECT_EQ(contar("inconsistencia_contabilizacao"), 0);
}

TEST_P(FormularioErro, contabilizacaoComInconsistenciasMostraAListaELimpa) {
    // 240 + 22 = 262 characters, so a text cut at 250 would end in "FIM-DA-DES" and the search for
    // the whole marker in the report would fail.
    const QString longa = QString("x").repeated(240) + "FIM-DA-DESCRICAO-LONGA";
    pendente(1, QDate(2026, 5, 4), "NF", "conta inexistente");
    // Inserted last but dated a day earlier, so K2 comes first only if the list is sorted by date
    // and not by id or insertion.
    pendente(2, QDate(2026, 5, 3), "CT", longa);
    const QString hoje = dataCurta(dataHoraServidor().date());
    // Starts at -1 so that a callback that never ran cannot pass for an empty list.
    int linhas = -1;
    QString total, periodo, empresa, primeiraChave, relatorio;
    // The values are copied out while the window is open, because the test has no hold on it once
    // Translate returns.
    FechadorModal fechador([&](QWidget* w) {
        auto* tela = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
        ASSERT_NE(tela, nullptr);
        linhas = tela->grdInconsistencia->model()->rowCount();
        primeiraChave = tela->grdInconsistencia->model()->index(0, 2).data().toString();
        total = tela->lblTotal->text();
        periodo = tela->sPeriodoContabil;
        empresa = tela->sEmpresaContabil;
        relatorio = tela->montarRelatorio()->toPlainText();
    });
    erro.Translate(Erro("ORA-20001: CTB_ONLINE lançamento rejeitado"));
    EXPECT_EQ(fechador.titulos, QStringList{"Inconsistências Contábeis"});
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(primeiraChave, "K2");  // ordered by date
    EXPECT_EQ(total, "Total:2");
    // Both ends of the period are the server's current day, not the May dates of the pending rows.
    EXPECT_EQ(periodo, hoje + " a " + hoje);
    // Only the ASCII letters are raised to capitals; the accented í stays as stored.
    EXPECT_EQ(empresa, "FRIGORíFICO SUL");
    EXPECT_TRUE(relatorio.contains("Relação Inconsistências Contabilização"));
    EXPECT_TRUE(relatorio.contains("Período: " + hoje + " a " + hoje));
    EXPECT_TRUE(relatorio.contains("FIM-DA-DESCRICAO-LONGA"));  // the full text, not the 250
    EXPECT_TRUE(erro.sMensagemTecnica.isEmpty());               // the raw message is not shown
    EXPECT_EQ(contar("inconsistencia_contabil_pendente"), 0);
    EXPECT_EQ(contar("inconsistencia_contabilizacao"), 0);
}

// The marker alone is not enough: with no pending row, neither the list nor the message form
// opens.
TEST_P(FormularioErro, contabilizacaoSemInconsistenciaNaoMostraNada) {
    FechadorModal fechador;
    erro.Translate(Erro("CTB_ONLINE"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fechador.titulos.isEmpty());
    EXPECT_EQ(contar("inconsistencia_contabilizacao"), 0);
}

TEST_P(FormularioErro, falhaDoBancoAoTraduzirNaoDerrubaNada) {
    // Data_Base adopts a connection that then goes away.
    db::TDatabase outra("Outra");
    banco->apontar(outra);
    modulo->Database1.adotar(outra.conexao());
    outra.Close();
    // Looking up the translation needs the database, so called directly Translate lets the
    // database error out. Below, the same failure happens inside the installed handler, and
    // executarGuardado must contain it.
    EXPECT_THROW(erro.Translate(Erro("qualquer")), ErroBancoDados);
    instalarManipuladorExcecao([this](const std::exception& e) { erro.Translate(e); });
    EXPECT_NO_THROW(executarGuardado([] { throw Erro("outra falha"); }));
    // The handler captures this fixture, so it is removed before the test ends and the fixture is
    // destroyed.
    instalarManipuladorExcecao({});
    EXPECT_FALSE(erro.isVisible());
}

TEST_P(FormularioErro, relatorioSemImpressoraViraPdf) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "há uma impressora instalada";
    pendente(1, QDate(2026, 5, 4), "NF", "conta inexistente");
    // No Translate runs in this test, so it calls the database function itself before the window
    // loads its list.
    executar("SELECT grava_inconsistencia()");
    QTemporaryDir pasta;
    TF_ProcessarContabilizacaoInconsistencia tela(ui);
    tela.abrirInconsistencias();
    // Set before the click, so that the PDF lands in the temporary folder and is deleted with it.
    tela.pastaRelatorio = pasta.path();
    tela.B_Imprime->click();
    const QStringList pdfs = QDir(pasta.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    QFile pdf(pasta.filePath(pdfs[0]));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    ASSERT_EQ(ui.caixas.size(), 1);
    // The one message shown must carry the full path of the file, since `pdf` was opened by that
    // path.
    EXPECT_TRUE(ui.caixas[0].texto.contains(pdf.fileName()));
}

// Without windows (unattended running) neither form opens: what they show goes to the interface,
// with the raw message beside the translation.
TEST_P(FormularioErro, semJanelasOsFormulariosVaoParaAInterface) {
    ui.formulariosReais = false;
    pendente(1, QDate(2026, 5, 4), "NF", "conta inexistente");
    FechadorModal fechador;
    const QString bruta = "ORA-00001: unique constraint violated";
    erro.Translate(Erro(bruta));
    erro.Translate(std::runtime_error("falha sem tradução"));
    erro.Translate(Erro("ORA-20001: CTB_ONLINE lançamento rejeitado"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fechador.titulos.isEmpty());
    ASSERT_EQ(ui.formularios.size(), 3);
    EXPECT_EQ(ui.formularios[0].titulo, "Mensagem");
    // The raw message follows on its own line only when a translation replaced it; the
    // untranslated error in the next entry appears once.
    EXPECT_EQ(ui.formularios[0].texto, "Registro já existe.\n" + bruta);
    EXPECT_EQ(ui.formularios[1].texto, "falha sem tradução");
    EXPECT_EQ(ui.formularios[2].titulo, "Inconsistências Contábeis");
    // One line for each inconsistency, fields parted by bars, then the total.
    EXPECT_EQ(ui.formularios[2].texto,
              "1 | 04/05/2026 | K1 | NF | NF 10 | conta inexistente\nTotal:1");
    EXPECT_EQ(contar("inconsistencia_contabilizacao"), 0);
}
