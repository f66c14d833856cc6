/*
 * Keeps the outbox of traceability events in the table rastreabilidade_evento. An event enters
 * through enfileirar, is picked by proximo, marked as being sent and then closed as sent or
 * failed; reenfileirar turns it back to pending. Ids come from a sequence and give the order of
 * sending, on which proximo and aguardaPesoAnterior rely. The marking functions change the
 * caller's EventoSaida along with the row, so the same object should be carried through one
 * sending.
 */
#include "saida_rastreabilidade.h"

#include "consulta.h"
#include "erros.h"

namespace pesagem {

namespace {
// enfileirar lists its VALUES in this order, so a new column needs a value at the same position
// there, and a line in lerEvento.
const QString kColunas = QStringLiteral(
    "id_evento, tipo, codigo_empresa, estacao, data_abate, sequencia_abate, banda, peso,"
    " id_lote_ecotrace, id_carcaca_pesagem, situacao, tentativas, data_criacao, data_tentativa,"
    " motivo");
// The reason column's width: a longer reply is cut, the log keeps it whole.
constexpr int kTamanhoMotivo = 2000;

// Reads the query's current row, so the caller must have made sure there is one.
EventoSaida lerEvento(const db::TQuery& q) {
    EventoSaida e;
    e.id = q.asInteger("id_evento");
    e.tipo = q.asString("tipo");
    e.codigoEmpresa = int(q.asInteger("codigo_empresa"));
    e.estacao = q.asString("estacao");
    e.dataAbate = q.asDate("data_abate");
    e.sequencia = q.asInteger("sequencia_abate");
    e.banda = int(q.asInteger("banda"));
    e.peso = q.asFloat("peso");
    e.lote = q.asString("id_lote_ecotrace");
    e.idCarcacaPesagem = q.asFloat("id_carcaca_pesagem");
    e.situacao = q.asString("situacao");
    e.tentativas = int(q.asInteger("tentativas"));
    e.criacao = q.asDateTime("data_criacao");
    e.tentativa = q.asDateTime("data_tentativa");
    e.motivo = q.asString("motivo");
    return e;
}

// Writes only the state, attempts, reason and attempt time; weight and lot are left alone. The
// time comes from the database clock and is not copied back to e.tentativa.
void atualizar(db::TDatabase& conexao, const EventoSaida& e) {
    db::TQuery q(conexao, "qryAtualizaEventoSaida",
                 "UPDATE rastreabilidade_evento SET situacao = :situacao, tentativas = :tentativas,"
                 " data_tentativa = sysdate(), motivo = :motivo WHERE id_evento = :id");
    q.setParam("situacao", e.situacao);
    q.setParam("tentativas", e.tentativas);
    q.setParam("motivo", e.motivo.left(kTamanhoMotivo));
    q.setParam("id", e.id);
    q.ExecSQL();
}
}  // namespace

TClientDataSet EventoSaida::dados() const {
    TClientDataSet ds;
    // A cancellation has no PESO field at all, so the setCampo below must stay under the same
    // condition.
    if (tipo != kCancelamento) ds.adicionarCampo("PESO", TipoCampoDados::Real);
    ds.adicionarCampo("CARCACA", TipoCampoDados::Inteiro);
    ds.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
    ds.adicionarCampo("SEQUENCIA", TipoCampoDados::Inteiro);
    ds.adicionarCampo("ID_LOTE_ECOTRACE", TipoCampoDados::Texto, 40);
    ds.CreateDataSet();
    ds.Append();
    if (tipo != kCancelamento) ds.setCampo("PESO", peso);
    ds.setCampo("CARCACA", banda);
    ds.setCampo("DATA_ABATE", dataAbate);
    ds.setCampo("SEQUENCIA", sequencia);
    ds.setCampo("ID_LOTE_ECOTRACE", lote);
    ds.Post();
    return ds;
}

QString EventoSaida::identificador() const {
    return QString("Lote %1 - Banda %2 - Sequência %3").arg(lote).arg(banda).arg(sequencia);
}

namespace saida {

// Takes the event by value: the caller's copy does not receive the new id, which is only returned.
qint64 enfileirar(db::TDatabase& conexao, EventoSaida e) {
    db::TQuery chave(conexao, "qryChaveEventoSaida",
                     "SELECT nextval('telum_mat.sq_rastreabilidade_evento') AS id");
    chave.Open();
    e.id = chave.asInteger("id");
    db::TQuery q(conexao, "qryEnfileiraEventoSaida",
                 "INSERT INTO rastreabilidade_evento (" + kColunas +
                     ") VALUES (:id, :tipo, :empresa, :estacao, :data_abate, :sequencia, :banda,"
                     " :peso, :lote, :id_carcaca, :situacao, :tentativas, sysdate(),"
                     " :data_tentativa, :motivo)");
    q.setParam("id", e.id);
    q.setParam("tipo", e.tipo);
    q.setParam("empresa", e.codigoEmpresa);
    q.setParam("estacao", e.estacao);
    q.setParam("data_abate", e.dataAbate);
    q.setParam("sequencia", e.sequencia);
    q.setParam("banda", e.banda);
    // A cancellation stores a null weight, so that it cannot be read as a weight of zero in the
    // table.
    q.setParam("peso", e.tipo == EventoSaida::kCancelamento ? QVariant() : QVariant(e.peso));
    q.setParam("lote", e.lote);
    q.setParam("id_carcaca", e.idCarcacaPesagem);
    q.setParam("situacao", e.situacao);
    q.setParam("tentativas", e.tentativas);
    // An event not yet tried has no attempt time and gets a null of the date-time type.
    q.setParam("data_tentativa", e.tentativa.isValid() ? QVariant(e.tentativa)
                                                       : QVariant(QMetaType(QMetaType::QDateTime)));
    q.setParam("motivo", e.motivo.left(kTamanhoMotivo));
    q.ExecSQL();
    return e.id;
}

// Returns the station's oldest unfinished event. 'enviando' is included so that a sending cut
// short is taken up again: with 7 'enviando' and 8 'pendente' it returns 7, and goes on doing so
// until 7 is marked sent or failed. The same event may therefore be sent twice.
std::optional<EventoSaida> proximo(db::TDatabase& conexao, const QString& estacao) {
    db::TQuery q(conexao, "qryProximoEventoSaida",
                 "SELECT " + kColunas +
                     " FROM rastreabilidade_evento WHERE estacao = :estacao"
                     " AND situacao IN ('pendente', 'enviando') ORDER BY id_evento LIMIT 1");
    q.setParam("estacao", estacao);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return lerEvento(q);
}

// A cancellation must not overtake the weight it cancels. The query has no station filter, since
// the weight may sit in another station's queue: cancellation 12 waits while weight 9 of the same
// side and company is pending, and is free once 9 was sent or has failed.
bool aguardaPesoAnterior(db::TDatabase& conexao, const EventoSaida& e) {
    if (e.tipo != EventoSaida::kCancelamento) return false;
    db::TQuery q(conexao, "qryPesoAnteriorPendente",
                 "SELECT COUNT(*) AS n FROM rastreabilidade_evento"
                 " WHERE data_abate = :data_abate AND sequencia_abate = :sequencia"
                 " AND banda = :banda AND id_evento < :id AND codigo_empresa = :empresa"
                 " AND tipo <> 'CancelaPeso' AND situacao IN ('pendente', 'enviando')");
    q.setParam("data_abate", e.dataAbate);
    q.setParam("sequencia", e.sequencia);
    q.setParam("banda", e.banda);
    q.setParam("id", e.id);
    q.setParam("empresa", e.codigoEmpresa);
    q.Open();
    return q.asInteger("n") > 0;
}

// The attempt count stays as it is, but the row's attempt time is already set to the start of this
// sending.
void marcarEnviando(db::TDatabase& conexao, EventoSaida& e) {
    e.situacao = EventoSaida::kEnviando;
    atualizar(conexao, e);
}

void marcarResultado(db::TDatabase& conexao, EventoSaida& e, bool enviado, const QString& motivo,
                     int tentativas) {
    e.situacao = enviado ? EventoSaida::kEnviado : EventoSaida::kFalhou;
    e.motivo = motivo;
    // The argument counts this round only and is added: 3 earlier attempts and 2 now give 5.
    e.tentativas += tentativas;
    atualizar(conexao, e);
}

void marcarInterrompido(db::TDatabase& conexao, EventoSaida& e, int tentativas) {
    // With no attempt made there is nothing to record. Otherwise the state is written unchanged,
    // so an event marked 'enviando' stays so and proximo returns it again.
    if (tentativas == 0) return;
    e.tentativas += tentativas;
    atualizar(conexao, e);
}

// Renews the weight and lot but keeps the id, the attempt count and the last reason. The event
// also keeps its old place: row 40 queued again goes out before a pending row 55.
void reenfileirar(db::TDatabase& conexao, EventoSaida& e) {
    db::TQuery q(conexao, "qryReenfileiraEventoSaida",
                 "UPDATE rastreabilidade_evento SET situacao = 'pendente', peso = :peso,"
                 " id_lote_ecotrace = :lote WHERE id_evento = :id");
    q.setParam("peso", e.peso);
    q.setParam("lote", e.lote);
    q.setParam("id", e.id);
    q.ExecSQL();
    e.situacao = EventoSaida::kPendente;
}

// Unfinished events count for every day, failed ones only for the given day. The WHERE clause
// repeats both conditions, so the sums run over just those rows.
ContagemSaida contar(db::TDatabase& conexao, const QString& estacao, const QDate& data) {
    db::TQuery q(conexao, "qryContaEventosSaida",
                 "SELECT SUM(CASE WHEN situacao IN ('pendente', 'enviando') THEN 1 ELSE 0 END)"
                 " AS pendentes, SUM(CASE WHEN situacao = 'falhou' AND data_abate = :data_abate"
                 " THEN 1 ELSE 0 END) AS falharam FROM rastreabilidade_evento"
                 " WHERE estacao = :estacao AND (situacao IN ('pendente', 'enviando')"
                 " OR (situacao = 'falhou' AND data_abate = :data_abate))");
    q.setParam("estacao", estacao);
    q.setParam("data_abate", data);
    q.Open();
    return {int(q.asInteger("pendentes")), int(q.asInteger("falharam"))};
}

// Covers all stations, and all days when the date is invalid; the clause and its parameter depend
// on the same test.
QList<EventoSaida> listar(db::TDatabase& conexao, const QDate& data) {
    db::TQuery q(conexao, "qryListaEventosSaida",
                 "SELECT " + kColunas + " FROM rastreabilidade_evento" +
                     (data.isValid() ? " WHERE data_abate = :data_abate" : "") +
                     " ORDER BY id_evento");
    if (data.isValid()) q.setParam("data_abate", data);
    q.Open();
    QList<EventoSaida> l;
    for (q.First(); !q.Eof(); q.Next()) l.append(lerEvento(q));
    return l;
}

}  // namespace saida
}  // namespace pesagem
