/*
 * Loads a company's CNPJ and an API's user, password and URL with two queries, all in the
 * constructor, then splits the host and port out of the URL by text search.
 */
#include "autenticacao.h"

#include "consulta.h"
#include "erros.h"

namespace pesagem {

TFMXAutenticacao::TFMXAutenticacao(const QString& ADBNAME, int ACodigoEmpresa,
                                   const QString& ANomeAPI, int AIDAPI) {
    db::TQuery empresa(ADBNAME, "qryEmpresa",
                       "SELECT CGC FROM EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    empresa.setParam("CODIGO_EMPRESA", ACodigoEmpresa);
    empresa.Open();
    CNPJ = empresa.IsEmpty() ? QString() : empresa.asString("CGC");
    CNPJ.remove('/').remove('-').remove('.');

    // The :ID_API = 0 test shuts off the search by name for any other id, which leaves the second
    // SELECT to find the row by id.
    db::TQuery api(ADBNAME, "qryIntegracaoApi",
                   "SELECT USUARIO, SENHA, URL FROM INTEGRACAO_API"
                   " WHERE UPPER(NOME) = :NOME_API AND :ID_API = 0"
                   " UNION ALL"
                   " SELECT USUARIO, SENHA, URL FROM INTEGRACAO_API"
                   " WHERE ID_INTEGRACAO_API = :ID_API");
    api.setParam("NOME_API", ANomeAPI);
    api.setParam("ID_API", AIDAPI);
    api.Open();
    QString url;
    if (!api.IsEmpty()) {
        EMAIL = api.asString("USUARIO");
        SENHA = api.asString("SENHA");
        url = api.asString("URL");
    }
    // Reached both when no row was found and when the row's URL is blank.
    if (url.trimmed().isEmpty()) throw Erro("Atenção! URL não informada na API ECOTRACE");

    const int barras = url.indexOf("//");
    const QString resto = barras >= 0 ? url.mid(barras + 2) : url.mid(1);
    const int doisPontos = resto.indexOf(':');
    if (doisPontos >= 0) {
        HOST = resto.left(doisPontos);
        PORTA = resto.mid(doisPontos + 1, 10);
    } else {
        HOST = resto;
    }
    BASEURL = url;
    DBNAME = ADBNAME;
}

}  // namespace pesagem
