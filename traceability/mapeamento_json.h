#pragma once
// Turning a dataset row into the JSON object a traceability operation sends: each mapping entry
// names the dataset column read, the member written and how the value is rendered; the list's
// order is the member order.
#include <QString>
#include <memory>
#include <vector>

#include "conjunto_dados.h"

namespace pesagem {

enum class TJSONTipoCampo {
    tpString,
    tpNumeric,
    tpInteger,
    tpBoolean,
    tpDate,
    tpDateTime,
    tpMoney
};

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon)
        : NomeColunaDataSet(std::move(ANomeColunaDataSet)),
          NomeColunaAPI(std::move(ANomeColunaAPI)),
          TipoDoCampoJSON(ATipoDoCampoJSon) {}

    QString NomeColunaDataSet;
    QString NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// An ordered list of entries, each under its dataset column name; it owns them.
class TListaDeDadosParaJSON {
public:
    TListaDeDadosParaJSON(std::initializer_list<TDeDadosParaJSON> entradas);
    int Count() const { return int(entradas_.size()); }
    const TDeDadosParaJSON& operator[](int i) const { return *entradas_[i]; }
    // The first entry stored under the name, or none.
    const TDeDadosParaJSON* porChave(const QString& nomeColunaDataSet) const;

private:
    std::vector<std::unique_ptr<TDeDadosParaJSON>> entradas_;
};

// The lists of the two operations the station sends; built once, on first use.
const TListaDeDadosParaJSON& listaAtualizaPeso();
const TListaDeDadosParaJSON& listaCancelaPeso();
// The lists of the further operations of the client.
const TListaDeDadosParaJSON& listaEscalaAbate();
const TListaDeDadosParaJSON& listaNotaFiscal();
const TListaDeDadosParaJSON& listaClassificacaoAbate();
const TListaDeDadosParaJSON& listaCorrelacionamento();
const TListaDeDadosParaJSON& listaCodigoBarras();
const TListaDeDadosParaJSON& listaPesoResgate();

// The JSON object text of the dataset's current row.
QString GerarJSONRegistro(const TClientDataSet& ADataSet, const TListaDeDadosParaJSON& AMapeamento);

// The JSON array text of every row, from the first; empty without a dataset. Leaves the
// dataset past its last row.
QString GerarJSONLista(TClientDataSet* ADataSet, const TListaDeDadosParaJSON& AMapeamento);

}  // namespace pesagem
