// The label printer: the layout row first, then the template path or the register path; and the
// classification labels of one side on the workstation's two printers.
#include "impressao_etiqueta.h"

#include <QCoreApplication>
#include <QDir>

#include "codificacao.h"
#include "db/backend.h"
#include "db/conexao.h"
#include "db/consulta.h"
#include "db/erros.h"
#include "db/texto_oracle.h"
#include "host/funcoes.h"
#include "host/interface_usuario.h"
#include "textos_etiqueta.h"

namespace pesagem {

using namespace textos_etiqueta;

namespace {
// QT_TRANSLATE_NOOP only marks the text for extraction, so the constant holds the source text and
// goes through traduzir when it is shown.
const char* const kErro = QT_TRANSLATE_NOOP("pesagem::TImprimeEtqClass", "Pesagem Abate");

// NVL turns a null NOVO_LAYOUT into 0, which sends such a layout down the register path.
const char* const kSqlLayout =
    "/*PRG #8214*/ SELECT L.ID_LAYOUT_EXP, L.DESCRICAO, L.PREFIXO, L.EXTENSAO, L.TIPO, L.ID_IDIOMA,"
    " L.SQL, L.ATIVO, NVL(L.NOVO_LAYOUT, 0) NOVO_LAYOUT"
    " FROM LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT";

}  // namespace

TImprimeEtqClass::TImprimeEtqClass(const QString& sDatabaseEtiquetas, InterfaceUsuario& ui)
    : FDataBaseImpressaoEtiqueta(sDatabaseEtiquetas),
      PastaTemporaria(pastaTemporariaUsuario() + "/TELUM/"),
      ui_(ui) {
    // EtiquetasEstacao writes Config[0] and Config[1] by index, so both entries must exist from
    // the start.
    Config.resize(2);
}

// The alias is looked up at each call, so a change to FDataBaseImpressaoEtiqueta applies from the
// next query on.
db::TDatabase& TImprimeEtqClass::banco() const {
    return db::Sessao::padrao().database(FDataBaseImpressaoEtiqueta);
}

const db::Configuracao& TImprimeEtqClass::configuracao() const { return banco().configuracao; }

bool TImprimeEtqClass::imprimirEtiqueta(TEtiqueta etiqueta) {
    db::TQuery q(banco(), "Q_LayoutEtiqueta", kSqlLayout);
    q.setParam("ID_LAYOUT", etiqueta.idLayoutImpressao);
    q.Open();
    if (q.IsEmpty()) {
        ui_.mensagem(traduzir(kAdvertencia),
                     QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                                 "Verifique a existência do Layout Informado(%1)!")
                         .arg(numeroLayout(etiqueta.idLayoutImpressao)),
                     TipoMensagem::Aviso);
        // Thrown after the message, so the caller stops as well: in imprimirEtiquetas this ends
        // the loop, and the second printer is not tried.
        throw Abortado();
    }
    LinhaLayout layout;
    layout.id = q.asFloat("ID_LAYOUT_EXP");
    layout.descricao = q.asString("DESCRICAO");
    layout.sql = q.asString("SQL");
    layout.ativo = q.asFloat("ATIVO");
    layout.novoLayout = q.asFloat("NOVO_LAYOUT");
    // Only the value 1 selects the template path; 0 and any other number go to the register path.
    if (layout.novoLayout == 1) return imprimirTemplate(etiqueta, layout);
    return imprimirRegistro(etiqueta, layout);
}

bool TImprimeEtqClass::imprimirTemplate(const TEtiqueta& etiqueta, const LinhaLayout& layout) {
    TParametrosEtiquetaList lista;
    // Stands outside the try, so a failure while the parameters are gathered reaches the caller as
    // an exception; only failures of the printing step become a message and false.
    montarParametrosTemplate(etiqueta, layout.sql, lista);
    try {
        return imprimirEtiquetaZPL(lista, etiqueta.portaImpressora, etiqueta.sqlFixaImpressao,
                                   etiqueta.idLayoutImpressao);
    } catch (const FalhaPorta& e) {
        // Once per printer that stops answering, with its reason; later labels only fail.
        if (!e.foraDoAr())
            ui_.mensagem(traduzir(kErro),
                         QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                                     "Erro ao Imprimir Etiqueta %1")
                                 .arg(e.mensagem()) +
                             "\r" + e.motivo(),
                         TipoMensagem::Erro);
        // Returned whether or not a message was shown, so a printer already known to be down still
        // counts as a failed label.
        return false;
    } catch (const std::exception& e) {
        ui_.mensagem(
            traduzir(kErro),
            QCoreApplication::translate("pesagem::TImprimeEtqClass", "Erro ao Imprimir Etiqueta %1")
                .arg(mensagemDe(e)),
            TipoMensagem::Erro);
        return false;
    }
}

void TImprimeEtqClass::enviarTexto(const QString& texto, const QString& porta) {
    // Kept outside the try: a refusal for a port already marked down must not be passed to falhou
    // as a new failure.
    impressoras->exigirNoAr(porta);
    try {
        enviarImpressora(texto, porta, configuracao(), prazos);
    } catch (const FalhaPorta& f) {
        DestinoImpressora destino{DestinoImpressora::Tipo::Pagina, {}};
        // Resolving the port again can fail too. The inner catch keeps that error from replacing
        // the printer failure being handled, and destino then stays a Pagina with no address.
        try {
            destino =
                resolverPorta(porta, OperacaoImpressao::Texto, configuracao().portasImpressora);
        } catch (const Erro&) {
            // a name the settings do not map: nothing to probe
        }
        impressoras->falhou(f, destino);
        // Rethrows the original FalhaPorta once the state is updated, so imprimirTemplate can
        // still show its reason.
        throw;
    }
    // Reached only when sending raised nothing. Exceptions other than FalhaPorta pass through and
    // leave the port's state as it was.
    impressoras->funcionou(porta);
}

