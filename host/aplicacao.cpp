#include "aplicacao.h"

#include <QApplication>

#include "conexao.h"
#include "consulta.h"
#include "data_module.h"
#include "erros.h"
#include "funcoes.h"
#include "guarda.h"
#include "interface_usuario.h"

namespace pesagem {

namespace {
// The data module as a child of the application window, so that it is freed in its turn.
class DonoModulo : public QObject {
public:
    explicit DonoModulo(QObject* pai) : QObject(pai) { setObjectName("DataModule_Library"); }
    TDataModule_Library modulo;
};

const qint64 kTresHorasMs = 3LL * 60 * 60 * 1000;
}  // namespace

QStringList lerParametrosSessao(db::TDatabase& conexao) {
    // The asterisks are literal: only % is a wildcard in LIKE. Rows without n_value come last
    // on every database, as the plant's databases have always sorted them.
    db::TQuery q(conexao, {},
                 "select * from telum_session where name like '*BDE*%'"
                 " order by case when n_value is null then 1 else 0 end, n_value");
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.asString("name").remove("*BDE*") + "=" + q.asString("c_value");
    db::TQuery(conexao, {}, "delete from telum_session where name like '*BDE*%'").ExecSQL();
    return linhas;
}

bool relogiosDivergem(const QDateTime& servidor, const QDateTime& local) {
    const qint64 diferenca = servidor.msecsTo(local);
    return diferenca > kTresHorasMs || diferenca < -kTresHorasMs;
}

TAplicacao::TAplicacao(InterfaceUsuario& ui) : ui_(ui) {}

TAplicacao::~TAplicacao() {
    if (F_Erro) instalarManipuladorExcecao({});
    // Widgets can only be freed while the application exists; without it the process is ending.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    for (const QPointer<TF_PesagemAbateNovo>& tela : telas_) delete tela.data();
    delete janela_;
}

void TAplicacao::garantirObjetos() {
    if (liberados_) throw Erro("A biblioteca já foi finalizada (LibExit)");
    if (janela_) return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Erro("A biblioteca precisa da QApplication do programa hospedeiro");
    janela_ = new QWidget;
    janela_->setObjectName("Application");
    F_PesquisaGlobal = new TF_PesquisaGlobal(janela_);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(janela_);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(janela_);
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(janela_);
    F_Erro = new TF_Erro(ui_, janela_);
    auto* dono = new DonoModulo(janela_);
    donoModulo_ = dono;
    DataModule_Library = &dono->modulo;
}

void TAplicacao::DBSync(const QSqlDatabase* handle) {
    garantirObjetos();
    instalarManipuladorExcecao([this](const std::exception& e) {
        if (!F_Erro) throw Erro(mensagemDe(e));
        F_Erro->Translate(e);
    });
    db::TDatabase& banco = DataModule_Library->Database1;
    banco.Close();
    try {
        if (!handle) throw Erro("DBSync recebeu uma conexão nula do programa hospedeiro");
        banco.adotar(*handle);
        const QStringList parametros = lerParametrosSessao(banco);
        // The parameter list can only be replaced while not connected.
        banco.Close();
        banco.Params = parametros;
        banco.adotar(*handle);
    } catch (const std::exception& e) {
        banco.Close();  // only our copy; the host's session stays as it was
        // Until a handshake succeeds the library has no session of the host's to run on; opening
        // one of its own would weigh on another database than the host's.
        banco.recusarAbertura(
            "A sincronização com o programa hospedeiro (DBSync) falhou: " + mensagemDe(e) +
            "\nA estação não abre outra conexão por conta própria; chame DBSync de novo com a "
            "conexão do programa hospedeiro aberta.");
        throw;
    }
    bool ok = false;
    int idioma = banco.parametro("LANGUAGE").trimmed().toInt(&ok);
    if (!ok) idioma = 1;
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(idioma);
}

void TAplicacao::Ex_F_PesagemAbateNovo(bool modal) {
    garantirObjetos();
    const QString recusa = DataModule_Library->Database1.recusa();
    if (!recusa.isEmpty()) throw Erro(recusa);
    // A window of its own, not a child of the hidden application window: closing the last one
    // ends a host that runs until its last window closes.
    auto* tela = new TF_PesagemAbateNovo(nullptr);
    F_PesagemAbateNovo = tela;
    if (!metricas) metricas = std::make_unique<ServicoMetricas>();
    metricas->observar(tela->controlador(), DataModule_Library->Database1);
    if (!modal) {
        telas_.removeAll(nullptr);
        telas_ << tela;
        tela->show();
        return;
    }
    std::unique_ptr<TF_PesagemAbateNovo> dono(tela);  // a modal screen lives for this call only
    const QDateTime servidor = dataHoraServidor();
    const QDateTime local = ui_.agora();
    if (relogiosDivergem(servidor, local)) {
        ui_.mensagem(QCoreApplication::translate("pesagem::TAplicacao", "Aviso"),
                     QCoreApplication::translate(
                         "pesagem::TAplicacao",
                         "Data/hora do servidor é muito diferente do computador local."),
                     TipoMensagem::Aviso);
        return;
    }
    tela->exec();
}

void TAplicacao::LibExit() {
    liberados_ = true;
    metricas.reset();  // the heartbeat's last row
    if (!janela_) return;
    if (F_Erro) instalarManipuladorExcecao({});
    delete F_PesquisaGlobal.data();
    delete F_PesquisaGlobal2.data();
    delete F_PesquisaGlobal5.data();
    delete F_Erro.data();
    DataModule_Library = nullptr;
    delete donoModulo_;
    donoModulo_ = nullptr;
}

}  // namespace pesagem
