/*
 * Decides which labels a weighed side gets and fills in the requests for the label printer. After
 * a weighing, imprimirEtiquetasPesagem tests the carcass rule first and the simultaneous rule
 * second, both from company parameters read from the screen's query at the time of the call. The
 * classification route writes layout, date, ports and pieces into vImpressaoEtq, which then prints
 * from that shared state, so configuring has to come before printing.
 */
#include "etiquetas_estacao.h"

#include <QCoreApplication>

#include "db/consulta.h"
#include "host/interface_usuario.h"
#include "scale/parametros_periferico.h"
#include "textos_etiqueta.h"

namespace pesagem {

using namespace textos_etiqueta;

namespace {
// Only an exact "A" gives 1; "B", a lower-case "a" or an empty text gives 2.
int numeroBanda(const QString& banda) { return banda == "A" ? 1 : 2; }
}  // namespace

// vImpressaoEtq is declared ahead of ui_ and so is built first, which is why it takes the
// parameter ui and not the member. tela_ holds references, so the screen's objects must outlive
// this one.
EtiquetasEstacao::EtiquetasEstacao(EstadoTelaEtiquetas tela, InterfaceUsuario& ui,
                                   const QString& alias)
    : vImpressaoEtq(alias, ui), tela_(tela), ui_(ui) {}

double EtiquetasEstacao::parametro(const char* coluna) const {
    const db::TQuery& q = tela_.Q_Parametro;
    // With the query closed or without a row every parameter reads as 0; the == 1 tests of the two
    // label rules then fail and no label is chosen.
    return q.Active() && !q.IsEmpty() ? q.asFloat(coluna) : 0;
}

QString EtiquetasEstacao::porta(int impressora, const QString& configurada) const {
    return desviarPorta ? desviarPorta(impressora) : configurada;
}

// Cannot hold together with the simultaneous rule, which needs UTILIZA_ETIQUETAS_SIMULTANEAS at 1.
// With that at 0, etq_abate_sem_rastreabilidade at 1 is enough, whatever the other two parameters
// say.
bool EtiquetasEstacao::imprimeEtiquetaCarcaca() const {
    return parametro("UTILIZA_ETIQUETAS_SIMULTANEAS") == 0 &&
           (parametro("etq_abate_sem_rastreabilidade") == 1 ||
            (parametro("LOCAL_IMP_ETQ_RASTREABILIDADE") == 1 &&
             parametro("MODO_CLASSIFICACAO_FINAL") == 0));
}

bool EtiquetasEstacao::imprimeEtiquetasSimultaneas() const {
    return parametro("LOCAL_IMP_ETQ_RASTREABILIDADE") == 1 &&
           parametro("MODO_CLASSIFICACAO_FINAL") == 0 &&
           parametro("UTILIZA_ETIQUETAS_SIMULTANEAS") == 1;
}

void EtiquetasEstacao::configurarEtiquetasClassificacao(double idCarcacaPesagem) {
    if (!imprimeEtiquetasSimultaneas()) return;
    const db::TQuery& q = tela_.Q_Parametro;
    const QString& porta1 = tela_.parametroPeriferico.portaImpressora1;
    const QString& porta2 = tela_.parametroPeriferico.portaImpressora2;
    vImpressaoEtq.IDLayout = qint32(parametro("LAYOUT_ETIQUETA_CLASSIFICACAO"));
    vImpressaoEtq.DataAbate = tela_.vDataAbate;
    vImpressaoEtq.idCarcacaPesagem = idCarcacaPesagem;
    vImpressaoEtq.Config[0].Porta = porta(1, porta1);
    vImpressaoEtq.Config[1].Porta = porta(2, porta2);
    // Both port checks look at the station's configured ports, not at what porta() returned, so a
    // preview that diverts its labels still gets the warning.
    if (porta1.isEmpty())
        return ui_.mensagem(traduzir(kAdvertencia),
                            QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                                        "Atenção! Porta Impressora#1 não informada "
                                                        "nos parâmetros da Estação de Trabalho %1")
                                .arg(tela_.vNomeTerminal),
                            TipoMensagem::Aviso);
    if (porta2.isEmpty())
        return ui_.mensagem(traduzir(kAdvertencia),
                            QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                                        "Atenção! Porta Impressora#2 não informada "
                                                        "nos parâmetros da Estação de Trabalho %1")
                                .arg(tela_.vNomeTerminal),
                            TipoMensagem::Aviso);
    // Tested before LAYOUT_ATIVO so that an unset layout gets its own message and not the one
    // about an inactive layout.
    if (q.IsEmpty() || q.isNull("LAYOUT_ETIQUETA_CLASSIFICACAO"))
        return ui_.mensagem(
            traduzir(kAdvertencia),
            QCoreApplication::translate(
                "pesagem::TImprimeEtqClass",
                "É necessário informar o layout de etiqueta na aba \"Classificação Final\" no "
                "programa \"Parâmetros Compra de Gado\" !"),
            TipoMensagem::Aviso);
    if (parametro("LAYOUT_ATIVO") == 0)
        return ui_.mensagem(
            traduzir(kAdvertencia),
            QCoreApplication::translate(
                "pesagem::TImprimeEtqClass",
                "O Layout (%1) parametrizado na aba \"Classificação Final\" no programa "
                "\"Parâmetros Compra de Gado\", está \"Inativo\" ")
                .arg(q.asString("LAYOUT_ETIQUETA_CLASSIFICACAO")),
            TipoMensagem::Aviso);
    vImpressaoEtq.ImpressaoSimultanea = parametro("UTILIZA_ETIQUETAS_SIMULTANEAS") == 1;
    // Builds the list that imprimirEtiquetas puts in its IN clause. With TRASEIRO and DIANTEIRO
    // above 0 and PONTA_AGULHA at 0, "1,3," loses its last comma and gives "1,3". With none set
    // the text stays empty, and that printer is skipped.
    auto pecas = [this](const char* impressora) {
        QString p;
        if (parametro(qPrintable(QString("IMPRIMIR_%1_TRASEIRO").arg(impressora))) > 0) p += "1,";
        if (parametro(qPrintable(QString("IMPRIMIR_%1_PONTA_AGULHA").arg(impressora))) > 0)
            p += "2,";
        if (parametro(qPrintable(QString("IMPRIMIR_%1_DIANTEIRO").arg(impressora))) > 0) p += "3,";
        p.chop(1);
        return p;
    };
    vImpressaoEtq.Config[0].Pecas = pecas("P1");
    vImpressaoEtq.Config[1].Pecas = pecas("P2");
}

