/*
 * Fills a database with a demo plant, a weighing station and a pseudo-random slaughter day, and
 * later updates the station or registers the traceability API. The writing entry points open a
 * Transacao and commit as their last database step; the helpers in the unnamed namespace open none
 * and rely on the caller's. criarDemo has to run plant, station and day in that order, because the
 * later steps refer to ids the plant fixes, such as scale 1 and owners 10 to 14. Ids outside the
 * plant continue from the highest one stored.
 */
#include "demo.h"

#include <QRandomGenerator>

#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "segredo.h"
#include "transacao.h"

namespace pesagem::db {

namespace {

// Reads the first column by whatever name the result gives it, so the SQL needs no alias. No row
// and a null both return 0. Ids pass through double, which is exact for whole numbers up to 2^53.
double valorUnico(TDatabase& db, const QString& sql) {
    TQuery q(db, {}, sql);
    q.Open();
    return q.IsEmpty() ? 0 : q.asFloat(q.campos().value(0));
}

// adicionarEstacaoQueFalta and atualizarEstacao write this company as a literal 1 in their SQL, so
// a change here has to be made there too.
const int kEmpresa = 1;

// Inserts fixed ids without testing for existing rows, so criarDemo calls it just when there is no
// company. criarEstacao and criarDia use the same numbers again; renumbering a row means following
// its id through both.
void criarPlanta(TDatabase& db, const OpcoesDemo& o) {
    inserirLinha(db, "empresa",
                 {{"codigo_empresa", kEmpresa},
                  {"razao_social", "Frigorífico Demonstração Ltda"},
                  {"cgc", "12.345.678/0001-90"}});
    // Layouts 1 and 2 are the ones criarLayoutsDemo inserts below. An empty printer port stores
    // the carcass label switch as 0 but keeps the layout ids.
    inserirLinha(db, "parametros",
                 {{"codigo_empresa", kEmpresa},
                  {"exibir_media_pesagem_carcaca", 1},
                  {"tara_pesagem_carcaca", 0},
                  {"aguarda_estabilizacao", 1},
                  {"modo_classificacao_final", 0},
                  {"exibir_resumo_abate_destino", 1},
                  {"exibir_resumo_abate_sexo", 1},
                  {"exibir_resumo_abate_peso", 1},
                  {"exibir_resumo_abate_especie", 1},
                  {"exibir_resumo_abate_classif", 1},
                  {"utiliza_etiquetas_simultaneas", 0},
                  {"local_imp_etq_rastreabilidade", 0},
                  {"utiliza_desclassificacao_banda", 0},
                  {"utiliza_desconto_default_preco", 0},
                  {"perc_desconto_acerto_preco", 0},
                  // A carcass label for every weighed side; the classification labels are set up
                  // and print once a plant turns on simultaneous labels at the station.
                  {"etq_abate_sem_rastreabilidade", o.portaImpressora.isEmpty() ? 0 : 1},
                  {"id_layout_etq_abate", 1},
                  {"porta_impressao_etq_abate", o.portaImpressora},
                  {"layout_etiqueta_classificacao", 2},
                  {"imprimir_p1_traseiro", 1},
                  {"imprimir_p1_ponta_agulha", 1},
                  {"imprimir_p1_dianteiro", 0},
                  {"imprimir_p2_traseiro", 0},
                  {"imprimir_p2_ponta_agulha", 0},
                  {"imprimir_p2_dianteiro", 1}});
    criarLayoutsDemo(db);
    inserirLinha(db, "linha_producao", {{"id_linha_producao", 1}, {"descricao", "ABATE BOVINOS"}});
    // 10 to 14 are the owners criarDia draws with 10 + bounded(5), and 20 is the assessor it gives
    // to every third lot. A further owner needs id 15 and a wider draw; a gap would produce orders
    // whose owner has no row.
    const QList<QPair<int, QString>> entidades = {
        {10, "AGROPECUÁRIA SANTA FÉ"}, {11, "FAZENDA BOA VISTA"},     {12, "JOÃO CARLOS PEREIRA"},
        {13, "PECUÁRIA RIO VERDE"},    {14, "MARIA APARECIDA SOUZA"}, {20, "ASSESSORIA BOI GORDO"}};
    for (const auto& [id, nome] : entidades)
        inserirLinha(db, "entidade", {{"id_entidade", id}, {"nome", nome}});
    // Species: male and female cattle, each with its minimum side weight and tare group.
    inserirLinha(db, "especie_gado",
                 {{"id_especie_gado", 1},
                  {"descricao", "BOI"},
                  {"sexo", "M"},
                  {"peso_minimo", 60},
                  {"pesagem", "D"},
                  {"id_grupo_especie", 1}});
    inserirLinha(db, "especie_gado",
                 {{"id_especie_gado", 2},
                  {"descricao", "VACA"},
                  {"sexo", "F"},
                  {"peso_minimo", 50},
                  {"pesagem", "D"},
                  {"id_grupo_especie", 2}});
    inserirLinha(db, "tara_grupo_especie",
                 {{"id_grupo_especie", 1}, {"codigo_empresa", kEmpresa}, {"tara", 1.5}});
    inserirLinha(db, "tara_grupo_especie",
                 {{"id_grupo_especie", 2}, {"codigo_empresa", kEmpresa}, {"tara", 1.2}});
    // Weight classes of the carcass total (one side, then both): from no weight up to the heaviest
    // carcass of the species, so that an over-range reading finds no class and is refused.
    struct Classe {
        int id, especie;
        const char* nome;
        double de, ate;
    };
    // An upper bound stops a thousandth below the next lower one, so 240 belongs to BOI MÉDIO
    // alone and a one-decimal weight such as 239.9 falls into no gap. Move neighbouring bounds
    // together.
    const Classe classes[] = {{1, 1, "BOI LEVE", 0, 239.999},     {2, 1, "BOI MÉDIO", 240, 299.999},
                              {3, 1, "BOI PESADO", 300, 700},     {4, 2, "VACA LEVE", 0, 199.999},
                              {5, 2, "VACA MÉDIA", 200, 249.999}, {6, 2, "VACA PESADA", 250, 650}};
    for (const Classe& c : classes)
        inserirLinha(db, "classificacao_pesagem",
                     {{"id_classificacao_pesagem", c.id},
                      {"descricao", c.nome},
                      {"peso_inicial", c.de},
                      {"peso_final", c.ate},
                      {"codigo_empresa", kEmpresa},
                      {"id_especie_gado", c.especie},
                      {"renegociar", 0},
                      {"ativo", 1}});
    // criarDia picks these by number: 1 is the normal case, 2 goes to side B of a few carcasses,
    // and 3 to both sides of a DIF animal.
    inserirLinha(db, "tipificacao_gado",
                 {{"id_tipificacao_gado", 1},
                  {"descricao", "NORMAL"},
                  {"sigla", "N"},
                  {"graxaria", 0},
                  {"pesagem_carcaca_dif", 0},
                  {"gera_quarteio_virtual", 0}});
    inserirLinha(db, "tipificacao_gado",
                 {{"id_tipificacao_gado", 2},
                  {"descricao", "GRAXARIA"},
                  {"sigla", "G"},
                  {"graxaria", 1},
                  {"pesagem_carcaca_dif", 0},
                  {"gera_quarteio_virtual", 0}});
    inserirLinha(db, "tipificacao_gado",
                 {{"id_tipificacao_gado", 3},
                  {"descricao", "LINHA DIF"},
                  {"sigla", "D"},
                  {"graxaria", 0},
                  {"pesagem_carcaca_dif", 1},
                  {"gera_quarteio_virtual", 0}});
    inserirLinha(db, "qualidade_carcaca", {{"id_qualidade_carcaca", 1}, {"descricao", "PRIMEIRA"}});
    inserirLinha(db, "qualidade_carcaca", {{"id_qualidade_carcaca", 2}, {"descricao", "SEGUNDA"}});
    inserirLinha(db, "tipificacao_carcaca",
                 {{"id_tipificacao_carcaca", 1}, {"descricao", "NOVILHO PRECOCE"}});
    inserirLinha(db, "tipificacao_carcaca",
                 {{"id_tipificacao_carcaca", 2}, {"descricao", "COMUM"}});
    inserirLinha(db, "destino_abate",
                 {{"id_destino_abate", 1}, {"sigla", "SIF"}, {"descricao", "MERCADO INTERNO"}});
    inserirLinha(db, "destino_abate",
                 {{"id_destino_abate", 2}, {"sigla", "UE"}, {"descricao", "EXPORTAÇÃO UE"}});
    inserirLinha(db, "nomenclatura_abate",
                 {{"id_nomenclatura_abate", 1}, {"nomenclatura", "LINHA 1"}});
    inserirLinha(db, "nomenclatura_abate",
                 {{"id_nomenclatura_abate", 2}, {"nomenclatura", "LINHA 2"}});
    // Deduction factors: a general percentage and one by sex for the assessor's purchases.
    inserirLinha(db, "parametro_pesagem",
                 {{"id_parametro_pesagem", 1},
                  {"tipo_fator", "P"},
                  {"fator", 1},
                  {"k", 0.5},
                  {"fator_macho", 0},
                  {"fator_femea", 0},
                  {"ativo", 1},
                  {"habilita_processo", 1}});
    inserirLinha(db, "parametro_pesagem_assessor",
                 {{"id_parametro_pesagem_assessor", 1},
                  {"id_entidade", 20},
                  {"tipo_fator", "A"},
                  {"fator", 1},
                  {"k", 0},
                  {"fator_macho", 0.3},
                  {"fator_femea", 0.5},
                  {"ativo", 1},
                  {"habilita_processo", 1}});
    // The generic scale on loopback TCP: frames of STX + 12 characters, "E" when stable,
    // six digits with one implied decimal ("E012345 kg\r\n" is 1234.5 kg).
    inserirLinha(db, "balanca",
                 {{"id_balanca", 1},
                  {"nome_modelo_balanca", "GENÉRICA TCP"},
                  {"rotina", "G"},
                  {"forma_envio_peso", 0}});
}

void criarEstacao(TDatabase& db, const OpcoesDemo& o) {
    // COALESCE turns the MAX of an empty table into 0, so the first station gets 1. The same
    // number keys the settings row and the item row and links the two.
    const double id =
        valorUnico(db, "SELECT COALESCE(MAX(id_parametro_balanca), 0) + 1 FROM parametro_balanca");
    // These settings cut up the frame described at the plant's scale: 2 and 10 are the character
    // codes of STX and line feed, position 1 holds the stability mark E, and six characters from
    // position 2 are the weight. E012345 gives 012345, with one decimal 1234.5.
    inserirLinha(db, "parametro_balanca",
                 {{"id_parametro_balanca", id},
                  {"codigo_empresa", kEmpresa},
                  {"estacao", o.estacao},
                  {"id_balanca", 1},
                  {"balanca", "GENÉRICA TCP"},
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
                  {"caracter_zerada", "Z"},
                  {"utiliza_estabilizacao_balanca", 1},
                  {"quantidade_verificacao_peso", 3},
                  {"intervalo_peso", 1},
                  {"sleep", 0},
                  {"terminal_dif", 0},
                  {"resolucao_impressora_zebra", "1"},
                  {"utiliza_estabilizacao_balancao", 1},
                  {"porta_impressora_1", o.portaImpressora},
                  {"porta_impressora_2", o.portaImpressora}});
    // atualizarEstacao finds this row by padrao 1 and matches shared scales by comunicacao T, so
    // both values matter beyond this insert.
    inserirLinha(db, "parametro_balanca_item",
                 {{"id_parametro_balanca_item", id},
                  {"id_parametro_balanca", id},
                  {"id_balanca", 1},
                  {"padrao", 1},
                  {"comunicacao", "T"},
                  {"ip", o.hostBalanca},
                  {"ip_porta", o.portaBalanca},
                  {"tamanho_buffer", 12},
                  {"protocolo_captura_peso", 0}});
}

// Adds lots until the wanted number of animals is reached. A single generator supplies the random
// values in program order, so adding, removing or moving a draw changes what follows for the same
// seed.
void criarDia(TDatabase& db, const OpcoesDemo& o) {
    QRandomGenerator rng(o.semente);
    // The stored maxima are read once, before the first insert, and the counters are added to
    // them. After a highest lot id of 40 the new lots are 41, 42 and so on, while sequencia
    // restarts at 1.
    const double idLote0 = valorUnico(db, "SELECT COALESCE(MAX(id_lote_abate), 0) FROM lote_abate");
    const double idRegistro0 =
        valorUnico(db, "SELECT COALESCE(MAX(id_registro_abate), 0) FROM registro_abate");
    const double idCurral0 =
        valorUnico(db, "SELECT COALESCE(MAX(id_lote_abate_curral), 0) FROM lote_abate_curral");
    const double idOrdem0 =
        valorUnico(db, "SELECT COALESCE(MAX(id_ordem_compra_gado), 0) FROM ordem_compra_gado");
    const QString prefixo = o.data.toString("yyMMdd");
    // The clock runs on from lot to lot, 30 to 59 seconds per animal, so classification times rise
    // with the kill sequence.
    QDateTime hora = o.data.startOfDay().addSecs(6 * 3600);
    int sequencia = 0, lote = 0, curral = 0;
    while (sequencia < o.animais) {
        ++lote;
        // The minimum cuts the last lot to what is left: 130 animals at 60 per lot give 60, 60 and
        // 10. A lot therefore has at least one head and the loop ends. A positive cabecasPorLote
        // skips the draw, which shifts the later random values.
        const int cabecas =
            std::min(o.animais - sequencia,
                     o.cabecasPorLote > 0 ? o.cabecasPorLote : 20 + int(rng.bounded(41)));
        const double idLote = idLote0 + lote, idOrdem = idOrdem0 + lote;
        const int proprietario = 10 + int(rng.bounded(5));
        inserirLinha(db, "ordem_compra_gado",
                     {{"id_ordem_compra_gado", idOrdem},
                      {"codigo_empresa", kEmpresa},
                      {"id_entidade_proprietario", proprietario},
                      {"id_entidade_acessor", lote % 3 == 0 ? QVariant(20) : QVariant()},
                      {"id_linha_producao", 1}});
        inserirLinha(db, "lote_abate",
                     {{"id_lote_abate", idLote},
                      {"numero_lote", prefixo + QString("%1").arg(lote, 2, 10, QChar('0'))},
                      {"sequencia", lote},
                      {"data", o.data},
                      {"id_ordem_compra_gado", idOrdem},
                      {"id_destino_abate", 1 + int(rng.bounded(2))},
                      {"qtde_graxa_boi", 0},
                      {"qtde_graxa_vaca", 0}});
        // The lot's heads spread over one to three pens.
        int restantes = cabecas;
        const int currais = 1 + int(rng.bounded(3));
        for (int c = 1; c <= currais; ++c) {
            // Dividing by the pens still open spreads the rounding: 50 heads in three pens give 50
            // / 3 = 16, then 34 / 2 = 17, then the remaining 17. The last pen takes the whole
            // remainder, so the quantities add up to cabecas. One head in three pens gives 0, 0
            // and 1.
            const int q = c == currais ? restantes : restantes / (currais - c + 1);
            restantes -= q;
            inserirLinha(db, "lote_abate_curral",
                         {{"id_lote_abate_curral", idCurral0 + (++curral)},
                          {"id_lote_abate", idLote},
                          {"curral", QString("C%1").arg(10 + c)},
                          {"quantidade", q}});
        }
        const bool macho = rng.bounded(100) < 60;
        for (int i = 0; i < cabecas; ++i) {
            ++sequencia;
            // One draw decides both special cases, so they exclude each other: 0 means DIF, while
            // 1 and 2 mark side B as graxaria, about two in a hundred.
            const int sorte = int(rng.bounded(100));
            const bool dif = sorte == 0;  // about one in a hundred goes to the DIF line
            const bool graxariaB = sorte == 1 || sorte == 2;
            // Every seventh head has the other sex. At i = 6 a male lot compares true != true and
            // gets species 2, a female lot false != true and gets species 1.
            const int especie = (macho != (i % 7 == 6)) ? 1 : 2;
            hora = hora.addSecs(30 + rng.bounded(30));
            // 0, one draw in five, leaves the column null; 1 to 4 become 2, 1, 2, 1, the two names
            // the plant has.
            const int nomenclatura = int(rng.bounded(5));
            // A braced list is evaluated left to right, so its six draws happen in the written
            // order. Reordering these columns would change the data a seed produces.
            inserirLinha(
                db, "registro_abate",
                {{"id_registro_abate", idRegistro0 + sequencia},
                 {"id_lote_abate", idLote},
                 {"codigo_empresa", kEmpresa},
                 {"sequencia_abate", sequencia},
                 {"data_abate", o.data},
                 {"classificado", 1},
                 {"classificado_banda_b", 0},
                 {"classificado_dif", dif ? 1 : 0},
                 {"classificado_dif_banda_b", dif ? 1 : 0},
                 {"data_classificacao", hora},
                 {"id_especie", especie},
                 {"sexo", especie == 1 ? "M" : "F"},
                 {"id_tipificacao", dif ? 3 : 1},
                 {"id_tipificacao_b", dif ? 3 : (graxariaB ? 2 : 1)},
                 {"id_tipificacao_carcaca", 1 + int(rng.bounded(2))},
                 {"id_qualidade", 1 + int(rng.bounded(2))},
                 {"id_qualidade_b", 1 + int(rng.bounded(2))},
                 {"id_idade", 1 + int(rng.bounded(3))},
                 {"id_endereco_almoxarifado", 100 + int(rng.bounded(50))},
                 {"id_endereco_almoxarifado_b", 100 + int(rng.bounded(50))},
                 // The printed mark takes the badge's first four characters for the animal.
                 {"cracha", QString("%1%2").arg(sequencia, 4, 10, QChar('0')).arg(prefixo)},
                 {"id_nomenclatura_abate",
                  nomenclatura == 0 ? QVariant() : QVariant(nomenclatura % 2 + 1)}});
        }
    }
}

// Compares the name as given, untrimmed; both callers refuse a blank one first. They also hold the
// transaction that keeps the test and the insert together.
bool adicionarEstacaoQueFalta(TDatabase& db, const OpcoesDemo& o) {
    TQuery estacao(
        db, {},
        "SELECT COUNT(*) AS n FROM parametro_balanca WHERE estacao = :e AND codigo_empresa = 1");
    estacao.setParam("e", o.estacao);
    estacao.Open();
    if (estacao.asInteger("n") > 0) return false;
    criarEstacao(db, o);
    return true;
}

}  // namespace

// COUNT returns a row even when nothing matches, so the value is read without testing IsEmpty.
bool existeDiaAbate(TDatabase& db, const QDate& data) {
    TQuery existe(db, {}, "SELECT COUNT(*) AS n FROM registro_abate WHERE data_abate = :d");
    existe.setParam("d", data);
    existe.Open();
    return existe.asInteger("n") > 0;
}

// Bad options are refused before the transaction starts, and commit() is reached only after plant,
// station and day have all been written.
void criarDemo(TDatabase& db, const OpcoesDemo& o) {
    if (o.animais < 1) throw Erro("O dia de demonstração precisa de pelo menos um animal");
    if (o.estacao.trimmed().isEmpty()) throw Erro("Nome da estação não informado");
    Transacao t(db);
    if (existeDiaAbate(db, o.data))
        throw Erro("O banco já tem um dia de abate em " + o.data.toString("dd/MM/yyyy"));
    // Any company row counts as an existing plant. The fixed ids the station and the day refer to
    // then have to be in the database already.
    if (valorUnico(db, "SELECT COUNT(*) FROM empresa") == 0) criarPlanta(db, o);
    adicionarEstacaoQueFalta(db, o);
    criarDia(db, o);
    t.commit();
}

// The API row comes first because the password and the resources are stored under its id. A
// repeated call renews user, URL and password without adding a second API or a duplicate resource.
void registrarRastreabilidadeDemo(TDatabase& db, const RastreabilidadeDemo& r) {
    if (r.senha.isEmpty()) throw Erro("Senha da API ECOTRACE de demonstração não informada");
    Transacao t(db);
    // MIN over no rows is null and reads as 0, which stands for an API not yet there; ids made
    // from MAX + 1 start at 1. Among several rows of that name the lowest id is used.
    double api =
        valorUnico(db, "SELECT MIN(id_integracao_api) FROM integracao_api WHERE nome = 'ECOTRACE'");
    if (api == 0) {
        api = valorUnico(db, "SELECT COALESCE(MAX(id_integracao_api), 0) + 1 FROM integracao_api");
        inserirLinha(db, "integracao_api",
                     {{"id_integracao_api", api},
                      {"nome", "ECOTRACE"},
                      {"usuario", r.usuario},
                      {"url", r.url}});
    } else {
        TQuery q(db, {},
                 "UPDATE integracao_api SET usuario = :u, url = :url"
                 " WHERE id_integracao_api = :id");
        q.setParam("u", r.usuario);
        q.setParam("url", r.url);
        q.setParam("id", api);
        q.ExecSQL();
    }
    // Neither branch above writes the password, so this call serves the new row and the existing
    // one alike.
    gravarSegredo(db, "integracao_api", "id_integracao_api", api, "senha", r.senha);
    const QStringList recursos = {"AtualizaPeso",
                                  "AtualizaPesoResgate",
                                  "CancelaPeso",
                                  "CancelaPesoMorto",
                                  "ConsultaSequencial",
                                  "EnviaClassificacaoAbate",
                                  "EnviaCorrelacionamentoAbate",
                                  "EscalaAbate",
                                  "SolicitaCodigoBarras"};
    // A resource already listed keeps the path it has. The next id is read inside the loop because
    // the previous insert may have raised the maximum.
    for (const QString& nome : recursos) {
        TQuery existe(db, {},
                      "SELECT COUNT(*) AS n FROM integracao_recurso"
                      " WHERE id_integracao_api = :api AND nome_recurso = :nome");
        existe.setParam("api", api);
        existe.setParam("nome", nome);
        existe.Open();
        if (existe.asInteger("n") > 0) continue;
        const double id = valorUnico(
            db, "SELECT COALESCE(MAX(id_integracao_recurso), 0) + 1 FROM integracao_recurso");
        inserirLinha(db, "integracao_recurso",
                     {{"id_integracao_recurso", id},
                      {"id_integracao_api", api},
                      {"nome_recurso", nome},
                      {"stored_procedure", "/Ecotrace/" + nome}});
    }
    t.commit();
}

// Adds no plant, so scale model 1 has to exist already. A second call for the same name inserts
// nothing and returns false.
bool garantirEstacao(TDatabase& db, const OpcoesDemo& o) {
    if (o.estacao.trimmed().isEmpty()) throw Erro("Nome da estação não informado");
    Transacao t(db);
    const bool criou = adicionarEstacaoQueFalta(db, o);
    t.commit();
    return criou;
}

// The scale address lives in the station's default item and the printer ports in its settings row,
// hence two separate updates. An unknown station throws before anything is written.
EstacaoAtualizada atualizarEstacao(TDatabase& db, const OpcoesDemo& o, bool balanca,
                                   bool impressora) {
    EstacaoAtualizada r;
    Transacao t(db);
    TQuery estacao(db, {},
                   "SELECT COALESCE(MAX(id_parametro_balanca), 0) AS id FROM parametro_balanca"
                   " WHERE estacao = :e AND codigo_empresa = 1");
    estacao.setParam("e", o.estacao);
    estacao.Open();
    const double id = estacao.asFloat("id");
    if (id == 0) throw Erro("A estação " + o.estacao + " não tem parâmetros na planta");
    if (balanca) {
        // Matches the row only if its address differs, so linhasAfetadas reports real changes:
        // 4001 over 4001 affects nothing. The IS NULL tests are needed because a comparison with
        // null is not true in SQL and would pass over an address that was not set.
        TQuery q(db, {},
                 "UPDATE parametro_balanca_item SET ip = :ip, ip_porta = :porta"
                 " WHERE id_parametro_balanca = :id AND padrao = 1"
                 " AND (ip IS NULL OR ip <> :ip OR ip_porta IS NULL OR ip_porta <> :porta)");
        q.setParam("ip", o.hostBalanca);
        q.setParam("porta", o.portaBalanca);
        q.setParam("id", id);
        q.ExecSQL();
        r.mudou = r.mudou || q.linhasAfetadas() > 0;
    }
    if (impressora) {
        // One differing or null port is enough to match, and the update then writes both.
        TQuery q(db, {},
                 "UPDATE parametro_balanca SET porta_impressora_1 = :porta,"
                 " porta_impressora_2 = :porta WHERE id_parametro_balanca = :id"
                 " AND (porta_impressora_1 IS NULL OR porta_impressora_1 <> :porta"
                 " OR porta_impressora_2 IS NULL OR porta_impressora_2 <> :porta)");
        q.setParam("porta", o.portaImpressora);
        q.setParam("id", id);
        q.ExecSQL();
        r.mudou = r.mudou || q.linhasAfetadas() > 0;
    }
    // e is this station's default connection, i a default connection with the same address and
    // port. It runs after the update so that the new address is compared, also when both flags are
    // false. The last condition leaves out the station itself.
    TQuery outras(
        db, {},
        "SELECT p.estacao FROM parametro_balanca p"
        " JOIN parametro_balanca_item i ON i.id_parametro_balanca = p.id_parametro_balanca"
        " JOIN parametro_balanca_item e ON e.ip = i.ip AND e.ip_porta = i.ip_porta"
        " WHERE e.id_parametro_balanca = :id AND e.padrao = 1 AND i.padrao = 1"
        " AND e.comunicacao = 'T' AND i.comunicacao = 'T'"
        " AND p.id_parametro_balanca <> :id ORDER BY p.estacao");
    outras.setParam("id", id);
    outras.Open();
    for (outras.First(); !outras.Eof(); outras.Next()) r.mesmaBalanca << outras.asString("estacao");
    t.commit();
    return r;
}

}  // namespace pesagem::db
