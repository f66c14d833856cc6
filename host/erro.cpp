/*
 * Turns an exception into what the operator sees. Translate takes the text from mensagemDe and
 * either sends it to the database for translation and shows the dialog, or, for accounting errors,
 * records, lists and clears the inconsistencies. Both paths use the connection registered as
 * "Data_Base", so a failure there leaves Translate as a new exception. The raw text stays in
 * sMensagemTecnica for the clipboard until the next translated error replaces it.
 */
#include "erro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <memory>

#include "conexao.h"
#include "consulta.h"
#include "contabilizacao_inconsistencia.h"
#include "erros.h"
#include "interface_usuario.h"
#include "transacao.h"

namespace pesagem {

namespace {
const QString kAliasPlanta = QStringLiteral("Data_Base");
const QColor kMarinho(0, 0, 128);

// Runs the statements in order inside one transaction; an exception from one of them skips the
// rest and the commit.
void executarBloco(const QStringList& instrucoes) {
    db::TDatabase& banco = db::Sessao::padrao().database(kAliasPlanta);
    db::Transacao t(banco);
    for (const QString& sql : instrucoes) db::TQuery(banco, {}, sql).ExecSQL();
    t.commit();
}
}  // namespace

// An Erro gives its own message as it is, even if empty. For other exceptions what() is read as
// UTF-8, and a blank text is replaced so that the form has something to show.
QString mensagemDe(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const Erro*>(&e)) return erro->mensagem();
    const QString texto = QString::fromUtf8(e.what());
    return texto.trimmed().isEmpty() ? QStringLiteral("Erro sem descrição.") : texto;
}

// Places everything at fixed coordinates in a form of fixed size: the memo ends at 80 + 383 = 463,
// which leaves the same 16 pixels on the right as the icon has on the left.
TF_Erro::TF_Erro(InterfaceUsuario& ui, QWidget* dono) : QDialog(dono), ui_(ui) {
    setObjectName("F_Erro");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);

    // Draws the border that the frameless window lacks. It covers the whole form, so it is created
    // first: later siblings are stacked above it.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(rect());
    Image1->setFrameShape(QFrame::Box);
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setGeometry(16, 16, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setGeometry(80, 16, 383, 140);
    QPalette texto = Memo1->palette();
    texto.setColor(QPalette::Text, kMarinho);
    Memo1->setPalette(texto);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setGeometry(199, 168, 80, 28);
    QFont negrito = SpeedButton1->font();
    negrito.setBold(true);
    SpeedButton1->setFont(negrito);
    QPalette botao = SpeedButton1->palette();
    botao.setColor(QPalette::ButtonText, kMarinho);
    SpeedButton1->setPalette(botao);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName("Copiarinformaestcnicas1");
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            [this] { Copiarinformaestcnicas1Click(); });
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName("Fechar1");
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // A shortcut needs its action on a visible widget. With the action on the dialog too, Return
    // and the keypad's Enter close the form while the popup menu is shut.
    addAction(Fechar1);
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    // Replaces the editor's standard context menu with PopupMenu1; popup expects screen
    // coordinates, hence the mapping.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
    retraduzir();
}

void TF_Erro::retraduzir() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retraduzir();
}

void TF_Erro::Translate(const std::exception& E) {
    const QString mensagem = mensagemDe(E);
    // Accounting errors leave here: this form is not shown and sMensagemTecnica keeps its earlier
    // text.
    if (mensagem.contains("CTB_ONLINE", Qt::CaseSensitive)) {
        processarContabilizacao();
        return;
    }
    sMensagemTecnica = mensagem;
    db::TQuery q(kAliasPlanta, {}, "SELECT mensagem_erro(:mensagem) AS mensagem");
    // Bound as a parameter, so quotes in the message cannot break the statement.
    q.setParam("mensagem", mensagem);
    q.Open();
    Memo1->setPlainText(q.asString("mensagem"));
    // Centres the form on the space free of task bars. For 1920 by 1040 at the origin the centres
    // are (959, 519) and (239, 103), so the form moves to (720, 416).
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    SpeedButton1->setFocus();
    // Without windows the raw text goes along: there is no menu to copy it from.
    QString texto = Memo1->toPlainText();
    // Skipped when the translation equals the raw text, which would otherwise appear twice.
    if (texto != sMensagemTecnica) texto += "\n" + sMensagemTecnica;
    ui_.formulario(*this, texto);
}

void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList linhas = {"****** Mensagem Exibida ******", Memo1->toPlainText(), "",
                                "****** Mensagem Técnica ******", sMensagemTecnica};
    QGuiApplication::clipboard()->setText(linhas.join('\n') + '\n');
}

// The recording is committed before the screen reads the table. If it throws, nothing is listed or
// cleared.
void TF_Erro::processarContabilizacao() {
    executarBloco({"SELECT grava_inconsistencia()"});
    // Holds a failure of the list until the clearing is done. Should the clearing throw as well,
    // that exception is the one that leaves and this one is dropped.
    std::exception_ptr falha;
    try {
        auto tela = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(ui_);
        tela->Q_Inconsistencia.Close();
        tela->abrirInconsistencias();
        // With no rows recorded the screen is not shown. It is destroyed at the end of this block,
        // before its table is emptied.
        if (tela->Q_Inconsistencia.RecordCount() > 0) ui_.formulario(*tela, tela->textoLista());
    } catch (...) {
        falha = std::current_exception();
    }
    // The recorded inconsistencies are cleared whatever happened with the list.
    executarBloco({"SELECT zera_inconsistencia()", "DELETE FROM inconsistencia_contabilizacao"});
    if (falha) std::rethrow_exception(falha);
}

}  // namespace pesagem