// Follows the same steps as enviarTexto, but resolves the port for the Arquivo operation, so the
// destination handed to falhou matches the way the file was sent.
void TImprimeEtqClass::enviarArquivo(const QString& arquivo, const QString& porta) {
    impressoras->exigirNoAr(porta);
    try {
        enviarArquivoImpressora(arquivo, porta, configuracao(), prazos);
    } catch (const FalhaPorta& f) {
        DestinoImpressora destino{DestinoImpressora::Tipo::Pagina, {}};
        try {
            destino =
                resolverPorta(porta, OperacaoImpressao::Arquivo, configuracao().portasImpressora);
        } catch (const Erro&) {
        }
        impressoras->falhou(f, destino);
        throw;
    }
    impressoras->funcionou(porta);
}

// Matches on the first four characters of the badge, so "12345678" marks each row of that company
// and date whose CRACHA begins with "1234". Finding no row is not treated as an error.
void TImprimeEtqClass::registrarImpressao(const TEtiqueta& etiqueta) {
    db::TQuery q(banco(), "Q_RegistraImpressao",
                 "UPDATE REGISTRO_ABATE SET IMPRIMIU = 1"
                 " WHERE SUBSTR(CRACHA, 1, 4) = :CRACHA AND DATA_ABATE = :DATA_ABATE"
                 " AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q.setParam("CRACHA", etiqueta.cracha.left(4));
    q.setParam("DATA_ABATE", db::comoData(etiqueta.dataAbate));
    q.setParam("CODIGO_EMPRESA", db::comoNumero(etiqueta.codigoEmpresa));
    q.ExecSQL();
}

void TImprimeEtqClass::imprimirEtiquetas(const QString& pCodigoBarras, bool, int,
                                         const QString& pPorta, qint16 pbanda) {
    db::TQuery q(banco(), "Q_SqlLayout",
                 "SELECT SQL FROM LAYOUT_EXP WHERE ID_LAYOUT_EXP = :id_layout_exp");
    q.setParam("id_layout_exp", IDLayout);
    q.Open();
    // Empty when the layout does not exist. imprimirEtiqueta looks up the same id first and
    // aborts, so the query built around this empty text does not get to run.
    const QString sql = q.IsEmpty() ? QString() : q.asString("SQL");
    for (size_t i = 0; i < Config.size(); ++i) {
        const TLayoutEtq& c = Config[i];
        // With pPorta empty, each printer that has a port prints. With pPorta given, only entries
        // with exactly that port do, and two entries sharing it both print.
        const bool imprime =
            (!c.Porta.isEmpty() && pPorta.isEmpty()) || (!pPorta.isEmpty() && pPorta == c.Porta);
        // Without pieces the clause would read IN (), which is not valid SQL.
        if (!imprime || c.Pecas.isEmpty()) continue;
        TEtiqueta e;
        e.numeroCaixa = QStringLiteral("ISENTO");
        e.dataAbate = DataAbate;
        e.idLayoutImpressao = IDLayout;
        e.portaImpressora = c.Porta;
        // Wraps the layout's own query, which must therefore return a column named ORIGEM. Pieces
        // "1,3" give WHERE ORIGEM IN (1,3).
        e.sqlFixaImpressao =
            "SELECT T.*   FROM (" + sql + " ) T   WHERE ORIGEM IN (" + c.Pecas + ")   ";
        e.banda = pbanda;
        e.cracha = aparar(pCodigoBarras);
        e.codigoEmpresa = empresaSessao();
        e.idCarcacaPesagem = idCarcacaPesagem;
        // True for the first printer only, so the two labels of a side can differ in this mark.
        e.setaImpressaoClassificacaoFinalRastreabilidade = i == 0;
        // A false result does not stop the loop, so the second printer still gets its label when
        // the first one fails on the template path; an exception does end it.
        imprimirEtiqueta(e);
    }
}

QString TImprimeEtqClass::resolucaoImpressora() {
    db::TQuery q(banco(), "Q_ResolucaoImpressora",
                 "SELECT RESOLUCAO_IMPRESSORA_ZEBRA FROM PARAMETRO_BALANCA"
                 " WHERE CODIGO_EMPRESA = :codigo_empresa AND ESTACAO = :estacao");
    q.setParam("codigo_empresa", empresaSessao());
    q.setParam("estacao", nomeEstacao());
    q.Open();
    // A station without a parameter row gets "1".
    return q.IsEmpty() ? QStringLiteral("1") : q.asString("RESOLUCAO_IMPRESSORA_ZEBRA");
}

// A column's value as label text; dates kept as text by the database read as dates.
QString TImprimeEtqClass::textoColuna(const db::TQuery& consulta, int coluna) const {
    const QVariant v = consulta.valorColuna(coluna);
    if (v.isNull()) return {};
    // Only text values in a column the backend classes as date and time are parsed. Text that
    // lerDataTexto cannot read falls through and prints as it is stored.
    if (v.metaType().id() == QMetaType::QString &&
        banco().backend().classeColuna(consulta.tipoColuna(coluna), v) ==
            db::ClasseColuna::DataHora)
        if (const auto d = db::lerDataTexto(v.toString())) return textoValor(*d);
    return textoValor(v);
}

}  // namespace pesagem
