// The register path: the layout's fields become a SELECT over the layout SQL; each result row
// gives one line per register, written to a temporary file that printer output then sends. A
// field of hexadecimal UTF-16 text ("U") switches to direct mode: the text itself is sent.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "codificacao.h"
#include "db/backend.h"
#include "db/conexao.h"
#include "db/consulta.h"
#include "db/erros.h"
#include "host/funcoes.h"
#include "host/interface_usuario.h"
#include "impressao_etiqueta.h"
#include "modelo_zpl.h"
#include "textos_etiqueta.h"

namespace pesagem {

using namespace textos_etiqueta;

namespace {
// The order matters: the fields of one register must come out next to each other, because
// gerarLinhas starts a new line each time the register changes from one column to the next.
const char* const kSqlCampos =
    "/*PRG #8214*/ SELECT R.ORDEM ORDEM_REGISTRO, R.FIXO, C.ID_LAYOUT_EXP_CAMPO,"
    " C.ID_LAYOUT_EXP_REGISTRO, C.ORDEM, C.TIPO, C.FORMATO, C.TAMANHO, C.CONTEUDO, C.NOME,"
    " C.ELIMINA_ESPACO_VAZIO"
    " FROM LAYOUT_EXP_CAMPO C JOIN LAYOUT_EXP_REGISTRO R"
    " ON R.ID_LAYOUT_EXP_REGISTRO = C.ID_LAYOUT_EXP_REGISTRO"
    " WHERE R.ID_LAYOUT_EXP = :ID_LAYOUT ORDER BY R.ORDEM, C.ORDEM";

// Doubles the quotes inside the text so that it stays one SQL literal: D'OESTE becomes 'D''OESTE'.
// identificador does the same with double quotes for column names.
QString literal(QString texto) { return '\'' + texto.replace('\'', "''") + '\''; }
QString identificador(QString nome) { return '"' + nome.replace('"', "\"\"") + '"'; }

// The register a result column belongs to: its name up to the first underscore.
QString chaveRegistro(const QString& coluna) { return coluna.section('_', 0, 0); }

// Clears direct mode however the generation ends.
struct FimModoDireto {
    bool& modo;
    ~FimModoDireto() { modo = false; }
};
}  // namespace

QString TImprimeEtqClass::nomeArquivoTemporario(const QString& numeroCaixa) {
    // The folder is joined as it stands, so PastaTemporaria must already end with a separator.
    const QString base = PastaTemporaria + "etiqueta_" + numeroCaixa;
    QString nome = base;
    // Stations on one machine share the folder: a name in use gets the time appended.
    for (int renomeacoes = 0; QFileInfo::exists(nome); ++renomeacoes) {
        // Gives up when the eleventh renamed file is also in use. Each new name starts again from
        // base, so the time suffixes do not pile up.
        if (renomeacoes == 11) throw Abortado();
        nome = base + ui_.agora().toString("ddMMyy_HH_mm_ss");
    }
    return nome;
}

QString TImprimeEtqClass::montarColunaCampo(const db::TQuery& campo,
                                            const db::TQuery& consultaLayout) {
    const QString tipo = campo.asString("TIPO");
    const QString conteudo = campo.asString("CONTEUDO");
    const bool fixo = campo.asFloat("FIXO") == 1;
    const bool eliminaEspaco = campo.asFloat("ELIMINA_ESPACO_VAZIO") == 1;
    const QString tamanho = QString::number(campo.asInteger("TAMANHO"));
    // The alias carries what gerarLinhas later reads back from the column name: the register, and
    // for a "U" field the mark that its value is hexadecimal. A "V" field of register 3 is named
    // X3, a "U" field X3UNICODE.
    const QString alias =
        " AS X" + campo.asString("ORDEM_REGISTRO") + (tipo == "U" ? "UNICODE" : "");
    // One "U" field puts the whole label in direct mode, the other fields included. The guard in
    // imprimirRegistro is what clears it again.
    if (tipo == "U") Impressaodll = true;
    // Picks one of three forms of the same expression. ELIMINA_ESPACO_VAZIO wins over FIXO; a
    // fixed register pads to TAMANHO, and RPAD also cuts a longer text to that size; otherwise the
    // value goes in as it is.
    auto ajustar = [&](const QString& aparado, const QString& preenchido, const QString& livre) {
        return (eliminaEspaco ? aparado : fixo ? preenchido : livre) + alias;
    };
    // Here CONTEUDO is the text to print. For "V" and "U" it is the name of a column of the
    // layout's query, and a name that query does not return raises.
    if (tipo != "V" && tipo != "U") {
        const QString texto = literal(conteudo);
        return ajustar("TRIM(" + texto + ")", "RPAD(" + texto + ", " + tamanho + ")", texto);
    }
    const QStringList colunas = consultaLayout.campos();
    int indice = -1;
    for (int i = 0; i < colunas.size() && indice < 0; ++i)
        if (colunas[i].compare(conteudo, Qt::CaseInsensitive) == 0) indice = i;
    if (indice < 0) throw Erro(consultaLayout.nome() + ": Field '" + conteudo + "' not found");
    // The first value that is not NULL, searched down the rows, helps to class the column. When
    // the rows hold only NULL, classeColuna has just the column type to go by.
    QVariant amostra;
    for (int l = 0; l < consultaLayout.RecordCount() && amostra.isNull(); ++l)
        amostra = consultaLayout.valorColuna(indice, l);
    // The column as the database named it: PostgreSQL folds unquoted names to lower case.
    const QString coluna = identificador(consultaLayout.nomeNoBanco(indice));
    const QString formato = literal(campo.asString("FORMATO"));
    switch (banco().backend().classeColuna(consultaLayout.tipoColuna(indice), amostra)) {
        case db::ClasseColuna::Numero: {
            // Asks for a comma as decimal sign and a point between thousands: with the format
            // 9G990D00, 1234.5 gives 1.234,50. TO_CHAR leaves a blank in front for the sign, which
            // is why the padded form trims before it pads.
            const QString texto =
                "TO_CHAR(" + coluna + ", " + formato + ", 'NLS_NUMERIC_CHARACTERS='',.''')";
            return ajustar("TRIM(" + texto + ")", "RPAD(TRIM(" + texto + "), " + tamanho + ")",
                           texto);
        }
        case db::ClasseColuna::DataHora: {
            const QString texto = "TO_CHAR(" + coluna + ", " + formato + ")";
            return ajustar("TRIM(" + texto + ")", "RPAD(" + texto + ", " + tamanho + ")", texto);
        }
        case db::ClasseColuna::Texto:
            return ajustar("TRIM(" + coluna + ")", "RPAD(" + coluna + ", " + tamanho + ")", coluna);
        case db::ClasseColuna::Outra:
            break;
    }
    // An empty text tells the caller to leave this field out of the SELECT.
    return {};
}

void TImprimeEtqClass::gerarLinhas(db::TQuery& geracao, const QList<bool>& dados,
                                   QIODevice& arquivo, QString& textoDireto) {
    const QString pagina = configuracao().paginaCodigo;
    const QStringList colunas = geracao.campos();
    auto escrever = [&](const QString& linha) {
        // Trimming comes after the fields are joined, so padding is lost at the two ends of a line
        // but kept between fields.
        if (arquivo.write(paraPaginaCodigo(aparar(linha), pagina) + "\r\n") < 0)
            throw Erro(arquivo.errorString());
    };
    for (geracao.First(); !geracao.Eof(); geracao.Next()) {
        // The fields' constants are the printer's language; the plant's values print as text.
        QList<TrechoZpl> trechos;
        // dados runs parallel to the columns of the SELECT. A layout without fields yields the
        // single column LINHA and an empty dados, and value(c) then gives false.
        for (int c = 0; c < colunas.size(); ++c) {
            const QString valor = geracao.valorColuna(c).toString();
            trechos.append({Impressaodll && colunas[c].contains("UNICODE", Qt::CaseInsensitive)
                                ? hexParaTexto(reduzirPaginaCodigo(valor, pagina))
                                : valor,
                            dados.value(c)});
        }
        // The whole row goes in at once, and the loops below count on getting back one text per
        // column in the same order.
        const QStringList valores = protegerZpl(trechos);
        if (Impressaodll) {
            // Direct mode joins the values of all rows without line breaks and writes nothing to
            // the file.
            textoDireto += valores.join(QString());
            continue;
        }
        QString linha;
        // Columns with the keys X1, X1 and X2 and the values A, B and C give the lines AB and C. A
        // line is written when the key changes, and the last one after the loop.
        QString chave = colunas.isEmpty() ? QString() : chaveRegistro(colunas.first());
        for (int c = 0; c < colunas.size(); ++c) {
            const QString& valor = valores[c];
            if (chaveRegistro(colunas[c]) != chave) {
                escrever(linha);
                linha = valor;
            } else {
                linha += valor;
            }
            chave = chaveRegistro(colunas[c]);
        }
        escrever(linha);
    }
}

bool TImprimeEtqClass::imprimirRegistro(const TEtiqueta& e, const LinhaLayout& layout) {
    // Declared before the other locals, so it is destroyed after them, and Impressaodll still
    // holds its value in the code that follows the try.
    FimModoDireto fimModoDireto{Impressaodll};
    bool resultado = false;
    QString arquivo;
    QFile temporario;
    QString textoDireto;
    bool finalizado = false;
    // Hands over what direct mode collected and closes the file, before the guard reports.
    auto finalizar = [&] {
        // Set first, so that the catch below does not hand the text over a second time.
        finalizado = true;
        if (Impressaodll) {
            try {
                enviarTexto(textoDireto, e.portaImpressora);
            } catch (const std::exception&) {
                // A failed direct send ends as a false result and not as an exception.
                resultado = false;
            }
        }
        if (temporario.isOpen()) {
            temporario.close();
            // Closing flushes the buffer, so a failed write may show only at this point.
            if (temporario.error() != QFileDevice::NoError) resultado = false;
        }
    };
    QDir().mkpath(PastaTemporaria);
    try {
        arquivo = nomeArquivoTemporario(e.numeroCaixa);
        if (layout.ativo == 0) {
            ui_.mensagem(traduzir(kAdvertencia),
                         QCoreApplication::translate(
                             "pesagem::TImprimeEtqClass",
                             "O Layout Informado(%1) encontra-se inativo! Por favor, verifique!")
                             .arg(numeroLayout(layout.id)),
                         TipoMensagem::Aviso);
            throw Abortado();
        }
        const QString sqlFixa = aparar(e.sqlFixaImpressao);
        // A fixed SQL in the request replaces only the source of the data; the fields still come
        // from the layout.
        const QString fonte = sqlFixa.isEmpty() ? layout.sql : sqlFixa;
        db::TQuery consultaLayout(banco(), "Q_LayoutSql", fonte);
        vincularParametrosRegistro(consultaLayout, e);
        // Must be open before the fields are read, because montarColunaCampo needs its column
        // names, types and values. The same SQL then runs again as the subquery of geracao.
        consultaLayout.Open();

        db::TQuery campos(banco(), "Q_CamposLayout", kSqlCampos);
        campos.setParam("ID_LAYOUT", layout.id);
        campos.Open();
        QStringList selecao;
        QList<bool> dados;  // per column: a value of the plant ("V", "U") or the layout's text
        for (; !campos.Eof(); campos.Next()) {
            const QString coluna = montarColunaCampo(campos, consultaLayout);
            // A field left out must add to neither list, or dados would no longer match the
            // columns.
            if (coluna.isEmpty()) continue;
            selecao << coluna;
            dados << (campos.asString("TIPO") == "V" || campos.asString("TIPO") == "U");
        }
        // PostgreSQL wants a name for a subquery; the others take one as well.
        const QString sql =
            selecao.isEmpty()
                ? "SELECT NULL LINHA FROM (" + fonte + ") LAYOUT_ETIQUETA"
                : "SELECT " + selecao.join(", \r") + "   FROM (" + fonte + ") LAYOUT_ETIQUETA";
        db::TQuery geracao(banco(), "Q_GeracaoEtiqueta", sql);
        const QStringList parametros = consultaLayout.nomesParametros();
        // The subquery contains the same named parameters, so their bound values are carried over.
        for (const QString& p : parametros) geracao.setParam(p, consultaLayout.param(p));
        geracao.Open();
        if (geracao.IsEmpty()) {
            QString texto = QCoreApplication::translate(
                                "pesagem::TImprimeEtqClass",
                                "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! "
                                "Parametros: ")
                                .arg(numeroLayout(layout.id));
            for (const QString& p : parametros)
                texto += p + " = " + textoValor(consultaLayout.param(p)) + "\r";
            texto +=
                QCoreApplication::translate("pesagem::TImprimeEtqClass", "Total parametros: %1")
                    .arg(parametros.size());
            ui_.mensagem(traduzir(kAdvertencia), texto, TipoMensagem::Aviso);
            finalizado = true;
        } else {
            // The file is created only once there is a row to print, so arquivo can hold a name
            // with no file behind it; the later steps test for that.
            temporario.setFileName(arquivo);
            if (!temporario.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw Erro("Não foi possível criar " + arquivo + ": " + temporario.errorString());
            gerarLinhas(geracao, dados, temporario, textoDireto);
            // Set before finalizar, which may still turn it to false.
            resultado = true;
            finalizar();
        }
    } catch (const std::exception& erro) {
        if (!finalizado) finalizar();
        resultado = false;
        ui_.mensagem(traduzir(kAdvertencia),
                     QCoreApplication::translate(
                         "pesagem::TImprimeEtqClass",
                         "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") +
                         "\r" + numeroLayout(layout.id) + " - " + layout.descricao + "!\r\r" +
                         mensagemDe(erro),
                     TipoMensagem::Aviso);
    }
    // From here on the steps do not depend on resultado: the request's own members decide whether
    // the use and the printing are recorded.
    if (e.idLayoutImpressao != 0)
        registrarUsoLayout(FDataBaseImpressaoEtiqueta, e.idLayoutImpressao);
    if (e.setaImpressaoClassificacaoFinalRastreabilidade && !aparar(e.cracha).isEmpty())
        registrarImpressao(e);
    // Direct mode has already sent its text in finalizar. A failure to send the file removes it
    // and goes on to the caller as an exception, while errors caught above end as a message and
    // false.
    if (!Impressaodll && !arquivo.isEmpty()) {
        if (aoGerarArquivo && QFileInfo::exists(arquivo)) aoGerarArquivo(arquivo);
        try {
            enviarArquivo(arquivo, e.portaImpressora);
        } catch (const std::exception&) {
            QFile::remove(arquivo);
            throw;
        }
    }
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo)) QFile::remove(arquivo);
    return resultado;
}

}  // namespace pesagem
