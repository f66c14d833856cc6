/*
 * Finds the address of an integration operation by running one parameterised query again and again
 * with a different resource name. The constructor fixes the API, and the public methods each pass
 * a constant name to buscar, which does the work. The query object and ULTIMOIDINTEGRACAO are
 * shared by the lookups, so the id must be read before the next one.
 */
#include "recursos_api.h"

#include "conexao.h"
#include "consulta.h"
#include "erros.h"

namespace pesagem {

namespace {
const QString kColunas = QStringLiteral(
    "SELECT R.ID_INTEGRACAO_RECURSO, A.ID_INTEGRACAO_API, R.NOME_RECURSO, R.STORED_PROCEDURE"
    " FROM INTEGRACAO_RECURSO R INNER JOIN INTEGRACAO_API A"
    " ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API");
}

// The API's name and id are bound like the resource name: nothing read from outside becomes
// SQL text.
TFMXRecursosAPI::TFMXRecursosAPI(const QString& ADBNAME, const QString& ANomeAPI, int AIDAPI)
    : TFMXRecursosAPI(db::Sessao::padrao().database(ADBNAME), ANomeAPI, AIDAPI) {
    DBNAME = ADBNAME;
}

TFMXRecursosAPI::TFMXRecursosAPI(db::TDatabase& banco, const QString& ANomeAPI, int AIDAPI)
    : DBNAME(banco.DatabaseName), NOMEAPI(ANomeAPI) {
    // Only one half of the union can match by design of ID_API: with 0 the first half searches by
    // name, while with 7 its ":ID_API = 0" is false and the second half searches by id.
    consulta_ = std::make_unique<db::TQuery>(
        banco, "qryRecursoAPI",
        kColunas +
            " WHERE UPPER(A.NOME) = UPPER(CAST(:NOME_API AS VARCHAR(100))) AND R.NOME_RECURSO = "
            ":NOME_RECURSO"
            " AND :ID_API = 0"
            " UNION ALL " +
            kColunas + " WHERE A.ID_INTEGRACAO_API = :ID_API AND R.NOME_RECURSO = :NOME_RECURSO");
    consulta_->setParam("NOME_API", ANomeAPI);
    consulta_->setParam("ID_API", AIDAPI);
}

// Defined here because the header only forward-declares TQuery, and unique_ptr needs the complete
// type to delete it.
TFMXRecursosAPI::~TFMXRecursosAPI() = default;

QString TFMXRecursosAPI::buscar(const QString& nomeRecurso) {
    db::TQuery& q = *consulta_;
    q.Close();
    q.setParam("NOME_RECURSO", nomeRecurso);
    QString endereco;
    try {
        q.Open();
        // An empty result resets the id to 0, so the previous resource's id does not linger. A row
        // with a blank address still leaves its own id, although the lookup then raises.
        ULTIMOIDINTEGRACAO = q.IsEmpty() ? 0 : int(q.asInteger("ID_INTEGRACAO_RECURSO"));
        endereco = q.IsEmpty() ? QString() : q.asString("STORED_PROCEDURE").trimmed();
    } catch (...) {
        // Closed on failure too, so the shared query is not left open for the next lookup.
        q.Close();
        throw;
    }
    q.Close();
    if (endereco.isEmpty())
        throw Erro(QString("%1 , Recurso não encontrado/não cadastrado").arg(nomeRecurso));
    return endereco;
}

QString TFMXRecursosAPI::AtualizaPeso() { return buscar("AtualizaPeso"); }
QString TFMXRecursosAPI::AtualizaPesoResgate() { return buscar("AtualizaPesoResgate"); }
QString TFMXRecursosAPI::CancelaPeso() { return buscar("CancelaPeso"); }
QString TFMXRecursosAPI::CancelaPesoMorto() { return buscar("CancelaPesoMorto"); }
QString TFMXRecursosAPI::ConsultaSequencialIA() { return buscar("ConsultaSequencial"); }
QString TFMXRecursosAPI::EnviaClassificacaoAbate() { return buscar("EnviaClassificacaoAbate"); }
QString TFMXRecursosAPI::EnviaCorrelacionamentoAbate() {
    return buscar("EnviaCorrelacionamentoAbate");
}
QString TFMXRecursosAPI::EscalaAbate() { return buscar("EscalaAbate"); }
QString TFMXRecursosAPI::SolicitaCodigoBarras() { return buscar("SolicitaCodigoBarras"); }

}  // namespace pesagem
