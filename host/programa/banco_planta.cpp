/*
 * Opens a plant database that must already exist. A missing one, one that can't be opened and one
 * whose schema version is unsuitable each end in an Erro; for the first two its text gives the
 * init-db command to run. The session is set up only after the version has passed.
 */
#include "banco_planta.h"

#include "backend.h"
#include "conexao.h"
#include "data_module.h"
#include "erros.h"
#include "esquema.h"
#include "url.h"

namespace pesagem::programa {

void abrirBancoDaPlanta(db::TDatabase& banco, const db::UrlBanco& url) {
    const QString nome = "O banco de dados " + url.texto();
    const QString criar = "pesagem-abate init-db --database " + url.texto();
    if (!db::backendDe(url).existe(url))
        throw Erro(nome + " não existe. Crie-o com: " + criar);
    // The schema is looked at before the session set-up, which needs the plant's routines.
    int versao = 0;
    try {
        banco.AfterConnect = nullptr;
        banco.Open();
        versao = db::versaoEsquemaBanco(banco);
    } catch (const ErroBancoDados& e) {
        throw Erro(nome + " não pôde ser aberto como banco da planta: " + e.mensagem() +
                   "\nConfira o endereço; para criar um banco novo da planta: " + criar);
    }
    const QString problema = db::problemaVersaoEsquema(url.texto(), versao);
    if (!problema.isEmpty()) throw Erro(problema);
    // This connection was opened without the hook, so it is set up by the direct call below; the
    // hook is there for later connects.
    banco.AfterConnect = [](db::TDatabase& c) { configurarSessao(c); };
    configurarSessao(banco);
}

}  // namespace pesagem::programa
