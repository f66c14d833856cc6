#include "mapeamento_json.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

#include "erros.h"
#include "texto_json.h"

namespace pesagem {

TListaDeDadosParaJSON::TListaDeDadosParaJSON(std::initializer_list<TDeDadosParaJSON> entradas) {
    for (const auto& e : entradas) entradas_.push_back(std::make_unique<TDeDadosParaJSON>(e));
}

const TDeDadosParaJSON* TListaDeDadosParaJSON::porChave(const QString& nomeColunaDataSet) const {
    for (const auto& e : entradas_)
        if (e->NomeColunaDataSet == nomeColunaDataSet) return e.get();
    return nullptr;
}

const TListaDeDadosParaJSON& listaAtualizaPeso() {
    static const TListaDeDadosParaJSON lista{
        {"DATA_ABATE", "in_dt_abate", TJSONTipoCampo::tpDate},
        {"SEQUENCIA", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
        {"CARCACA", "in_nr_banda", TJSONTipoCampo::tpInteger},
        {"PESO", "in_peso", TJSONTipoCampo::tpNumeric},
    };
    return lista;
}

const TListaDeDadosParaJSON& listaCancelaPeso() {
    static const TListaDeDadosParaJSON lista{
        {"DATA_ABATE", "in_dt_abate", TJSONTipoCampo::tpDate},
        {"SEQUENCIA", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
        {"CARCACA", "in_nr_banda", TJSONTipoCampo::tpInteger},
        {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", TJSONTipoCampo::tpString},
    };
    return lista;
}

namespace {

double comoReal(const TClientDataSet& ds, int i) {
    const QVariant v = ds.valor(i);
    if (v.isNull()) return 0;
    if (ds.campo(i).tipo != TipoCampoDados::Texto) return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok) throw Erro("'" + v.toString() + "' is not a valid floating point value");
    return d;
}

qint64 comoInteiro(const TClientDataSet& ds, int i) {
    const QVariant v = ds.valor(i);
    if (v.isNull()) return 0;
    switch (ds.campo(i).tipo) {
        case TipoCampoDados::Inteiro:
            return v.toLongLong();
        case TipoCampoDados::Real:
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
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, formato);
        if (d.isValid()) return d;
    }
    throw Erro("'" + t + "' is not a valid date");
}

// Two decimals, "." as separator, no thousands separator, half away from zero.
QString duasCasas(double valor) {
    return QString::number(std::round(valor * 100.0) / 100.0, 'f', 2);
}

void membroDaColuna(ObjetoJSON& obj, const TDeDadosParaJSON& e, const TClientDataSet& ds, int i) {
    const QString& nome = e.NomeColunaAPI;
    switch (e.TipoDoCampoJSON) {
        case TJSONTipoCampo::tpString:
            obj.texto(nome, ds.asString(i));
            break;
        case TJSONTipoCampo::tpNumeric:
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

QString GerarJSONRegistro(const TClientDataSet& ADataSet,
                          const TListaDeDadosParaJSON& AMapeamento) {
    ObjetoJSON obj;
    for (int i = 0; i < AMapeamento.Count(); ++i) {
        const TDeDadosParaJSON& e = AMapeamento[i];
        const int coluna = ADataSet.indiceCampo(e.NomeColunaDataSet);
        if (coluna >= 0)
            membroDaColuna(obj, e, ADataSet, coluna);
        else
            membroPadrao(obj, e);
    }
    return obj.emTexto();
}

}  // namespace pesagem
