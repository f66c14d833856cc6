#pragma once
// The weighing station's label rules: which labels a weighed side gets (the carcass label, or
// the classification labels on the workstation's two printers), the requests the station builds,
// the preparation of the two printers and the warnings about incomplete configuration.
#include <QDate>
#include <QString>
#include <functional>

#include "impressao_etiqueta.h"

namespace pesagem {

class InterfaceUsuario;
struct TParametrizacaoPeriferico;
namespace db {
class TQuery;
}

// What the rules read from the screen, when they run: its company parameters (Q_Parametro, open
// for the life of the screen), slaughter date, workstation name and station parameters.
struct EstadoTelaEtiquetas {
    const db::TQuery& Q_Parametro;
    const QDate& vDataAbate;
    const QString& vNomeTerminal;
    const TParametrizacaoPeriferico& parametroPeriferico;
};

class EtiquetasEstacao {
public:
    EtiquetasEstacao(EstadoTelaEtiquetas tela, InterfaceUsuario& ui,
                     const QString& alias = QStringLiteral("Data_Base"));

    TImprimeEtqClass vImpressaoEtq;
    // For a preview: the port each label goes to instead of its printer's (printer 0 the carcass
    // label's, 1 and 2 the classification printers).
    std::function<QString(int impressora)> desviarPorta;

    bool imprimeEtiquetaCarcaca() const;
    bool imprimeEtiquetasSimultaneas() const;
    void configurarEtiquetasClassificacao(double idCarcacaPesagem);
    void imprimirEtiquetasClassificacao(const QString& cracha, const QString& banda,
                                        double idCarcacaPesagem);
    // The label step after a side is stored; failures of the label printer reach the caller.
    void imprimirEtiquetasPesagem(double idCarcacaPesagem, const QString& banda,
                                  const QString& cracha);

private:
    double parametro(const char* coluna) const;
    QString porta(int impressora, const QString& configurada) const;

    EstadoTelaEtiquetas tela_;
    InterfaceUsuario& ui_;
};

}  // namespace pesagem
