// Template printing: the layout's ZPL for the workstation's printer resolution, filled once per
// row of the layout's query, each filled text one label.
#include <QCoreApplication>

#include "codificacao.h"
#include "db/consulta.h"
#include "db/erros.h"
#include "host/funcoes.h"
#include "impressao_etiqueta.h"

namespace pesagem {

bool TImprimeEtqClass::imprimirEtiquetaZPL(const TParametrosEtiquetaList& lista,
                                           const QString& porta, const QString& sqlFixa,
                                           double idLayout) {
    const QString resolucao = resolucaoImpressora();
    db::TQuery l(
        banco(), "Q_LayoutZPL",
        "SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300DPI, L.LAYOUT_ETIQUETA_600DPI"
        " FROM LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT AND L.NOVO_LAYOUT = 1");
    l.setParam("ID_LAYOUT", idLayout);
    l.Open();
    const QString numero = numeroLayout(idLayout);
    if (l.IsEmpty())
        throw Erro(
            QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                        "Layout Etiqueta (%1) não localizado. Por favor verifique.")
                .arg(numero));
    if (l.asString("SQL").trimmed().isEmpty())
        throw Erro(
            QCoreApplication::translate(
                "pesagem::TImprimeEtqClass",
                "O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.")
                .arg(numero));
    const struct {
        const char* codigo;
        const char* coluna;
        const char* dpi;
    } resolucoes[] = {{"1", "LAYOUT_ETIQUETA", "203 dpi"},
                      {"2", "LAYOUT_ETIQUETA_300DPI", "300 dpi"},
                      {"3", "LAYOUT_ETIQUETA_600DPI", "600 dpi"}};
    QString modelo;
    for (const auto& r : resolucoes) {
        if (resolucao != r.codigo) continue;
        modelo = l.asString(r.coluna);
        if (modelo.trimmed().isEmpty())
            throw Erro(QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                                   "O campo Código ZPL %1 do Layout Etiqueta (%2) "
                                                   "está vazio. Por favor verifique.")
                           .arg(r.dpi, numero));
    }
    db::TQuery q(banco(), "Q_EtiquetaZPL", sqlFixa.isEmpty() ? l.asString("SQL") : sqlFixa);
    vincularParametrosTemplate(q, lista, idLayout);
    q.Open();
    const QString pagina = configuracao().paginaCodigo;
    for (; !q.Eof(); q.Next()) {
        QString texto = modelo;
        const QStringList colunas = q.campos();
        for (int c = 0; c < colunas.size(); ++c) {
            const QString simples = "<<" + colunas[c] + ">>";
            if (texto.contains(simples, Qt::CaseSensitive))
                texto.replace(simples, textoColuna(q, c), Qt::CaseInsensitive);
            const QString unicode = "<<UNICODE " + colunas[c] + ">>";
            if (texto.contains(unicode, Qt::CaseSensitive))
                texto.replace(unicode, hexParaTexto(reduzirPaginaCodigo(textoColuna(q, c), pagina)),
                              Qt::CaseInsensitive);
        }
        enviarTexto(texto, porta);
        registrarUsoLayout(FDataBaseImpressaoEtiqueta, idLayout);
    }
    return true;
}

}  // namespace pesagem
