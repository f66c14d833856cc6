#include "reenvio_pesos.h"

#include <map>
#include <nlohmann/json.hpp>

#include "conjunto_dados.h"
#include "consulta.h"
#include "ecotrace.h"
#include "erros.h"
#include "mapeamento_json.h"

namespace pesagem {

namespace {

struct Registro {
    QString recurso, situacao;
    nlohmann::json envio;
};

// The weight records and cancellations of the day, oldest first. The date narrows the rows in
// SQL; the body decides.
QList<Registro> registrosDoDia(db::TDatabase& banco, const QDate& data) {
    db::TQuery q(banco, "qryLogPesosDoDia",
                 "SELECT R.NOME_RECURSO, L.SITUACAO, L.JSON_ENVIO FROM INTEGRACAO_LOG L"
                 " INNER JOIN INTEGRACAO_RECURSO R"
                 " ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
                 " INNER JOIN INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
                 " WHERE UPPER(A.NOME) = 'ECOTRACE'"
                 " AND R.NOME_RECURSO IN ('AtualizaPeso', 'AtualizaPesoResgate', 'CancelaPeso')"
                 " AND L.JSON_ENVIO LIKE :DATA ORDER BY L.ID_INTEGRACAO_LOG");
    q.setParam("DATA", "%\"in_dt_abate\":\"" + data.toString("yyyy-MM-dd") + "\"%");
    q.Open();
    QList<Registro> l;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string envio = q.asString("JSON_ENVIO").toStdString();
        nlohmann::json j = nlohmann::json::parse(envio, nullptr, false);
        if (!j.is_object() || !j.contains("in_nr_sequencial") || !j.contains("in_nr_banda"))
            continue;
        l.append({q.asString("NOME_RECURSO"), q.asString("SITUACAO"), std::move(j)});
    }
    return l;
}

QString loteDoLado(db::TDatabase& banco, const QDate& data, qint64 sequencia) {
    db::TQuery q(banco, "qryLoteDoLado",
                 "SELECT L.ID_ORDEM_COMPRA_GADO, L.SEQUENCIA FROM REGISTRO_ABATE R"
                 " INNER JOIN LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"
                 " WHERE R.DATA_ABATE = :DATA AND R.SEQUENCIA_ABATE = :SEQUENCIA");
    q.setParam("DATA", data);
    q.setParam("SEQUENCIA", sequencia);
    q.Open();
    if (q.IsEmpty()) return QStringLiteral("-");
    return q.asString("ID_ORDEM_COMPRA_GADO") + "-" + q.asString("SEQUENCIA");
}

double pesoDe(const nlohmann::json& j) {
    if (!j.contains("in_peso")) return 0;
    const auto& p = j["in_peso"];
    return p.is_string() ? QString::fromStdString(p.get<std::string>()).toDouble()
                         : p.get<double>();
}

}  // namespace

QList<LadoSemPeso> ladosSemPeso(db::TDatabase& banco, const QDate& data) {
    // The side's last record decides: a failed weight (every attempt failed, since attempts
    // stop at the first success) is pending; a success or a cancellation is not.
    std::map<std::pair<qint64, int>, const Registro*> ultimo;
    const QList<Registro> registros = registrosDoDia(banco, data);
    for (const Registro& r : registros)
        ultimo[{r.envio["in_nr_sequencial"].get<qint64>(), r.envio["in_nr_banda"].get<int>()}] = &r;
    QList<LadoSemPeso> lados;
    for (const auto& [chave, r] : ultimo) {
        if (r->recurso == "CancelaPeso" || r->situacao != "Falha na Execução") continue;
        lados.append({data, chave.first, chave.second, pesoDe(r->envio),
                      loteDoLado(banco, data, chave.first)});
    }
    return lados;
}

TClientDataSet dadosPesoResgate(const LadoSemPeso& lado) {
    TClientDataSet ds;
    ds.adicionarCampo("PESO", TipoCampoDados::Real);
    ds.adicionarCampo("CARCACA", TipoCampoDados::Inteiro);
    ds.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
    ds.adicionarCampo("SEQUENCIA", TipoCampoDados::Inteiro);
    ds.adicionarCampo("ID_LOTE_ECOTRACE", TipoCampoDados::Texto, 40);
    ds.CreateDataSet();
    ds.Append();
    ds.setCampo("PESO", lado.peso);
    ds.setCampo("CARCACA", lado.banda);
    ds.setCampo("DATA_ABATE", lado.data);
    ds.setCampo("SEQUENCIA", lado.sequencia);
    ds.setCampo("ID_LOTE_ECOTRACE", lado.lote);
    ds.Post();
    return ds;
}

QString identificadorLado(const LadoSemPeso& lado) {
    return QString("Lote %1 - Banda %2 - Sequência %3")
        .arg(lado.lote)
        .arg(lado.banda)
        .arg(lado.sequencia);
}

ResultadoReenvio reenviarPesos(TFMXEcoTrace& cliente, db::TDatabase& banco, const QDate& data,
                               bool simular, const std::function<void(const QString&)>& linha) {
    ResultadoReenvio r;
    for (const LadoSemPeso& lado : ladosSemPeso(banco, data)) {
        ++r.lados;
        TClientDataSet ds = dadosPesoResgate(lado);
        const QString rotulo = identificadorLado(lado);
        if (simular) {
            linha(rotulo + ": enviaria " + GerarJSONRegistro(ds, listaPesoResgate()));
            continue;
        }
        cliente.Identificador = rotulo;
        bool ok = false;
        QString motivo;
        try {
            ok = cliente.AtualizaPesoResgateEcotraceMETODO(ds);
        } catch (const Erro& e) {
            motivo = ": " + e.mensagem();
        }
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
    return QString(
               "%1 lado(s) com o último relatório de peso sem sucesso: %2 reenviado(s), %3 "
               "falharam de novo.")
        .arg(r.lados)
        .arg(r.reenviados)
        .arg(r.falharam);
}

}  // namespace pesagem
