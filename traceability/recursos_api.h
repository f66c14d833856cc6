#pragma once
// The resource registry of one integration API: the address of each operation, looked up in
// the database before every request, and the id of the resource last looked up (the request log
// stores it).
#include <QString>
#include <memory>

namespace pesagem {

namespace db {
class TDatabase;
class TQuery;
}  // namespace db

class TFMXRecursosAPI {
public:
    // The lookup query is built once on the connection of the alias ADBNAME, for the API named
    // ANomeAPI (any letter case) when AIDAPI is 0, else for the API with that id.
    TFMXRecursosAPI(const QString& ADBNAME, const QString& ANomeAPI, int AIDAPI);
    TFMXRecursosAPI(db::TDatabase& banco, const QString& ANomeAPI, int AIDAPI);
    ~TFMXRecursosAPI();

    QString DBNAME;
    QString NOMEAPI;
    int ULTIMOIDINTEGRACAO = 0;

    // Each returns the resource's address and sets ULTIMOIDINTEGRACAO; a resource that is not
    // registered, or has no address, raises "<name> , Recurso não encontrado/não cadastrado".
    QString AtualizaPeso();
    QString AtualizaPesoResgate();
    QString CancelaPeso();
    QString CancelaPesoMorto();
    QString ConsultaSequencialIA();
    QString EnviaClassificacaoAbate();
    QString EnviaCorrelacionamentoAbate();
    QString EscalaAbate();
    QString SolicitaCodigoBarras();

private:
    QString buscar(const QString& nomeRecurso);
    std::unique_ptr<db::TQuery> consulta_;
};

}  // namespace pesagem
