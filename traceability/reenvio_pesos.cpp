/*
 * Finds the sides whose newest outbox event is a failed weight report and reports them again as
 * rescue weights. ladosSemPeso selects them; reenviarPesos then sends them at once through the
 * client, while enfileirarResgate leaves one in the outbox to be sent later. Both routes, the
 * dataset and the log label build on eventoResgate, so they agree on the side's data. Each route
 * must also change the outbox, because the selection looks only at what is stored there.
 */
#include "reenvio_pesos.h"

#include "conjunto_dados.h"
#include "consulta.h"
#include "ecotrace.h"
#include "erros.h"
#include "funcoes.h"
#include "mapeamento_json.h"
#include "saida_rastreabilidade.h"

namespace pesagem {

// The side's last weight, rescue or cancellation event of the day decides. The side must still
// be weighed now: its weight is the one stored, not the one the failed report carried.
QList<LadoSemPeso> ladosSemPeso(db::TDatabase& banco, const QDate& data, const QString& estacao) {
    // The NOT EXISTS drops a failed event once the side has a newer one: if event 40 failed and 41
    // cancels the same side, 40 is not returned, whatever the state of 41. The LEFT JOIN keeps
    // sides that have no lot.
    db::TQuery q(banco, "qryLadosSemPeso",
                 "SELECT E.ID_EVENTO, E.TIPO, E.ESTACAO, E.CODIGO_EMPRESA, E.DATA_TENTATIVA,"
                 " E.DATA_ABATE, E.SEQUENCIA_ABATE, E.BANDA, L.ID_ORDEM_COMPRA_GADO, L.SEQUENCIA,"
                 " CASE WHEN E.BANDA = 1 THEN C.PESO1 ELSE C.PESO2 END AS PESO"
                 " FROM RASTREABILIDADE_EVENTO E"
                 " INNER JOIN REGISTRO_ABATE R ON R.DATA_ABATE = E.DATA_ABATE"
                 " AND R.SEQUENCIA_ABATE = E.SEQUENCIA_ABATE"
                 " INNER JOIN CARCACA_PESAGEM C ON C.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM"
                 " LEFT JOIN LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"
                 " WHERE E.SITUACAO = 'falhou'" +
                     QString(data.isValid() ? " AND E.DATA_ABATE = :DATA" : "") +
                     (estacao.isEmpty() ? "" : " AND E.ESTACAO = :ESTACAO") +
                     " AND E.TIPO IN ('AtualizaPeso', 'AtualizaPesoResgate')"
                     " AND ((E.BANDA = 1 AND R.DATA_PESAGEM_BANDA_A IS NOT NULL)"
                     " OR (E.BANDA = 2 AND R.DATA_PESAGEM_BANDA_B IS NOT NULL))"
                     " AND NOT EXISTS (SELECT 1 FROM RASTREABILIDADE_EVENTO D"
                     " WHERE D.DATA_ABATE = E.DATA_ABATE AND D.SEQUENCIA_ABATE = E.SEQUENCIA_ABATE"
                     " AND D.BANDA = E.BANDA AND D.ID_EVENTO > E.ID_EVENTO)"
                     " ORDER BY E.DATA_ABATE, E.SEQUENCIA_ABATE, E.BANDA");
    // These two tests must match the ones that added the clauses above, so that a parameter is
    // bound only when the SQL contains it.
    if (data.isValid()) q.setParam("DATA", data);
    if (!estacao.isEmpty()) q.setParam("ESTACAO", estacao);
    q.Open();
    QList<LadoSemPeso> lados;
    for (q.First(); !q.Eof(); q.Next()) {
        LadoSemPeso l;
        l.data = q.asDate("DATA_ABATE");
        l.sequencia = q.asInteger("SEQUENCIA_ABATE");
        l.banda = int(q.asInteger("BANDA"));
        l.peso = q.asFloat("PESO");
        // Purchase order 125 with sequence 3 gives "125-3".
        l.lote = q.isNull("ID_ORDEM_COMPRA_GADO")
                     ? QStringLiteral("-")
                     : q.asString("ID_ORDEM_COMPRA_GADO") + "-" + q.asString("SEQUENCIA");
        l.idEvento = q.asInteger("ID_EVENTO");
        l.tipo = q.asString("TIPO");
        l.estacao = q.asString("ESTACAO");
        l.codigoEmpresa = int(q.asInteger("CODIGO_EMPRESA"));
        l.tentativa = q.asDateTime("DATA_TENTATIVA");
        lados.append(l);
    }
    return lados;
}

namespace {

// Leaves the id, state and attempt count at their defaults: the failed event's idEvento is not
// carried over, so the result stands for a new event unless the caller sets the id.
EventoSaida eventoResgate(const LadoSemPeso& lado) {
    EventoSaida e;
    e.tipo = EventoSaida::kResgate;
    e.codigoEmpresa = lado.codigoEmpresa;  // a cancellation of the side waits for it
    // The station running this code, not the one that queued the failed event; enfileirarResgate
    // replaces it.
    e.estacao = maiusculasAscii(nomeEstacao());
    e.dataAbate = lado.data;
    e.sequencia = lado.sequencia;
    e.banda = lado.banda;
    e.peso = lado.peso;
    e.lote = lado.lote;
    return e;
}

// The rescue as an event of its own, already sent or failed: the side's newest event.
void registrarResgate(db::TDatabase& banco, const LadoSemPeso& lado, bool enviado,
                      const QString& motivo, int tentativas) {
    EventoSaida e = eventoResgate(lado);
    e.situacao = enviado ? EventoSaida::kEnviado : EventoSaida::kFalhou;
    e.tentativas = tentativas;
    e.tentativa = QDateTime::currentDateTime();
    e.motivo = motivo;
    // The new row gets its own id and so takes the failed event's place as the side's newest. If
    // this rescue failed as well, the next selection finds it instead.
    saida::enfileirar(banco, e);
}

}  // namespace

TClientDataSet dadosPesoResgate(const LadoSemPeso& lado) { return eventoResgate(lado).dados(); }

void enfileirarResgate(db::TDatabase& banco, const LadoSemPeso& lado, const QString& estacao) {
    EventoSaida e = eventoResgate(lado);
    e.estacao = estacao;
    // Only a rescue of the same station can be reused. A failed first report, or another station's
    // rescue, keeps its row as history and gets a new event. Either way the side's newest event is
    // then pending, and ladosSemPeso stops returning it.
    if (lado.tipo == EventoSaida::kResgate && lado.estacao == estacao) {
        e.id = lado.idEvento;
        saida::reenfileirar(banco, e);
    } else {
        saida::enfileirar(banco, e);
    }
}

QString identificadorLado(const LadoSemPeso& lado) { return eventoResgate(lado).identificador(); }

ResultadoReenvio reenviarPesos(TFMXEcoTrace& cliente, db::TDatabase& banco, const QDate& data,
                               bool simular, const std::function<void(const QString&)>& linha) {
    ResultadoReenvio r;
    // The list is read in full before the loop, so the rows registered along the way do not alter
    // it.
    for (const LadoSemPeso& lado : ladosSemPeso(banco, data)) {
        ++r.lados;
        TClientDataSet ds = dadosPesoResgate(lado);
        const QString rotulo = identificadorLado(lado);
        // A dry run builds the real body but neither sends nor writes to the outbox; only the
        // count of sides grows.
        if (simular) {
            linha(rotulo + ": enviaria " + GerarJSONRegistro(ds, listaPesoResgate()));
            continue;
        }
        cliente.Identificador = rotulo;
        bool ok = false;
        QString motivo;
        int tentativas = 0;
        try {
            ok = cliente.AtualizaPesoResgateEcotraceMETODO(ds);
            tentativas = cliente.Tentativas();
            if (!ok) motivo = ": " + cliente.UltimoErro();
        } catch (const Erro& e) {
            // An Erro counts as a failure of this side and the loop goes on. The attempt count
            // then stays 0, since it is read only after the call returns.
            motivo = ": " + e.mensagem();
        }
        // mid(2) cuts the leading ": " that the output line needs, so ": sem resposta" is stored
        // as "sem resposta".
        registrarResgate(banco, lado, ok, ok ? cliente.MSGRetorno() : motivo.mid(2), tentativas);
        ok ? ++r.reenviados : ++r.falharam;
        linha(rotulo +
              (ok ? ": reenviado; resposta " + cliente.MSGRetorno() : ": falhou de novo" + motivo));
    }
    return r;
}

QString resumoReenvio(const ResultadoReenvio& r, bool simular) {
    if (simular)
        return QString(
                   "%1 lado(s) com o último relatório de peso sem sucesso; nada foi enviado "
                   "(--dry-run).")
            .arg(r.lados);
    // Outside a dry run each side raises exactly one of the two other counters, so 5 sides may
    // show as 3 sent and 2 failed.
    return QString(
               "%1 lado(s) com o último relatório de peso sem sucesso: %2 reenviado(s), %3 "
               "falharam de novo.")
        .arg(r.lados)
        .arg(r.reenviados)
        .arg(r.falharam);
}

}  // namespace pesagem
