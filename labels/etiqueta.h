#pragma once
// The label request a caller fills for one label job, the named parameters a layout SQL may use,
// and how each parameter's value is produced and bound.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace pesagem {

namespace db {
class TQuery;
}

// The label request. Members not set are empty: texts empty, numbers 0, dates 0 (invalid here),
// variant members unassigned (bound as NULL).
struct TEtiqueta {
    double sequencialProduto = 0;
    QString codigoProduto;
    QString portaImpressora;
    qint32 qtdPC = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    QDateTime dataProducao;
    QDateTime dataImpressa;
    QDateTime dataValidade;
    QVariant dataAbate;
    QString numeroCaixa;
    double numeroLote = 0;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    qint32 banda = 0;
    QVariant codigoEmpresa;
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    QString codigoFabricaCodBar;
    QString sqlFixaImpressao;
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    QString rastreabilidade;
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    // Set by the weighing station; nothing reads them.
    bool imprimeTesteira = false;
    qint32 qtdEtiquetas = 0;
};

// Field type codes, as the messages show them.
enum class TipoDados { ftString = 1, ftInteger = 3, ftFloat = 6, ftDateTime = 11 };

struct TParametrosEtiqueta {
    QString nome;
    QVariant valor;  // invalid or null binds NULL
    TipoDados tipoDados = TipoDados::ftString;
};

// Owns its entries.
class TParametrosEtiquetaList {
public:
    int Add(TParametrosEtiqueta* valor);
    TParametrosEtiqueta* Get(int Index) const { return itens_.at(size_t(Index)).get(); }
    TParametrosEtiqueta* Items(int Index) const { return Get(Index); }
    // The first entry of that name, upper case on both sides; nullptr when none.
    TParametrosEtiqueta* GetParam(const QString& ParamName) const;
    TParametrosEtiqueta* Params(const QString& ParamName) const { return GetParam(ParamName); }
    int Count() const { return int(itens_.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> itens_;
};

// The parameter list of a template layout: one entry per named parameter its SQL declares, in
// the order of the table. Database failures of the MAQUINA and EMPRESA_CONECTADA lookups raise.
void montarParametrosTemplate(const TEtiqueta& etiqueta, const QString& sqlLayout,
                              TParametrosEtiquetaList& lista);
// Binds a template layout's query from the list; throws pesagem::Erro with the not-foreseen or
// the refused-value message.
void vincularParametrosTemplate(db::TQuery& consulta, const TParametrosEtiquetaList& lista,
                                double idLayout);
// Binds a register layout's query straight from the request; names outside the table stay unbound.
void vincularParametrosRegistro(db::TQuery& consulta, const TEtiqueta& etiqueta);

// Blanks and control characters removed from both ends.
QString aparar(const QString& texto);
// A layout number as messages write it: the shortest decimal text (12, not 12.0).
QString numeroLayout(double id);
// A value as label text: numbers and dates in the station's formats, NULL as empty text.
QString textoValor(const QVariant& valor);

}  // namespace pesagem
