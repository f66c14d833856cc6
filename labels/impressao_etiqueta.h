#pragma once
// The label printer of the weighing screen: turns a label request into printer text from a layout
// of the plant database (template or register layout) and hands it to printer output.
#include <QDate>
#include <QIODevice>
#include <QString>
#include <functional>
#include <vector>

#include "etiqueta.h"
#include "saida_impressora.h"
#include "situacao_impressoras.h"

namespace pesagem {

class InterfaceUsuario;
namespace db {
class TDatabase;
class TQuery;
}  // namespace db

// One printer of the classification labels.
struct TLayoutEtq {
    qint32 Layout = 0;
    QString Porta;
    QString Pecas;  // piece origins, "1,3": 1 hindquarter, 2 flank cut, 3 forequarter
    bool Dianteiro = false;
    bool Traseiro = false;
    bool PontaAgulha = false;
};

// The layout row a generation reads first.
struct LinhaLayout {
    double id = 0;
    QString descricao;
    QString sql;
    double ativo = 0;
    double novoLayout = 0;
};

class TImprimeEtqClass {
public:
    // sDatabaseEtiquetas: the alias of the connection the labels are read from.
    TImprimeEtqClass(const QString& sDatabaseEtiquetas, InterfaceUsuario& ui);

    qint32 IDLayout = 0;
    QDate DataAbate;
    std::vector<TLayoutEtq> Config;  // two printers, printer 1 first
    bool ImpressaoSimultanea = false;
    QString FDataBaseImpressaoEtiqueta;
    bool Impressaodll = false;  // direct mode of the generation under way
    double idCarcacaPesagem = 0;

    // Called with a register layout's temporary file just before it goes to the printer (the
    // label preview reads its lines there, in the plant's code page).
    std::function<void(const QString& arquivo)> aoGerarArquivo;

    // Where register layouts write their temporary files (the system's temporary folder + TELUM).
    QString PastaTemporaria;
    PrazosImpressora prazos;
    // Ports that stopped answering: labels for them fail at once until a probe finds them back.
    // Its own, unless the screen shares the one its link indicator shows.
    SituacaoImpressoras* impressoras = &impressorasProprias_;

    // True when the job's text was handed to the printer. Shows its failures; lets through the
    // silent stop of a missing layout and the failures of sending a register file.
    bool imprimirEtiqueta(TEtiqueta etiqueta);
    // The classification labels of one side on the configured printers.
    void imprimirEtiquetas(const QString& pCodigoBarras, bool pUltima, int pSegundaVia,
                           const QString& pPorta, qint16 pbanda);

    // One select column of the generated query for the current field row (empty: no column).
    QString montarColunaCampo(const db::TQuery& campo, const db::TQuery& consultaLayout);

private:
    bool imprimirRegistro(const TEtiqueta& etiqueta, const LinhaLayout& layout);
    bool imprimirTemplate(const TEtiqueta& etiqueta, const LinhaLayout& layout);
    bool imprimirEtiquetaZPL(const TParametrosEtiquetaList& lista, const QString& porta,
                             const QString& sqlFixa, double idLayout);
    QString nomeArquivoTemporario(const QString& numeroCaixa);
    // Printer output through the state of the printers: a port known down fails at once, a failure
    // marks it down, a success up.
    void enviarTexto(const QString& texto, const QString& porta);
    void enviarArquivo(const QString& arquivo, const QString& porta);
    // dados: per result column, whether it holds a plant value (printed as text) or the layout's
    // own text.
    void gerarLinhas(db::TQuery& geracao, const QList<bool>& dados, QIODevice& arquivo,
                     QString& textoDireto);
    QString textoColuna(const db::TQuery& consulta, int coluna) const;
    void registrarImpressao(const TEtiqueta& etiqueta);
    QString resolucaoImpressora();
    db::TDatabase& banco() const;
    const db::Configuracao& configuracao() const;

    InterfaceUsuario& ui_;
    SituacaoImpressoras impressorasProprias_;
};

}  // namespace pesagem
