// Template printing: the layout's ZPL for the workstation's printer resolution, filled once per
// row of the layout's query, each filled text one label.
#include <QCoreApplication>

#include "codificacao.h"
#include "db/consulta.h"
#include "db/erros.h"
#include "host/funcoes.h"
#include "impressao_etiqueta.h"
#include "modelo_zpl.h"

namespace pesagem {

bool TImprimeEtqClass::imprimirEtiquetaZPL(const TParametrosEtiquetaList& lista,
                                           const QString& porta, const QString& sqlFixa,
                                           double idLayout) {
    const QString resolucao = resolucaoImpressora();
    // The NOVO_LAYOUT condition limits this to template layouts, so the id of a register layout is
    // reported as not found.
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
    // Required even when sqlFixa is given and the layout's own SQL will not run.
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
    // Only the column for this workstation's resolution has to be filled: with code 2 the 300 dpi
    // text is used, and an empty 600 dpi one does not matter.
    for (const auto& r : resolucoes) {
        if (resolucao != r.codigo) continue;
        modelo = l.asString(r.coluna);
        if (modelo.trimmed().isEmpty())
            throw Erro(QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                                   "O campo Código ZPL %1 do Layout Etiqueta (%2) "
                                                   "está vazio. Por favor verifique.")
                           .arg(r.dpi, numero));
    }
    // lista must already hold an entry for each name in the SQL chosen here, or the binding
    // raises.
    db::TQuery q(banco(), "Q_EtiquetaZPL", sqlFixa.isEmpty() ? l.asString("SQL") : sqlFixa);
    vincularParametrosTemplate(q, lista, idLayout);
    q.Open();
    // No row is no label: the side must not pass as labelled.
    if (q.IsEmpty()) {
        QStringList parametros;
        for (const QString& p : q.nomesParametros())
            parametros << p + " = " + textoValor(q.param(p));
        throw Erro(QCoreApplication::translate(
                       "pesagem::TImprimeEtqClass",
                       "A consulta do Layout Etiqueta (%1) não retornou nenhuma linha; nenhuma "
                       "etiqueta impressa. Parâmetros: %2")
                       .arg(numero, parametros.isEmpty() ? "-" : parametros.join(", ")));
    }
    const QString pagina = configuracao().paginaCodigo;
    for (; !q.Eof(); q.Next()) {
        // Placeholders are filled from the template alone: a value is never read again.
        QList<QPair<QString, QString>> valores;
        const QStringList colunas = q.campos();
        for (int c = 0; c < colunas.size(); ++c) {
            // The match is case sensitive, so the template must spell a column as the query
            // returns it: for PESO, <<PESO>> is filled and <<Peso>> is not. The test also avoids
            // converting columns that the template does not use.
            const QString simples = "<<" + colunas[c] + ">>";
            if (modelo.contains(simples, Qt::CaseSensitive))
                valores.append({simples, textoColuna(q, c)});
            const QString unicode = "<<UNICODE " + colunas[c] + ">>";
            // The UNICODE form takes the column as hexadecimal text and prints what it decodes to.
            // A template may use both forms of one column.
            if (modelo.contains(unicode, Qt::CaseSensitive))
                valores.append(
                    {unicode, hexParaTexto(reduzirPaginaCodigo(textoColuna(q, c), pagina))});
        }
        const QString texto = preencherModeloZpl(modelo, valores);
        // Use is recorded after the send, once per row. If a send throws at the third row, two
        // labels have been sent and recorded, and the rest are not attempted.
        enviarTexto(texto, porta);
        registrarUsoLayout(FDataBaseImpressaoEtiqueta, idLayout);
    }
    // Reached only when each row has been sent; failures leave this method as exceptions, never as
    // false.
    return true;
}

}  // namespace pesagem
