// The two events the weighing station reports: a weighed side and a reversed weighing.
#include "ecotrace.h"
#include "erros.h"
#include "mapeamento_json.h"
#include "recursos_api.h"

namespace pesagem {

namespace {
// Raises when no registry has been set, so the operations below stop before a lookup instead of
// dereferencing a null pointer.
TFMXRecursosAPI& registro(const std::unique_ptr<TFMXRecursosAPI>& r) {
    if (!r) throw Erro("Conexão do registro de integração não definida (DataBaseNameLog)");
    return *r;
}
}  // namespace

bool TFMXEcoTrace::AtualizaPesoEcotraceMETODO(TClientDataSet& ADataSet) {
    TFMXRecursosAPI& recursos = registro(FRecursoAPI);
    // The address is dropped here: an unregistered resource raises before the body is built. The
    // lambda looks it up again when enviarComTentativas calls it.
    recursos.AtualizaPeso();
    const QString corpo = GerarJSONRegistro(ADataSet, listaAtualizaPeso());
    return enviarComTentativas(TIntegracao::tiAtualizaPeso, corpo,
                               [&recursos] { return recursos.AtualizaPeso(); });
}

bool TFMXEcoTrace::CancelaPesoEcotraceMETODO(TClientDataSet& ADataSet) {
    TFMXRecursosAPI& recursos = registro(FRecursoAPI);
    recursos.CancelaPeso();
    // Moves to the last record before the body is generated; AtualizaPesoEcotraceMETODO leaves the
    // cursor where it was.
    ADataSet.Last();
    const QString corpo = GerarJSONRegistro(ADataSet, listaCancelaPeso());
    return enviarComTentativas(TIntegracao::tiCancelaPeso, corpo,
                               [&recursos] { return recursos.CancelaPeso(); });
}

}  // namespace pesagem
