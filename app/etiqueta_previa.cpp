/*
 * Shows what a label layout would print for one carcass side, without sending it to a printer or
 * keeping changes in the database. The options give the layout, company, station and side; a
 * transaction then covers the choice of the side, a resolution override and the print run, whose
 * output is captured instead of printed. Once the transaction has been undone, the captured bytes
 * are drawn, listed as text when the layout is not a ZPL template, and saved as a PNG on request.
 * The connection must be registered in the session before the label code runs.
 */
#include "etiqueta_previa.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFile>
#include <QTextStream>

#include "ajuda.h"
#include "banco_planta.h"
#include "captura_balanca.h"
#include "codificacao.h"
#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "funcoes.h"
#include "impressao_etiqueta.h"
#include "interface_usuario.h"
#include "previa_etiqueta.h"
#include "textos.h"
#include "transacao.h"
#include "url.h"

namespace pesagem::programa {

namespace {

// Marks an error in the options, which ends with exit code 2 instead of 1. It adds nothing to Erro
// but its type, so its catch must come before the one for Erro, or it would never be reached.
class ErroOpcaoPrevia : public Erro {
public:
    using Erro::Erro;
};

// Kilograms given to a side that has not been weighed; the label's description says so, to keep it
// from being taken for a real weight.
constexpr double kPesoDemonstracao = 250.0;

// The side the label is for: its carcass weighing row and side number.
struct Lado {
    // Held as a double because the id is read with asFloat and bound again as it is; whole numbers
    // stay exact up to 2^53.
    double idCarcaca = 0;
    // 1 is side A, with peso1 and data_pesagem_banda_a; 2 is side B, with peso2 and
    // data_pesagem_banda_b.
    int banda = 1;
    QString descricao;
    // The kill date, which goes to the label, not the moment of weighing.
    QDate data;
};

// The named side, or the newest weighed one; a side not weighed yet gets the demo weight on a
// carcass row of its own, inside the transaction the preview undoes.
Lado escolherLado(db::TDatabase& banco, const QCommandLineParser& p, int empresa,
                  QTextStream& out) {
    Lado l;
    // Left open on the chosen kill record, since the code after both branches reads it. Both
    // SELECTs must therefore bring the record, lot and carcass ids and the two weighing dates.
    db::TQuery r(banco);
    if (p.isSet("kill-sequence")) {
        bool ok = false;
        const int seq = p.value("kill-sequence").toInt(&ok);
        // toInt gives ok false for text that is not a number; zero and negative numbers are
        // refused as well.
        if (!ok || seq < 1)
            throw ErroOpcaoPrevia(Textos::tr("--kill-sequence precisa de um número"));
        // Without --date the day is today by this PC's clock.
        l.data = p.isSet("date") ? QDate::fromString(p.value("date"), "yyyy-MM-dd")
                                 : QDate::currentDate();
        if (!l.data.isValid())
            throw ErroOpcaoPrevia(Textos::tr("--date precisa de uma data AAAA-MM-DD"));
        // Lower case is accepted, and a missing side means A.
        const QString lado = p.value("side").toUpper();
        if (!lado.isEmpty() && lado != "A" && lado != "B")
            throw ErroOpcaoPrevia(Textos::tr("--side precisa de A ou B"));
        l.banda = lado == "B" ? 2 : 1;
        r.setSql(
            "SELECT id_registro_abate, id_lote_abate, id_carcaca_pesagem, data_pesagem_banda_a, "
            "data_pesagem_banda_b FROM registro_abate WHERE sequencia_abate = :SEQ AND "
            "data_abate = :DATA AND codigo_empresa = :EMPRESA");
        r.setParam("SEQ", seq);
        r.setParam("DATA", l.data);
        r.setParam("EMPRESA", empresa);
        r.Open();
        if (r.IsEmpty())
            throw Erro(Textos::tr("Não há sequência de abate %1 em %2 para a empresa %3.")
                           .arg(seq)
                           .arg(l.data.toString("dd/MM/yyyy"))
                           .arg(empresa));
        l.descricao = Textos::tr("sequência %1, banda %2, %3")
                          .arg(seq)
                          .arg(l.banda == 1 ? "A" : "B", l.data.toString("dd/MM/yyyy"));
    } else {
        if (p.isSet("side") || p.isSet("date"))
            throw ErroOpcaoPrevia(Textos::tr("--side e --date valem com --kill-sequence"));
        // Orders by the later weighing of each record, newest first, and only the first row is
        // used. With A at 10:02 and B at 10:05 the record ranks by 10:05. With only B weighed, the
        // comparison with a null date is not true, so the ELSE takes B's date.
        r.setSql(
            "SELECT id_registro_abate, id_lote_abate, id_carcaca_pesagem, data_pesagem_banda_a, "
            "data_pesagem_banda_b, sequencia_abate, data_abate FROM registro_abate "
            "WHERE codigo_empresa = :EMPRESA AND (data_pesagem_banda_a IS NOT NULL OR "
            "data_pesagem_banda_b IS NOT NULL) ORDER BY CASE WHEN data_pesagem_banda_b IS NULL "
            "OR data_pesagem_banda_a > data_pesagem_banda_b THEN data_pesagem_banda_a ELSE "
            "data_pesagem_banda_b END DESC");
        r.setParam("EMPRESA", empresa);
        r.Open();
        if (r.IsEmpty())
            throw Erro(Textos::tr("Nenhum lado pesado na planta: diga qual com --kill-sequence S "
                                  "--side A|B (um lado ainda não pesado sai com %1 kg de "
                                  "demonstração).")
                           .arg(kPesoDemonstracao, 0, 'f', 1));
        // The query picks the record but not the side, so the comparison is made again here. B
        // wins when it is the only one weighed, when it is later and when both times are equal.
        const bool b =
            !r.isNull("DATA_PESAGEM_BANDA_B") &&
            (r.isNull("DATA_PESAGEM_BANDA_A") ||
             r.asDateTime("DATA_PESAGEM_BANDA_B") >= r.asDateTime("DATA_PESAGEM_BANDA_A"));
        l.banda = b ? 2 : 1;
        l.data = r.asDate("DATA_ABATE");
        l.descricao = Textos::tr("o último lado pesado: sequência %1, banda %2, %3")
                          .arg(r.asInteger("SEQUENCIA_ABATE"))
                          .arg(b ? "B" : "A", l.data.toString("dd/MM/yyyy"));
    }
    // Needs both the side's date and a carcass row. In the newest-side branch the date is always
    // there, so only a missing carcass id leads to the demo weight.
    const bool pesado = !r.isNull(l.banda == 1 ? "DATA_PESAGEM_BANDA_A" : "DATA_PESAGEM_BANDA_B") &&
                        !r.isNull("ID_CARCACA_PESAGEM");
    if (pesado) {
        l.idCarcaca = r.asFloat("ID_CARCACA_PESAGEM");
        return l;
    }
    // Not weighed: a carcass row with the demo weight, gone when the transaction is undone.
    const double id = r.isNull("ID_CARCACA_PESAGEM")
                          ? [&] {
                                // The next free id: a highest id of 812 gives 813, and an empty
                                // table gives 1 through COALESCE. The insert, the update and the
                                // returned value all read this same result.
                                db::TQuery m(banco, {}, "SELECT COALESCE(MAX(id_carcaca_pesagem), 0) + 1 AS ID FROM carcaca_pesagem");
                                m.Open();
                                db::TQuery i(banco, {}, "INSERT INTO carcaca_pesagem (id_carcaca_pesagem, id_lote_abate) VALUES (:ID, :LOTE)");
                                i.setParam("ID", m.asFloat("ID"));
                                i.setParam("LOTE", r.asFloat("ID_LOTE_ABATE"));
                                i.ExecSQL();
                                // Ties the kill record to the new carcass, as it would be for a
                                // weighed side. It comes after the insert so that the id it stores
                                // already exists.
                                db::TQuery u(banco, {}, "UPDATE registro_abate SET id_carcaca_pesagem = :ID WHERE id_registro_abate = :R");
                                u.setParam("ID", m.asFloat("ID"));
                                u.setParam("R", r.asFloat("ID_REGISTRO_ABATE"));
                                u.ExecSQL();
                                return m.asFloat("ID");
                            }()
                          : r.asFloat("ID_CARCACA_PESAGEM");
    // Writes only the weight of the chosen side and leaves the other as it was. The column name is
    // put in with arg because a parameter can stand for a value but not for a column.
    db::TQuery peso(banco, {},
                    QString("UPDATE carcaca_pesagem SET %1 = :PESO WHERE id_carcaca_pesagem = :ID")
                        .arg(l.banda == 1 ? "peso1" : "peso2"));
    peso.setParam("PESO", kPesoDemonstracao);
    peso.setParam("ID", id);
    peso.ExecSQL();
    l.idCarcaca = id;
    l.descricao += Textos::tr(" (ainda não pesado: peso de demonstração %1 kg)")
                       .arg(kPesoDemonstracao, 0, 'f', 1);
    out.flush();
    return l;
}

// A line as the printer gets it: the text, and the bytes outside ASCII in the code page.
QString linhaComBytes(const QByteArray& bytes, const QString& pagina) {
    const QString texto = dePaginaCodigo(bytes, pagina);
    // The cast matters where char is signed: a byte such as 0xE7 would be negative there and pass
    // as below 0x80. A pure ASCII line is shown without the bytes in brackets.
    bool so7 = std::all_of(bytes.begin(), bytes.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return so7 ? texto : texto + "    [" + bytesVisiveis(bytes) + "]";
}

// A workstation asked for by name must be one of the company's: the preview is of its printer.
void exigirEstacao(db::TDatabase& banco, int empresa, const QString& estacao) {
    // Reads all the company's stations instead of looking for one, so that the error can list the
    // valid names. The comparison is case-sensitive, which is why the option is put in upper case
    // before the name is read.
    db::TQuery q(
        banco, {},
        "SELECT estacao FROM parametro_balanca WHERE codigo_empresa = :E ORDER BY estacao");
    q.setParam("E", empresa);
    q.Open();
    QStringList existentes;
    for (q.First(); !q.Eof(); q.Next()) existentes << q.asString("ESTACAO");
    if (existentes.contains(estacao)) return;
    throw ErroOpcaoPrevia(
        Textos::tr("a estação %1 não existe na empresa %2 (estações: %3)")
            .arg(estacao)
            .arg(empresa)
            .arg(existentes.isEmpty() ? Textos::tr("nenhuma") : existentes.join(", ")));
}

// Checks the layout, resolution and company before connecting, so a mistake in them is reported
// even when the database is down. The station and the side are checked later, since they come
// after the connection is open.
int previa(const QCommandLineParser& p, QTextStream& out) {
    bool ok = false;
    if (!p.isSet("layout")) throw ErroOpcaoPrevia(Textos::tr("diga o layout com --layout N"));
    const int idLayout = p.value("layout").toInt(&ok);
    if (!ok || idLayout < 1)
        throw ErroOpcaoPrevia(Textos::tr("--layout precisa do número do layout"));
    QString resolucaoPedida;
    if (p.isSet("dpi")) {
        const QString d = p.value("dpi");
        // Translates dots per inch to the code kept in parametro_balanca: 203 is "1", 300 is "2"
        // and 600 is "3". Anything else leaves it empty and is refused.
        resolucaoPedida = d == "203" ? "1" : d == "300" ? "2" : d == "600" ? "3" : QString();
        if (resolucaoPedida.isEmpty())
            throw ErroOpcaoPrevia(Textos::tr("--dpi precisa de 203, 300 ou 600"));
    }
    const int empresa = p.value("company").toInt(&ok);
    if (!ok || empresa < 1) throw ErroOpcaoPrevia(Textos::tr("--company precisa de um número"));
    // The label code finds the workstation by its name, as the station does.
    if (p.isSet("station")) qputenv("ClientName", p.value("station").toUpper().toUtf8());
    // Must come after ClientName is set, or --station would have no effect on the name used in the
    // check, the queries and the heading.
    const QString estacao = nomeEstacao();

    const db::Configuracao cfg = db::Configuracao::carregar();
    const QString url = p.isSet("database") ? p.value("database") : cfg.urlBanco;
    db::TDatabase banco(QStringLiteral("Data_Base"));
    banco.configuracao = cfg;
    banco.Params = {"SERVER NAME=" + url, "DEFAULT COMPANY=" + QString::number(empresa)};
    abrirBancoDaPlanta(banco, db::UrlBanco::ler(url));
    // The label class further down receives only the name Data_Base and not this object, so the
    // connection has to be registered under the session first.
    db::Sessao::padrao().registrar(&banco);
    // Runs on every way out, exceptions included. Being declared after banco, it takes the pointer
    // out of the session before banco is destroyed.
    const auto fim = qScopeGuard([&] { db::Sessao::padrao().remover(&banco); });
    if (p.isSet("station")) exigirEstacao(banco, empresa, estacao);

    db::TQuery layout(banco, {},
                      "SELECT descricao, novo_layout FROM layout_exp WHERE id_layout_exp = :ID");
    layout.setParam("ID", idLayout);
    layout.Open();
    if (layout.IsEmpty())
        throw Erro(Textos::tr("O layout %1 não existe em LAYOUT_EXP.").arg(idLayout));
    // 1 marks a ZPL template; any other value is handled as a layout made of records, whose text
    // is listed further down.
    const bool template_ = layout.asFloat("NOVO_LAYOUT") == 1;

    // Declared outside the block because they are used after the transaction has ended.
    QByteArray saida, registro;
    QString resolucao;
    {
        // Everything the preview writes (a demo weight, the layout's use stamp) is undone.
        db::Transacao transacao(banco);
        // The override goes into the station's own row, where the resolution is read from, instead
        // of being passed along as an argument. The end of the block undoes it.
        if (!resolucaoPedida.isEmpty()) {
            db::TQuery u(banco, {},
                         "UPDATE parametro_balanca SET resolucao_impressora_zebra = :R "
                         "WHERE codigo_empresa = :E AND estacao = :S");
            u.setParam("R", resolucaoPedida);
            u.setParam("E", empresa);
            u.setParam("S", estacao);
            u.ExecSQL();
        }
        db::TQuery res(banco, {},
                       "SELECT resolucao_impressora_zebra FROM parametro_balanca "
                       "WHERE codigo_empresa = :E AND estacao = :S");
        res.setParam("E", empresa);
        res.setParam("S", estacao);
        res.Open();
        // A station with no parameter row counts as "1", shown as 203 dpi. When --dpi was given,
        // this reads back the value just written in the same transaction.
        resolucao = res.IsEmpty() ? "1" : res.asString("RESOLUCAO_IMPRESSORA_ZEBRA");
        // Has to stay inside the transaction, as it may insert a carcass and write a demo weight.
        const Lado lado = escolherLado(banco, p, empresa, out);
        out << Textos::tr("Layout %1 (%2, %3) para %4; estação %5, %6 dpi")
                   .arg(idLayout)
                   .arg(layout.asString("DESCRICAO"),
                        template_ ? Textos::tr("template ZPL") : Textos::tr("registros"),
                        lado.descricao, estacao,
                        resolucao == "2"   ? "300"
                        : resolucao == "3" ? "600"
                                           : "203")
            << "\n";
        InterfaceUsuarioTexto ui;
        TImprimeEtqClass impressao(QStringLiteral("Data_Base"), ui);
        // Created before the print call and asked for the port given to the label, so that the
        // output ends up here and not at a printer.
        CapturaEtiqueta captura(impressao);
        TEtiqueta e;
        e.qtdEtiquetas = 1;
        e.imprimeTesteira = true;
        e.numeroCaixa = QStringLiteral("ISENTO");
        e.idCarcacaPesagem = lado.idCarcaca;
        e.dataAbate = lado.data;
        e.idLayoutImpressao = idLayout;
        e.portaImpressora = captura.porta();
        e.banda = lado.banda;
        // A true result is not enough: a blank output also counts as no label. The exception
        // leaves the block, so the transaction is undone in that case too.
        const bool impresso = impressao.imprimirEtiqueta(e);
        registro = captura.registro();
        saida = captura.impresso();
        if (!impresso || saida.trimmed().isEmpty())
            throw Erro(
                Textos::tr(
                    "O layout %1 não gerou etiqueta para este lado (veja as mensagens acima).")
                    .arg(idLayout));
    }
    const PreviaEtiqueta previa = desenharEtiqueta(saida, registro, cfg.paginaCodigo);
    if (!template_) {
        // A layout with a "U" field goes to the printer as one direct text, with no lines file.
        const bool direto = registro.isEmpty();
        out << (direto
                    ? Textos::tr(
                          "Texto enviado direto à impressora (bytes fora do ASCII como <xHH>):")
                    : Textos::tr("Linhas da etiqueta (bytes fora do ASCII na página de código %1):")
                          .arg(cfg.paginaCodigo))
            << "\n";
        // Splits at line feeds and drops the carriage returns, so "A\r\nB\r\n" gives A, B and an
        // empty piece, which is skipped. Direct text has its bytes made visible in place, while
        // record lines are shown decoded, with their bytes beside them when some are not ASCII.
        for (const QByteArray& l : (direto ? saida : registro).split('\n'))
            if (!l.trimmed().isEmpty())
                out << "  "
                    << (direto ? bytesVisiveis(QByteArray(l).replace("\r", ""))
                               : linhaComBytes(QByteArray(l).replace("\r", ""), cfg.paginaCodigo))
                    << "\n";
    }
    // Without --png the work ends here; for a ZPL template that means only the heading was
    // written.
    if (!p.isSet("png")) return 0;
    const QImage imagem = previa.imagem(idLayout);
    // The label count, the size in dots and the commands left undrawn are reported just for ZPL.
    if (previa.zpl) {
        out << Textos::tr("%n etiqueta(s) de %1 x %2 pontos", nullptr, previa.desenho.etiquetas)
                   .arg(previa.desenho.imagem.width())
                   .arg(previa.desenho.imagem.height())
            << "\n";
        if (!previa.desenho.naoDesenhados.isEmpty())
            out << Textos::tr("Comandos não desenhados: %1")
                       .arg(previa.desenho.naoDesenhados.join(", "))
                << "\n";
    }
    // The format is given explicitly, so the file is a PNG whatever its extension. A path that
    // can't be written, or an empty image, makes save return false.
    if (!imagem.save(p.value("png"), "PNG"))
        throw Erro(Textos::tr("Não foi possível gravar %1").arg(p.value("png")));
    out << Textos::tr("Imagem gravada em %1").arg(p.value("png")) << "\n";
    return 0;
}

}  // namespace

// Returns 0 when the preview or the help was shown, 2 for a wrong command line or option, and 1
// for other errors of type Erro.
int etiqueta(const QStringList& argumentos) {
    QTextStream out(stdout), err(stderr);
    if (pedeAjuda(argumentos)) {
        out << ajudaEtiqueta();
        return 0;
    }
    QCommandLineParser p;
    p.addOptions(opcoesEtiqueta());
    QString motivo;
    // The only accepted word is previa, exactly once: none, a different one or an extra one all
    // give a reason and the help text.
    if (!p.parse(argumentos))
        motivo = p.errorText();
    else if (p.positionalArguments() != QStringList{"previa"})
        motivo = Textos::tr("diga previa");
    if (!motivo.isEmpty()) {
        err << "pesagem-abate etiqueta: " << motivo << "\n" << ajudaEtiqueta();
        return 2;
    }
    try {
        return previa(p, out);
    } catch (const ErroOpcaoPrevia& e) {
        // Whatever the preview had already written comes out before the error message.
        out.flush();
        err << "pesagem-abate etiqueta previa: " << e.mensagem() << "\n";
        return 2;
    } catch (const Erro& e) {
        out.flush();
        err << "pesagem-abate etiqueta previa: " << e.mensagem() << "\n";
        return 1;
    }
}

}  // namespace pesagem::programa
