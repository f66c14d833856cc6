/*
 * Produces one report, for a lot or for a day, and writes it as PDF, CSV or both. The command line
 * is first reduced to a checked Pedido, so mistakes in it end with exit code 2 before settings or
 * database are touched. Only then is the plant database opened, the data read once and each
 * requested file written from that same reading, followed by a one-line summary; an Erro in this
 * part gives exit code 1. The Qt platform has to be chosen before the application object is built,
 * because Qt reads it at that moment.
 */
#include "relatorio.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include "ajuda.h"
#include "argumentos.h"
#include "banco_planta.h"
#include "conexao.h"
#include "configuracao.h"
#include "csv_lados.h"
#include "erros.h"
#include "idioma.h"
#include "relatorios.h"
#include "textos.h"
#include "url.h"

namespace pesagem::programa {

namespace {

const QString kAliasRelatorio = QStringLiteral("DBRelatorio");

// A type of its own so that relatorio() can answer a wrong command line with the usage and 2.
class ErroOpcaoRelatorio : public Erro {
public:
    using Erro::Erro;
};

// The options' values, checked before the database is opened.
struct Pedido {
    // An empty pdf or csv means that file was not asked for, and an empty url means the configured
    // database.
    QString tipo, lote, pdf, csv, url;
    QDate data;
    int empresa = 1;
};

Pedido lerPedido(const QCommandLineParser& p) {
    const QStringList pos = p.positionalArguments();
    if (pos.isEmpty()) throw ErroOpcaoRelatorio(Textos::tr("diga lote ou dia"));
    if (pos.size() > 1) throw ErroOpcaoRelatorio(Textos::tr("um relatório só, não %1").arg(pos.join(' ')));
    if (pos[0] != "lote" && pos[0] != "dia")
        throw ErroOpcaoRelatorio(Textos::tr("relatório desconhecido: %1 (lote ou dia)").arg(pos[0]));
    const QStringList nomes = p.optionNames();
    // optionNames() repeats a name for each time it was given, and value() would quietly take the
    // last: "--lot 5 --lot 6" is refused instead of reporting on lot 6.
    for (const QString& n : nomes)
        if (nomes.count(n) > 1)
            throw ErroOpcaoRelatorio(Textos::tr("%1 foi dada mais de uma vez").arg("--" + n));
    Pedido r;
    r.tipo = pos[0];
    if (r.tipo == "lote" && !p.isSet("lot")) throw ErroOpcaoRelatorio(Textos::tr("lote precisa de --lot"));
    if (r.tipo == "dia" && p.isSet("lot")) throw ErroOpcaoRelatorio(Textos::tr("--lot não vale para dia"));
    if (!p.isSet("pdf") && !p.isSet("csv"))
        throw ErroOpcaoRelatorio(Textos::tr("diga o arquivo: --pdf ARQUIVO, --csv ARQUIVO ou os dois"));
    r.lote = p.value("lot");
    r.pdf = p.value("pdf");
    r.csv = p.value("csv");
    // For a lot without --date the date stays null and goes like that to acharLote; the day report
    // falls back to today.
    if (p.isSet("date")) {
        r.data = QDate::fromString(p.value("date"), "yyyy-MM-dd");
        if (!r.data.isValid()) throw ErroOpcaoRelatorio(Textos::tr("--date precisa de uma data AAAA-MM-DD"));
    } else if (r.tipo == "dia") {
        r.data = QDate::currentDate();
    }
    bool ok = false;
    r.empresa = p.value("company").toInt(&ok);
    if (!ok || r.empresa < 1)
        throw ErroOpcaoRelatorio(Textos::tr("--company precisa de um número inteiro positivo"));
    r.url = p.value("database");
    return r;
}

void gerar(const Pedido& r, db::TDatabase& banco, QTextStream& out) {
    using namespace relatorios;
    if (r.tipo == "lote") {
        // Both files and the summary come from this one extract, so their figures agree. The PDF
        // is written first, and an exception there leaves the CSV unwritten.
        const ExtratoLote e = lerExtrato(banco, acharLote(banco, r.lote, r.data, r.empresa));
        if (!r.pdf.isEmpty()) gravarExtratoPdf(e, r.pdf);
        if (!r.csv.isEmpty()) gravarCsv(r.csv, ladosDoExtrato(e));
        out << Textos::tr("lote %1 de %2: lados pesados %3, a pesar %4, estornados %5")
                   .arg(e.numeroLote, e.dataAbate.toString(Qt::ISODate))
                   .arg(e.lados(SituacaoLado::Pesado))
                   .arg(e.lados(SituacaoLado::APesar))
                   .arg(e.lados(SituacaoLado::Estornado))
            << "\n";
        return;
    }
    const RelatorioDia d = lerDia(banco, r.data, r.empresa);
    if (!r.pdf.isEmpty()) gravarDiaPdf(d, r.pdf);
    if (!r.csv.isEmpty()) gravarCsv(r.csv, ladosDoDia(d));
    int lotes = 0;
    // Adds up the lots of each production line: lines with 3, 0 and 2 lots give 5, and a lot
    // present under two lines would count twice.
    for (const LinhaDia& l : d.linhas) lotes += int(l.lotes.size());
    out << Textos::tr("dia %1: linhas de produção %2, lotes %3")
               .arg(r.data.toString(Qt::ISODate))
               .arg(d.linhas.size())
               .arg(lotes)
        << "\n";
}

}  // namespace

int relatorio(int argc, char** argv) {
    // Pages need the fonts of a GUI application, never a display: a report is made on a server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const TraducaoInstalada traducao(idiomaDoAmbiente());
    QStringList args = app.arguments();
    // Drops the subcommand word, leaving the program name for the parser to skip and "lote" or
    // "dia" as the only positional argument. The caller must have passed that word, or there is
    // nothing at index 1.
    args.removeAt(1);
    QTextStream out(stdout), err(stderr);
    if (pedeAjuda(args)) {
        out << ajudaRelatorio();
        return 0;
    }
    if (const QString problema = problemaCodificacao(argc, argv, 2); !problema.isEmpty()) {
        err << "pesagem-abate relatorio: " << problema << "\n" << ajudaRelatorio();
        return 2;
    }
    QCommandLineParser p;
    p.addOptions(opcoesRelatorio());
    p.addPositionalArgument("relatorio", Textos::tr("lote ou dia"));
    // Declared outside the try because the second block and its error message use it too.
    Pedido pedido;
    try {
        if (!p.parse(args)) throw ErroOpcaoRelatorio(p.errorText());
        pedido = lerPedido(p);
    } catch (const ErroOpcaoRelatorio& e) {
        err << "pesagem-abate relatorio: " << e.mensagem() << "\n" << ajudaRelatorio();
        return 2;
    }
    try {
        const db::Configuracao cfg = db::Configuracao::carregar();
        const QString url = pedido.url.isEmpty() ? cfg.urlBanco : pedido.url;
        db::TDatabase banco(kAliasRelatorio);
        banco.configuracao = cfg;
        banco.Params = {"SERVER NAME=" + url, "DEFAULT COMPANY=" + QString::number(pedido.empresa)};
        abrirBancoDaPlanta(banco, db::UrlBanco::ler(url));
        gerar(pedido, banco, out);
        return 0;
    } catch (const Erro& e) {
        // Brings out any summary already written before the error line.
        out.flush();
        err << "pesagem-abate relatorio " << pedido.tipo << ": " << e.mensagem() << "\n";
        return 1;
    }
}

}  // namespace pesagem::programa
