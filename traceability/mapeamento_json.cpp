/*
 * Turns dataset rows into the JSON text sent to the traceability service, driven by ordered
 * mapping lists. Each list function returns a shared constant list, and objetoDaLinha walks it
 * entry by entry: a column the dataset has goes to membroDaColuna, which converts the row's value
 * by the entry's type, and a missing one goes to membroPadrao for a default. A value that cannot
 * be converted raises Erro, so no partial object is returned. GerarJSONRegistro works on the row
 * the caller has positioned, while GerarJSONLista moves the dataset through its rows itself.
 */
#include "mapeamento_json.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cmath>

#include "erros.h"
#include "texto_json.h"

namespace pesagem {

// Copies each entry into its own heap object, in the order written, because that order becomes the
// member order of the JSON.
TListaDeDadosParaJSON::TListaDeDadosParaJSON(std::initializer_list<TDeDadosParaJSON> entradas) {
    for (const auto& e : entradas) entradas_.push_back(std::make_unique<TDeDadosParaJSON>(e));
}

// Linear search with an exact, case-sensitive comparison. Where a key repeats, as the blank one
// does in listaEscalaAbate, the first entry wins. The pointer belongs to the list and must not be
// deleted.
const TDeDadosParaJSON* TListaDeDadosParaJSON::porChave(const QString& nomeColunaDataSet) const {
    for (const auto& e : entradas_)
        if (e->NomeColunaDataSet == nomeColunaDataSet) return e.get();
    return nullptr;
}

// The side is identified by date, sequence and CARCACA, without the lot. PESO is tpNumeric, so its
// JSON form depends on the column's own type; see membroDaColuna.
const TListaDeDadosParaJSON& listaAtualizaPeso() {
    static const TListaDeDadosParaJSON lista{
        {"DATA_ABATE", "in_dt_abate", TJSONTipoCampo::tpDate},
        {"SEQUENCIA", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
        {"CARCACA", "in_nr_banda", TJSONTipoCampo::tpInteger},
        {"PESO", "in_peso", TJSONTipoCampo::tpNumeric},
    };
    return lista;
}

// Same three identifying members as listaAtualizaPeso, but with the lot, sent as text, in place of
// the weight.
const TListaDeDadosParaJSON& listaCancelaPeso() {
    static const TListaDeDadosParaJSON lista{
        {"DATA_ABATE", "in_dt_abate", TJSONTipoCampo::tpDate},
        {"SEQUENCIA", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
        {"CARCACA", "in_nr_banda", TJSONTipoCampo::tpInteger},
        {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", TJSONTipoCampo::tpString},
    };
    return lista;
}

// Here SEQUENCIA is sent as text, although the weight lists send the same column as an integer.
// EscalaAbateEcotraceMETODO appends the invoice array after the last of these members, so it is
// not an entry here.
const TListaDeDadosParaJSON& listaEscalaAbate() {
    using T = TJSONTipoCampo;
    // A single blank names no column: its member always carries the type's default.
    static const TListaDeDadosParaJSON lista{
        {"NUMERO_ORDEM_PRODUCAO", "nr_op", T::tpString},
        {"DATA_ABATE", "dt_abate", T::tpDate},
        {"CNPJ_FRIGORIFICO", "cnpj_emp_destino", T::tpString},
        {"PROPRIEDADE_RURAL", "faz_nome", T::tpString},
        {"NUMERO_CAR", "faz_num_car", T::tpString},
        {"INCRA", "faz_num_incra", T::tpString},
        {" ", "faz_num_lar_lau", T::tpString},
        {" ", "faz_num_licenca_ambiental", T::tpString},
        {" ", "faz_num_licenca_operacao", T::tpString},
        {"NIRF", "faz_num_nirf", T::tpString},
        {" ", "faz_num_sisbov", T::tpString},
        {"PROPRIEDADE_ENDERECO", "faz_endereco", T::tpString},
        {"PROPRIEDADE_CIDADE", "faz_cidade", T::tpString},
        {"PROPRIEDADE_ESTADO", "faz_estado", T::tpString},
        {"PROPRIEDADE_CEP", "faz_cep", T::tpString},
        {"ID_LOTE_ECOTRACE", "nr_lote_abate", T::tpString},
        {"SEQUENCIA", "nr_escala_abate", T::tpString},
        {"SEQUENCIA_INICIAL_LOTE", "nr_seq_abate", T::tpString},
        {"CURRAIS", "nr_currais", T::tpString},
        {"SIGLA", "mercado", T::tpString},
        {"QUANTIDADE", "qtde", T::tpInteger},
        {"ESPECIE", "tipo_animal", T::tpString},
        {"GTAS", "gtas", T::tpString},
        {"NOME_PRODUTOR", "prod_nome_razaosocial", T::tpString},
        {"CNPJ_PROPRIEDADE", "prod_cpf_cnpj", T::tpString},
        {"INSCRICAO_PRODUTOR", "prod_num_ie", T::tpString},
        {"NUMERO_RG", "prod_rg", T::tpString},
        {"RG_ORGAO_EMISSOR", "prod_rg_orgaoemissor", T::tpString},
        {"DATA_NASCIMENTO_FORNECEDOR", "prod_dt_nascimento", T::tpDate},
        {"ENDERECO", "prod_endereco", T::tpString},
        {"CIDADE", "prod_cidade", T::tpString},
        {"UF", "prod_estado", T::tpString},
        {"CEP", "prod_cep", T::tpString},
        {"E_MAIL", "prod_email", T::tpString},
        {" ", "dt_alteracao_escala", T::tpDate},
        {"NUMERO_MONITORAMENTO_TAC", "id_monitoramento", T::tpString},
    };
    return lista;
}

// Rendered through GerarJSONLista, which looks entries up again by the column's name in upper
// case; the keys here are therefore kept in upper case and distinct.
const TListaDeDadosParaJSON& listaNotaFiscal() {
    static const TListaDeDadosParaJSON lista{
        {"CHAVE_ACESSO", "chave", TJSONTipoCampo::tpString},
        {"NUMERO_NOTA_FISCAL_PRODUTOR", "numero", TJSONTipoCampo::tpString},
        {"SERIE", "serie", TJSONTipoCampo::tpString},
    };
    return lista;
}

// The keys are lower case and are used through GerarJSONRegistro, which takes each entry as it
// stands. A lookup by upper-case name would find none of them and fall back to the entry itself.
const TListaDeDadosParaJSON& listaClassificacaoAbate() {
    using T = TJSONTipoCampo;
    static const TListaDeDadosParaJSON lista{
        {"id_acabamento", "in_id_acabamento", T::tpInteger},
        {"id_conformacao", "in_id_conformacao", T::tpInteger},
        {"id_contusao", "in_flag_contusao", T::tpInteger},
        {"data_abate", "in_dt_abate", T::tpDate},
        {"id_destino_abate", "in_id_destino_abate", T::tpInteger},
        {"id_destino_mercado", "in_id_destino_mercado", T::tpNumeric},
        {"st_genero_animal", "in_st_genero_animal", T::tpString},
        {"st_forn_cpf_cnpj", "in_st_forn_cpf_cnpj", T::tpString},
        {"id_escala_abate", "in_nr_escala_abate", T::tpInteger},
        {"id_empresa_abate", "in_id_empresa_abate", T::tpString},
        {"st_forn_ie", "in_st_forn_ie", T::tpString},
        {"id_status_integracao", "in_id_status_integracao", T::tpInteger},
        {"nr_banda", "in_nr_banda", T::tpInteger},
        {"id_maturidade", "in_id_maturidade", T::tpInteger},
        {"nr_lote_abate", "in_nr_lote_abate", T::tpString},
        {"id_raca", "in_id_raca", T::tpInteger},
        {"nr_sequencial", "in_nr_sequencial", T::tpInteger},
        {"nr_sequencial_final", "in_nr_sequencial_final", T::tpInteger},
        {"st_sisbov", "in_st_sisbov", T::tpString},
        {"st_chip", "in_st_chip", T::tpString},
        {"peso", "in_peso", T::tpNumeric},
        {"in_dif", "in_dif", T::tpString},
        {"cod_barra_ind", "in_cod_barra_ind", T::tpString},
    };
    return lista;
}

// Several columns are shared with listaClassificacaoAbate, but the members take the prefix v_
// instead of in_, so the two lists cannot stand in for each other.
const TListaDeDadosParaJSON& listaCorrelacionamento() {
    using T = TJSONTipoCampo;
    static const TListaDeDadosParaJSON lista{
        {"data_abate", "v_dt_abate", T::tpDate},
        {"st_forn_cpf_cnpj", "v_forn_cpf_cnpj", T::tpString},
        {"st_forn_ie", "v_forn_ie", T::tpString},
        {"forn_nfs", "v_forn_nfes", T::tpString},
        {"nr_lote_abate", "v_nr_lote_abate", T::tpString},
        {"nr_sequencial", "v_nr_sequencial", T::tpInteger},
        {"nr_sequencial_final", "v_nr_sequencial_final", T::tpInteger},
        {"id_escala_abate", "v_nr_escala_abate", T::tpInteger},
    };
    return lista;
}

// The order is part of the contract: solicitarCodigoDaLinha reads the values by position, 0 date,
// 1 sequence, 2 lot, 3 side. Reordering or inserting an entry here would put values under the
// wrong query parameters there.
const TListaDeDadosParaJSON& listaCodigoBarras() {
    static const TListaDeDadosParaJSON lista{
        {"dt_abate", "in_dt_abate", TJSONTipoCampo::tpDate},
        {"nr_sequencial", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
        {"nr_lote_abate", "in_nr_lote_abate", TJSONTipoCampo::tpString},
        {"nr_lado", "in_nr_lado", TJSONTipoCampo::tpInteger},
    };
    return lista;
}

// The four members of listaAtualizaPeso followed by the lot, so this operation sends weight and
// lot together.
const TListaDeDadosParaJSON& listaPesoResgate() {
    static const TListaDeDadosParaJSON lista{
        {"DATA_ABATE", "in_dt_abate", TJSONTipoCampo::tpDate},
        {"SEQUENCIA", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
        {"CARCACA", "in_nr_banda", TJSONTipoCampo::tpInteger},
        {"PESO", "in_peso", TJSONTipoCampo::tpNumeric},
        {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", TJSONTipoCampo::tpString},
    };
    return lista;
}

namespace {

// Null counts as 0, but a text column holding blanks raises, since only null is let through. Text
// is parsed with "." as the decimal separator whatever the system's locale: "12.5" gives 12.5 and
// "12,5" raises.
double comoReal(const TClientDataSet& ds, int i) {
    const QVariant v = ds.valor(i);
    if (v.isNull()) return 0;
    if (ds.campo(i).tipo != TipoCampoDados::Texto) return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok) throw Erro("'" + v.toString() + "' is not a valid floating point value");
    return d;
}

// Null counts as 0. The conversion follows the column's declared type, and text must be a whole
// number after trimming: " 12 " gives 12, while "12.0" raises.
qint64 comoInteiro(const TClientDataSet& ds, int i) {
    const QVariant v = ds.valor(i);
    if (v.isNull()) return 0;
    switch (ds.campo(i).tipo) {
        case TipoCampoDados::Inteiro:
            return v.toLongLong();
        case TipoCampoDados::Real:
            // Rounds to the nearest integer, halves away from zero, instead of cutting off: 2.5
            // gives 3 and -2.5 gives -3.
            return std::llround(v.toDouble());
        case TipoCampoDados::Logico:
            return v.toBool() ? 1 : 0;
        default:
            break;
    }
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok) throw Erro("'" + v.toString() + "' is not a valid integer value");
    return n;
}

// Null is false and any non-zero number is true. Text is decided by its first letter alone, so
// "True" and "y" are true and "No" is false; blank text or another first character, such as "1",
// raises.
bool comoLogico(const TClientDataSet& ds, int i) {
    const QVariant v = ds.valor(i);
    if (v.isNull()) return false;
    switch (ds.campo(i).tipo) {
        case TipoCampoDados::Logico:
            return v.toBool();
        case TipoCampoDados::Inteiro:
        case TipoCampoDados::Real:
            return v.toDouble() != 0;
        default:
            break;
    }
    const QString t = v.toString().trimmed();
    if (!t.isEmpty() && QStringLiteral("TtYy").contains(t[0])) return true;
    if (!t.isEmpty() && QStringLiteral("FfNn").contains(t[0])) return false;
    throw Erro("'" + t + "' is not a valid boolean value");
}

// Has no null case of its own: membroDaColuna tests for a blank value first and writes null
// without coming here. A date column yields midnight at the start of its day.
QDateTime comoDataHora(const TClientDataSet& ds, int i) {
    const QVariant v = ds.valor(i);
    switch (ds.campo(i).tipo) {
        case TipoCampoDados::Data:
            return v.toDate().startOfDay();
        case TipoCampoDados::DataHora:
            return v.toDateTime();
        default:
            break;
    }
    const QString t = v.toString().trimmed();
    // Each format must match the whole text, so a date without a time fails the first and is taken
    // by the second. Slashed dates are read day first.
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, formato);
        if (d.isValid()) return d;
    }
    throw Erro("'" + t + "' is not a valid date");
}

// Two decimals, "." as separator, no thousands separator, half away from zero.
QString duasCasas(double valor) {
    // Scaling, rounding and scaling back settles the half before the text is made: 0.125 becomes
    // 12.5, then 13, then "0.13"; -0.125 gives "-0.13". The fixed format keeps both decimals, so
    // 120 gives "120.00".
    return QString::number(std::round(valor * 100.0) / 100.0, 'f', 2);
}

// Writes one member from an existing column. The entry's type chooses the JSON form, and the
// column's type chooses how the value is read.
void membroDaColuna(ObjetoJSON& obj, const TDeDadosParaJSON& e, const TClientDataSet& ds, int i) {
    const QString& nome = e.NomeColunaAPI;
    switch (e.TipoDoCampoJSON) {
        case TJSONTipoCampo::tpString:
            obj.texto(nome, ds.asString(i));
            break;
        case TJSONTipoCampo::tpNumeric:
            // An integer column goes out as a JSON number, any other as text with two decimals:
            // 120 in an integer column gives 120, and 120.5 in a real one gives "120.50". Changing
            // the column's type in the dataset thus changes the type of the member sent.
            if (ds.campo(i).tipo == TipoCampoDados::Inteiro)
                obj.inteiro(nome, comoInteiro(ds, i));
            else
                obj.texto(nome, duasCasas(comoReal(ds, i)));
            break;
        case TJSONTipoCampo::tpInteger:
            obj.inteiro(nome, comoInteiro(ds, i));
            break;
        case TJSONTipoCampo::tpBoolean:
            obj.logico(nome, comoLogico(ds, i));
            break;
        case TJSONTipoCampo::tpDate:
            // The blank test has to come before the conversion, because comoDataHora raises on
            // empty text; a date not filled in is sent as null.
            if (ds.asString(i).trimmed().isEmpty())
                obj.nulo(nome);
            else
                obj.texto(nome, comoDataHora(ds, i).toString("yyyy-MM-dd"));
            break;
        case TJSONTipoCampo::tpDateTime:
            if (ds.asString(i).trimmed().isEmpty())
                obj.nulo(nome);
            else
                obj.texto(nome, comoDataHora(ds, i).toString("yyyy-MM-ddTHH:mm:ss.zzz"));
            break;
        case TJSONTipoCampo::tpMoney:
            break;
    }
}

// Keeps the member in the object when the dataset lacks the column, so a misspelt column name
// shows up as a default value and not as an error. A missing numeric column gives the number 0,
// whereas a null in a real column gives the text "0.00".
void membroPadrao(ObjetoJSON& obj, const TDeDadosParaJSON& e) {
    const QString& nome = e.NomeColunaAPI;
    switch (e.TipoDoCampoJSON) {
        case TJSONTipoCampo::tpString:
            obj.texto(nome, {});
            break;
        case TJSONTipoCampo::tpNumeric:
        case TJSONTipoCampo::tpInteger:
            obj.inteiro(nome, 0);
            break;
        case TJSONTipoCampo::tpBoolean:
            obj.logico(nome, false);
            break;
        case TJSONTipoCampo::tpDate:
        case TJSONTipoCampo::tpDateTime:
            obj.nulo(nome);
            break;
        case TJSONTipoCampo::tpMoney:
            break;
    }
}

}  // namespace

namespace {

// The row's object; porNomeDaColuna takes, for a column found, the entry stored under the
// column's name in upper case (the entry itself when there is none).
QString objetoDaLinha(const TClientDataSet& ADataSet, const TListaDeDadosParaJSON& AMapeamento,
                      bool porNomeDaColuna) {
    ObjetoJSON obj;
    for (int i = 0; i < AMapeamento.Count(); ++i) {
        const TDeDadosParaJSON& e = AMapeamento[i];
        // A negative index means that the dataset has no such column, which is how the blank keys
        // reach their defaults.
        const int coluna = ADataSet.indiceCampo(e.NomeColunaDataSet);
        if (coluna < 0) {
            membroPadrao(obj, e);
            continue;
        }
        // With the lookup on, entries naming the same column all resolve to the first one stored
        // under that name, so its member name and type are used for each of them. With it off,
        // every entry speaks for itself.
        const TDeDadosParaJSON* usada =
            porNomeDaColuna ? AMapeamento.porChave(ADataSet.campo(coluna).nome.toUpper()) : &e;
        membroDaColuna(obj, usada ? *usada : e, ADataSet, coluna);
    }
    return obj.emTexto();
}

}  // namespace

// Leaves the cursor where it is, so callers can use it inside their own loop over the rows.
QString GerarJSONRegistro(const TClientDataSet& ADataSet,
                          const TListaDeDadosParaJSON& AMapeamento) {
    return objetoDaLinha(ADataSet, AMapeamento, false);
}

QString GerarJSONLista(TClientDataSet* ADataSet, const TListaDeDadosParaJSON& AMapeamento) {
    // No dataset gives empty text, while a dataset without rows gives "[]"; a caller can tell the
    // two apart.
    if (!ADataSet) return {};
    QStringList objetos;
    for (ADataSet->First(); !ADataSet->Eof(); ADataSet->Next())
        objetos << objetoDaLinha(*ADataSet, AMapeamento, true);
    return "[" + objetos.join(',') + "]";
}

}  // namespace pesagem