void EtiquetasEstacao::imprimirEtiquetasClassificacao(const QString& cracha, const QString& banda,
                                                      double idCarcacaPesagem) {
    const int lado = numeroBanda(banda);
    if (cracha.isEmpty()) return;
    configurarEtiquetasClassificacao(idCarcacaPesagem);
    // The empty port argument selects each printer that has a port and pieces, instead of a single
    // one.
    vImpressaoEtq.imprimirEtiquetas(cracha, false, 0, {}, qint16(lado));
}

void EtiquetasEstacao::imprimirEtiquetasPesagem(double idCarcacaPesagem, const QString& banda,
                                                const QString& cracha) {
    if (imprimeEtiquetaCarcaca()) {
        TEtiqueta e;
        e.qtdEtiquetas = 1;
        e.imprimeTesteira = true;
        e.numeroCaixa = QStringLiteral("ISENTO");
        e.idCarcacaPesagem = idCarcacaPesagem;
        e.dataAbate = tela_.vDataAbate;
        e.idLayoutImpressao = parametro("ID_LAYOUT_ETQ_ABATE");
        e.portaImpressora = porta(0, tela_.Q_Parametro.IsEmpty()
                                         ? QString()
                                         : tela_.Q_Parametro.asString("PORTA_IMPRESSAO_ETQ_ABATE"));
        e.banda = numeroBanda(banda);
        // The result is not looked at: a template failure comes back as false and ends here, while
        // the Abortado of a missing layout goes on to the caller.
        vImpressaoEtq.imprimirEtiqueta(e);
    } else if (imprimeEtiquetasSimultaneas()) {
        imprimirEtiquetasClassificacao(cracha, banda, idCarcacaPesagem);
    }
}

}  // namespace pesagem
