/*
 * Writes a workstation and its optional scale item to the database, then builds a scale link from
 * what was stored. A test calls criarEstacao first and conectar next; atualizarEstacao comes last
 * because it uses the query that conectar creates. The link gets the station both as an open query
 * row and as loaded peripheral parameters.
 */
#include "apoio_estacao.h"

#include "consulta.h"
#include "parametros_periferico.h"

namespace pesagem::teste {

namespace {
// Columns in extra replace those of the same name in base or are appended, and a null value
// removes the column from the result. With base inicio_string = 2 and numero_decimais = 1, an
// extra of null inicio_string and numero_decimais = 2 leaves only numero_decimais = 2.
Linha mesclar(Linha base, const Linha& extra) {
    for (const auto& [c, v] : extra) {
        bool trocou = false;
        for (auto& par : base)
            if (par.first == c) {
                par.second = v;
                trocou = true;
            }
        if (!trocou) base << qMakePair(c, v);
    }
    Linha r;
    for (const auto& par : base)
        if (!par.second.isNull()) r << par;  // absent columns stay null
    return r;
}
}  // namespace

void TesteEstacao::criarEstacao(const QString& estacao, const Linha& extraEstacao,
                                const Linha& extraItem) {
    // One number serves as the key of both rows and as the item's reference to its station.
    const int id = proximoId++;
    inserir("parametro_balanca", mesclar({{"id_parametro_balanca", id},
                                          {"codigo_empresa", 1},
                                          {"estacao", estacao},
                                          {"porta", "/dev/ttyUSB0"},
                                          {"bits_segundos", 9600},
                                          {"bits_dados", 8},
                                          {"bits_parada", 1},
                                          {"paridade", "Nenhum"},
                                          {"controle_fluxo", "Nenhum"},
                                          {"inicio_string", 2},
                                          {"fim_string", 10},
                                          {"posicoes_peso", 2},
                                          {"tamanho_string", 6},
                                          {"numero_decimais", 1},
                                          {"posicoes_estab", 1},
                                          {"caracter_estab", "E"},
                                          {"utiliza_estabilizacao_balanca", 1},
                                          {"quantidade_verificacao_peso", 3},
                                          {"sleep", 0}},
                                         extraEstacao));
    // An empty extraItem means a station without an item; for an item with the defaults alone,
    // pass one of them, such as padrao = 1.
    if (extraItem.isEmpty()) return;
    inserir("parametro_balanca_item", mesclar({{"id_parametro_balanca_item", id},
                                               {"id_parametro_balanca", id},
                                               {"padrao", 1},
                                               {"comunicacao", "T"},
                                               {"ip", "127.0.0.1"},
                                               {"tamanho_buffer", 12},
                                               {"protocolo_captura_peso", 0}},
                                              extraItem));
}

void TesteEstacao::atualizarEstacao(const QString& estacao, const Linha& valores) {
    QStringList sets;
    // Column names go into the SQL text while values are bound: sleep = 5 becomes "sleep =
    // :sleep". At least one pair is needed for a valid SET list.
    for (const auto& par : valores) sets << par.first + " = :" + par.first;
    Linha params = valores;
    // A separate parameter name lets valores change estacao itself without clashing with the WHERE
    // value.
    params << qMakePair(QString("estacao_alvo"), QVariant(estacao));
    executar("UPDATE parametro_balanca SET " + sets.join(", ") + " WHERE estacao = :estacao_alvo",
             params);
    linhaEstacao->Open();
}

void TesteEstacao::conectar(const QString& estacao) {
    linhaEstacao = std::make_unique<db::TQuery>(
        TesteBanco::conexao(), "Q_Parametro_Balanca",
        "SELECT * FROM parametro_balanca WHERE estacao = :ESTACAO AND codigo_empresa = :EMPRESA");
    linhaEstacao->setParam("ESTACAO", estacao);
    // Matches the codigo_empresa that criarEstacao writes by default; a station created with
    // another one is not found here.
    linhaEstacao->setParam("EMPRESA", 1);
    linhaEstacao->Open();
    conexaoBalanca = std::make_unique<ConexaoBalanca>(receptor, ui);
    // The fixture keeps ownership of the query, so TearDown destroys the link before the row it
    // was given.
    conexaoBalanca->definirLinhaEstacao(linhaEstacao.get());
    conexaoBalanca->configurarBalanca(carregarParametrosPeriferico(1, estacao, 0));
}

}  // namespace pesagem::teste
