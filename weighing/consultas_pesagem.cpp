/*
 * Builds the weighing screen's queries on one database connection and tells the update object
 * which fields of the recorded carcass row go to which table columns. Two local functions produce
 * the column lists, one for updates and one for inserts, and the constructor hands both to the
 * update object together with the query whose row it writes. Construction opens no query: callers
 * set the remaining parameters and open each one when they need it. Only the row limit of the two
 * day-wide lists is given a value here.
 */
#include "consultas_pesagem.h"

#include "sql_pesagem.h"

namespace pesagem {

namespace {

using Campos = QList<TUpdateSQL::Campo>;

// What an update writes: the carcass numbers and weights under their grid names, the rest under
// the column's own name. Lot, warehouse and DIF origin stay as the row was created.
Campos camposModificacao() {
    // Each pair is the table column, then the field of the query row that supplies it; peso1, for
    // instance, takes its value from the field "Peso".
    Campos c = {{"carcaca1", "Número Carcaça1"},
                {"peso1", "Peso"},
                {"carcaca2", "Número Carcaça2"},
                {"peso2", "PESO2"}};
    // These fields share the column's name, so one string serves as both halves of the pair.
    for (const char* coluna :
         {"sequencia1", "sequencia2", "id_especie_gado", "id_classificacao_pesagem",
          "id_qualidade_carcaca", "id_tipificacao_gado", "id_tipificacao_carcaca", "impresso",
          "id_endereco_almoxarifado", "tara", "nome_terminal", "percentual_desconto_peso",
          "id_raca", "id_idade", "id_destino_abate", "id_ocorrencia_abate",
          "id_endereco_almoxarifado_b", "id_tipificacao_gado_b", "id_qualidade_carcaca_b"})
        c.append(TUpdateSQL::Campo{coluna, coluna});
    return c;
}

// The insert list is the update list plus four columns fixed at creation: id_carcaca_pesagem,
// id_lote_abate, codigo_almoxarifado and local_pesagem_dif. A new column that must also change
// later has to be added to both functions.
Campos camposInsercao() {
    Campos c = {{"carcaca1", "Número Carcaça1"},
                {"peso1", "Peso"},
                {"carcaca2", "Número Carcaça2"},
                {"peso2", "PESO2"}};
    for (const char* coluna : {"id_carcaca_pesagem",
                               "id_classificacao_pesagem",
                               "id_qualidade_carcaca",
                               "id_tipificacao_gado",
                               "id_tipificacao_carcaca",
                               "id_lote_abate",
                               "id_especie_gado",
                               "sequencia1",
                               "sequencia2",
                               "impresso",
                               "codigo_almoxarifado",
                               "id_endereco_almoxarifado",
                               "tara",
                               "nome_terminal",
                               "percentual_desconto_peso",
                               "id_raca",
                               "id_idade",
                               "id_destino_abate",
                               "id_ocorrencia_abate",
                               "id_endereco_almoxarifado_b",
                               "id_qualidade_carcaca_b",
                               "id_tipificacao_gado_b",
                               "local_pesagem_dif"})
        c.append(TUpdateSQL::Campo{coluna, coluna});
    return c;
}

}  // namespace

// Members are constructed in the header's declaration order, whatever the order written here.
// Upd_Principal receives Q_GravaPesagem, so it must stay declared after it.
ConsultasPesagem::ConsultasPesagem(db::TDatabase& db)
    : Q_Parametro(db, "Q_Parametro", sql::Q_Parametro),
      Q_Parametro_Balanca(db, "Q_Parametro_Balanca", sql::Q_Parametro_Balanca),
      Q_ProxRegistroAbate(db, "Q_ProxRegistroAbate", sql::Q_ProxRegistroAbate),
      Q_LoteAbate(db, "Q_LoteAbate", sql::Q_LoteAbate),
      Q_Cabecalho(db, "Q_Cabecalho", sql::Q_Cabecalho),
      Q_GravaPesagem(db, "Q_GravaPesagem", sql::Q_GravaPesagem),
      Q_GridPrincipal(db, "Q_GridPrincipal", sql::Q_GridPrincipal),
      Q_TotalCarcaca(db, "Q_TotalCarcaca", sql::Q_TotalCarcaca),
      Q_ClassifPeso(db, "Q_ClassifPeso", sql::Q_ClassifPeso),
      Q_UltimoPeso(db, "Q_UltimoPeso", sql::Q_UltimoPeso),
      qryTaraGrupoEspecie(db, "qryTaraGrupoEspecie", sql::qryTaraGrupoEspecie),
      Q_TotalLote(db, "Q_TotalLote", sql::Q_TotalLote),
      Q_TotalDia(db, "Q_TotalDia", sql::Q_TotalDia),
      Q_Tipificacao(db, "Q_Tipificacao", sql::Q_Tipificacao),
      Q_Classificacao(db, "Q_Classificacao", sql::Q_Classificacao),
      Q_Media(db, "Q_Media", sql::Q_Media),
      Q_MediaSexo(db, "Q_MediaSexo", sql::Q_MediaSexo),
      Q_Nomenclatura(db, "Q_Nomenclatura", sql::Q_Nomenclatura),
      Upd_Principal(db, Q_GravaPesagem, "Upd_Principal", "carcaca_pesagem", "id_carcaca_pesagem",
                    camposModificacao(), camposInsercao()) {
    // Starting value for both lists: abrirGridPrincipal, for one, sets only the date and company
    // before opening, so it depends on the limit set here.
    Q_ProxRegistroAbate.setParam("limite_linhas", kLinhasListas);
    Q_GridPrincipal.setParam("limite_linhas", kLinhasListas);
}

}  // namespace pesagem
