#pragma once
// The named queries of the weighing screen, each under its catalogue name, all on one
// connection; and the update object that writes back the carcass weighing being recorded.
#include "consulta.h"
#include "update_sql.h"

namespace pesagem {

class ConsultasPesagem {
public:
    // Rows the two day-wide lists bring at a time (parameter limite_linhas); the screen raises it
    // when the operator scrolls to the end of a list.
    static constexpr int kLinhasListas = 50;

    explicit ConsultasPesagem(db::TDatabase& db);
    ConsultasPesagem(const ConsultasPesagem&) = delete;
    ConsultasPesagem& operator=(const ConsultasPesagem&) = delete;

    // Parameters: codigo_empresa. Company parameters, with layout_ativo.
    db::TQuery Q_Parametro;
    // Parameters: CODIGO_EMPRESA, ESTACAO. The workstation's scale parameters.
    db::TQuery Q_Parametro_Balanca;
    // Parameters: data_abate, codigo_empresa. Sides waiting, the next one first (LINHA 1).
    db::TQuery Q_ProxRegistroAbate;
    // Parameters: DATA_ABATE, codigo_empresa. Open lots of the day by SEQUENCIA.
    db::TQuery Q_LoteAbate;
    // Parameters: pesagem_atual, id_lote_abate. Header of one lot.
    db::TQuery Q_Cabecalho;
    // Parameters: ID_CARCACA_PESAGEM. The carcass weighing being recorded.
    db::TQuery Q_GravaPesagem;
    // Parameters: DATA_ABATE, CODIGO_EMPRESA. Sides weighed on the day, newest first (LINHA 1).
    db::TQuery Q_GridPrincipal;
    // Parameters: id_lote_abate. Sides weighed in the lot (NULL when none).
    db::TQuery Q_TotalCarcaca;
    // Parameters: PESO_TOTAL, ID_ESPECIE_GADO, CODIGO_EMPRESA. Weight class of a total.
    db::TQuery Q_ClassifPeso;
    // Parameters: codigo_empresa, data_abate. Weighed sides of the day, newest first.
    db::TQuery Q_UltimoPeso;
    // Parameters: id_grupo_especie, codigo_empresa. Tare of a species group.
    db::TQuery qryTaraGrupoEspecie;

    // Summaries of one lot (ID_LOTE_ABATE); Q_TotalDia: DATA_ABATE, ID_LINHA_PRODUCAO.
    db::TQuery Q_TotalLote;
    db::TQuery Q_TotalDia;
    db::TQuery Q_Tipificacao;
    db::TQuery Q_Classificacao;
    db::TQuery Q_Media;
    db::TQuery Q_MediaSexo;
    db::TQuery Q_Nomenclatura;

    // Writes Q_GravaPesagem's row to CARCACA_PESAGEM.
    TUpdateSQL Upd_Principal;
};

}  // namespace pesagem
