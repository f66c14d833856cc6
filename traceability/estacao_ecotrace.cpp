#include "estacao_ecotrace.h"

#include <QCoreApplication>

#include "autenticacao.h"
#include "backend.h"
#include "conexao.h"
#include "guarda.h"
#include "recursos_api.h"
#include "trabalhador_ecotrace.h"

namespace pesagem {

void configurarSessaoEcoTrace(const QString& nomeConexao, int codigoEmpresa) {
    db::TDatabase& conexao = db::Sessao::padrao().database(nomeConexao);
    conexao.backend().habilitarPapel(conexao.conexao(), conexao.configuracao.papel,
                                     conexao.configuracao.senhaPapel);
    db::TQuery(conexao, {}, "SELECT set_nls_parameters()").ExecSQL();
    db::TQuery empresa(conexao, {}, "SELECT set_empresa(:codigo_empresa)");
    empresa.setParam("codigo_empresa", codigoEmpresa);
    empresa.ExecSQL();
}

void DBEcotraceAfterConnect(db::TDatabase& conexao, int codigoEmpresa) {
    configurarSessaoEcoTrace(conexao.DatabaseName, codigoEmpresa);
}

EcoTraceEstacao::EcoTraceEstacao(db::TDatabase& principal)
    : Q_TestaMetodo(principal, "Q_TestaMetodo",
                    "select id_integracao_api from integracao_api where nome = 'ECOTRACE'"),
      principal_(principal) {
    CDS_AtualizaPesoResgate.adicionarCampo("PESO", TipoCampoDados::Real);
    CDS_AtualizaPesoResgate.adicionarCampo("CARCACA", TipoCampoDados::Inteiro);
    CDS_AtualizaPesoResgate.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
    CDS_AtualizaPesoResgate.adicionarCampo("SEQUENCIA", TipoCampoDados::Inteiro);
    CDS_AtualizaPesoResgate.adicionarCampo("ID_LOTE_ECOTRACE", TipoCampoDados::Texto, 40);
    CDS_CancelaPeso.adicionarCampo("CARCACA", TipoCampoDados::Inteiro);
    CDS_CancelaPeso.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
    CDS_CancelaPeso.adicionarCampo("SEQUENCIA", TipoCampoDados::Inteiro);
    CDS_CancelaPeso.adicionarCampo("ID_LOTE_ECOTRACE", TipoCampoDados::Texto, 40);
}

EcoTraceEstacao::~EcoTraceEstacao() {
    oFMXAutenticacao.reset();
    oLEcoTrace.reset();  // sends what is pending first
}

bool EcoTraceEstacao::possuiIntegracaoEcoTrace() {
    // Read once: a registry row added later counts for screens opened afterwards.
    if (!Q_TestaMetodo.Active()) Q_TestaMetodo.Open();
    return !Q_TestaMetodo.IsEmpty();
}

bool EcoTraceEstacao::permiteAtualizarPesoEcoTrace() {
    return possuiIntegracaoEcoTrace() && modoClassificacaoFinal_ == 0;
}

void EcoTraceEstacao::criarClienteEcoTrace(int codigoEmpresa, double modoClassificacaoFinal) {
    codigoEmpresa_ = codigoEmpresa;
    modoClassificacaoFinal_ = modoClassificacaoFinal;
    executarGuardado([this] { criarClienteEcoTraceOuFalhar(); });
}

void EcoTraceEstacao::criarClienteEcoTraceOuFalhar() {
    if (!possuiIntegracaoEcoTrace()) return;
    auto trabalhador = std::make_unique<TrabalhadorEcoTrace>(TrabalhadorEcoTrace::Parametros{
        principal_.Params, principal_.configuracao, codigoEmpresa_});
    trabalhador->aoCriarCliente = aoCriarCliente;
    oFMXAutenticacao = trabalhador->iniciar();
    // The hooks check on the screen's own connection that an event's resource is registered.
    recursos_ = std::make_unique<TFMXRecursosAPI>(principal_, "ECOTRACE", 0);
    oLEcoTrace = std::move(trabalhador);
    CDS_AtualizaPesoResgate.Close();
    CDS_AtualizaPesoResgate.CreateDataSet();
}

QString EcoTraceEstacao::idLoteEcoTrace(const db::TQuery& lote) {
    if (lote.IsEmpty() || lote.Eof()) return QStringLiteral("-");
    return lote.asString("ID_ORDEM_COMPRA_GADO") + "-" + lote.asString("SEQUENCIA");
}

QString EcoTraceEstacao::identificador(const TClientDataSet& dados) {
    return QString("Lote %1 - Banda %2 - Sequência %3")
        .arg(dados.asString(dados.indiceCampo("ID_LOTE_ECOTRACE")),
             dados.asString(dados.indiceCampo("CARCACA")),
             dados.asString(dados.indiceCampo("SEQUENCIA")));
}

void EcoTraceEstacao::atualizarPeso(const db::TQuery& lote, const QDate& dataAbate,
                                    const QString& banda, qint64 sequencia, double peso) {
    if (!permiteAtualizarPesoEcoTrace()) return;
    prepararAtualizaPeso(banda == "A" ? 1 : 2, sequencia, peso, idLoteEcoTrace(lote), dataAbate);
    enviarAtualizaPeso(CDS_AtualizaPesoResgate);
}

void EcoTraceEstacao::atualizarPesoPostado(bool& postagemTentada, const db::TQuery& lote,
                                           const QDate& dataAbate, const QString& banda,
                                           qint64 sequencia, double peso) {
    if (!postagemTentada) return;
    postagemTentada = false;
    atualizarPeso(lote, dataAbate, banda, sequencia, peso);
}

void EcoTraceEstacao::cancelarPeso(const db::TQuery& lote, const QDate& dataAbate,
                                   const QString& banda, qint64 sequencia) {
    if (!possuiIntegracaoEcoTrace()) return;
    prepararCancelaPeso(banda == "A" ? 1 : 2, sequencia, idLoteEcoTrace(lote), dataAbate);
    enviarCancelaPeso();
}

void EcoTraceEstacao::prepararAtualizaPeso(int carcaca, qint64 sequencia, double peso,
                                           const QString& idLote, const QDate& dataAbate) {
    TClientDataSet& ds = CDS_AtualizaPesoResgate;
    if (!ds.Active()) ds.CreateDataSet();
    ds.EmptyDataSet();
    ds.Append();
    ds.setCampo("SEQUENCIA", sequencia);
    ds.setCampo("ID_LOTE_ECOTRACE", idLote);
    ds.setCampo("CARCACA", carcaca);
    ds.setCampo("DATA_ABATE", dataAbate);
    ds.setCampo("PESO", peso);
    ds.Post();
}

void EcoTraceEstacao::prepararCancelaPeso(int carcaca, qint64 sequencia, const QString& idLote,
                                          const QDate& dataAbate) {
    TClientDataSet& ds = CDS_CancelaPeso;
    ds.Close();
    ds.CreateDataSet();
    ds.Append();
    ds.setCampo("ID_LOTE_ECOTRACE", idLote);
    ds.setCampo("SEQUENCIA", sequencia);
    ds.setCampo("CARCACA", carcaca);
    ds.setCampo("DATA_ABATE", dataAbate);
    ds.Post();
}

void EcoTraceEstacao::enviarAtualizaPeso(TClientDataSet& dados) {
    if (!oLEcoTrace) return;  // the set-up failed: the screen goes on without a client
    recursos_->AtualizaPeso();
    entregar(TIntegracao::tiAtualizaPeso, dados);
}

void EcoTraceEstacao::enviarCancelaPeso() {
    if (!oLEcoTrace) return;
    recursos_->CancelaPeso();
    entregar(TIntegracao::tiCancelaPeso, CDS_CancelaPeso);
}

void EcoTraceEstacao::entregar(TIntegracao tipo, const TClientDataSet& dados) {
    EventoEcoTrace evento;
    evento.tipo = tipo;
    evento.dados = dados;
    evento.identificador = identificador(dados);
    oLEcoTrace->entregar(std::move(evento));
}

void EcoTraceEstacao::enviarPendentes(const std::function<void(const QString&)>& exibirMensagem) {
    if (!oLEcoTrace) return;
    bool avisou = false;
    while (!oLEcoTrace->esperarEnvio(100)) {
        exibirMensagem(
            QCoreApplication::translate("pesagem::EcoTraceEstacao",
                                        "Enviando à rastreabilidade: %1 evento(s) pendente(s)...")
                .arg(oLEcoTrace->pendentes()));
        avisou = true;
    }
    if (avisou) exibirMensagem(QString());
}

}  // namespace pesagem
