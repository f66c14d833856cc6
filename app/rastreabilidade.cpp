// The traceability operations for plant staff and scripts: the data comes from the plant
// database, what was sent and what came back from the request log the client writes.
#include "rastreabilidade.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "ajuda.h"
#include "banco_planta.h"
#include "conexao.h"
#include "consulta.h"
#include "dados_rastreabilidade.h"
#include "ecotrace.h"
#include "erros.h"
#include "estacao_ecotrace.h"
#include "reenvio_pesos.h"
#include "saida_rastreabilidade.h"
#include "textos.h"
#include "url.h"

namespace pesagem::programa {

namespace {

// One alias for the connection, the EcoTrace session set-up and the client's log name; the three
// have to agree, because the last two receive only this name and not the connection itself.
const QString kAlias = QStringLiteral("DBEcotrace");

// Holds references only, so it is valid just while the locals of rastreabilidade() it is built
// from are alive; an operation must not keep it.
struct Contexto {
    const QCommandLineParser& p;
    db::TDatabase& banco;
    TFMXEcoTrace& cliente;
    QTextStream& out;
};

// A value the command line got wrong: exit 2 with the usage, as for any mistyped command line.
class ErroOpcao : public Erro {
public:
    using Erro::Erro;
};

// An empty value, another format or an impossible day such as 2024-02-30 gives an invalid QDate
// and throws. validarOpcoes makes this call first, so the later calls inside the operations repeat
// a conversion that has already succeeded.
QDate dataDe(const QCommandLineParser& p) {
    const QDate d = QDate::fromString(p.value("date"), "yyyy-MM-dd");
    if (!d.isValid()) throw ErroOpcao(Textos::tr("--date precisa de uma data AAAA-MM-DD"));
    return d;
}

// The options each operation takes besides --database and --company; the required ones first
// as "name!". Anything else given is refused before the database is opened.
const std::map<QString, QStringList>& opcoesDasOperacoes() {
    // The keys must be the same as those of operacoes(): the command is recognised there and then
    // looked up here with at(), which throws std::out_of_range for a missing key, and the handlers
    // for Erro would not catch that.
    static const std::map<QString, QStringList> m = {
        {"escala-abate", {"date!"}},
        {"classificacao", {"date!", "lot"}},
        {"correlacao", {"date!", "lot"}},
        {"codigos-barras", {"date!", "lot"}},
        {"consulta-sequencial", {"date!", "sequence!", "side!"}},
        {"cancela-peso-morto", {}},
        {"reenviar-pesos", {"date!", "dry-run"}},
        {"pendentes", {"date"}},
    };
    return m;
}

int inteiroDe(const QCommandLineParser& p, const QString& opcao);

void validarOpcoes(const QString& operacao, const QCommandLineParser& p) {
    const QStringList aceitas = opcoesDasOperacoes().at(operacao);
    // Looks at the options actually given. For classificacao, "date" is accepted through the entry
    // "date!" and "lot" through the plain entry, while "side" matches neither and is refused.
    for (const QString& nome : p.optionNames()) {
        if (nome == "database" || nome == "company") continue;
        if (!aceitas.contains(nome) && !aceitas.contains(nome + "!"))
            throw ErroOpcao(
                nome == "dry-run"
                    ? Textos::tr("--%1 não vale para %2 (só reenviar-pesos tem --dry-run; nada "
                                 "foi enviado)")
                          .arg(nome, operacao)
                    : Textos::tr("--%1 não vale para %2").arg(nome, operacao));
    }
    // chopped(1) takes the "!" off, so "date!" asks the parser about "date".
    for (const QString& a : aceitas)
        if (a.endsWith('!') && !p.isSet(a.chopped(1)))
            throw ErroOpcao(Textos::tr("%1 precisa de --%2").arg(operacao, a.chopped(1)));
    // Checked even when --company is not given, so the option's default has to pass as well. The
    // converted values are thrown away here: these calls are made for their exceptions, while a
    // mistake can still end with exit code 2.
    inteiroDe(p, "company");
    if (p.isSet("date")) dataDe(p);
    if (p.isSet("sequence")) inteiroDe(p, "sequence");
    // Compared as text, so "01" is refused although inteiroDe would read it as 1.
    if (p.isSet("side") && p.value("side") != "1" && p.value("side") != "2")
        throw ErroOpcao(Textos::tr("--side precisa de 1 (banda A) ou 2 (banda B)"));
}

int inteiroDe(const QCommandLineParser& p, const QString& opcao) {
    bool ok = false;
    // toInt clears ok for empty text, for letters and for a number too large for an int; zero and
    // negatives convert but fail the n < 1 test.
    const int n = p.value(opcao).toInt(&ok);
    if (!ok || n < 1)
        throw ErroOpcao(Textos::tr("--%1 precisa de um número inteiro positivo").arg(opcao));
    return n;
}

qint64 ultimoLog(db::TDatabase& banco) {
    db::TQuery q(banco, {}, "SELECT MAX(ID_INTEGRACAO_LOG) AS ULTIMO FROM INTEGRACAO_LOG");
    q.Open();
    // MAX over an empty table still returns one row, holding NULL, hence the second test. The
    // resulting 0 then works as a starting mark below the first positive id.
    return q.IsEmpty() || q.isNull("ULTIMO") ? 0 : q.asInteger("ULTIMO");
}

// The log records the operation wrote: each attempt's request and reply.
void mostrarLog(Contexto& c, qint64 depoisDe) {
    // The comparison is strict because depoisDe is the last id from before the operation: with 41
    // as the mark, records 42 and 43 are printed, in that order.
    db::TQuery q(c.banco, {},
                 "SELECT SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO FROM INTEGRACAO_LOG"
                 " WHERE ID_INTEGRACAO_LOG > :ID ORDER BY ID_INTEGRACAO_LOG");
    q.setParam("ID", depoisDe);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        c.out << "enviado: " << q.asString("JSON_ENVIO") << "\n";
        const QString retorno = q.asString("JSON_RETORNO");
        // An attempt that got no reply body shows the recorded message in its place.
        c.out << "resposta (" << q.asString("SITUACAO")
              << "): " << (retorno.isEmpty() ? q.asString("MENSAGEM_RETORNO") : retorno) << "\n";
    }
}

// The lot of --lot, given by its number or as the service and the log show it (purchase order,
// "-", the lot's sequence); empty for every lot of the day.
QString numeroLote(Contexto& c) {
    const QString lote = c.p.value("lot").trimmed();
    // Both ends are anchored: "4521-3" is split into order 4521 and sequence 3, while "87" or an
    // empty value goes back unchanged, with no check here that such a lot exists.
    static const QRegularExpression servico("^(\\d+)-(\\d+)$");
    const auto m = servico.match(lote);
    if (!m.hasMatch()) return lote;
    db::TQuery q(c.banco, {},
                 "SELECT NUMERO_LOTE FROM LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"
                 " AND SEQUENCIA = :SEQUENCIA AND DATA = :DATA");
    q.setParam("ORDEM", m.captured(1).toLongLong());
    q.setParam("SEQUENCIA", m.captured(2).toLongLong());
    // The order and sequence must also belong to the day of --date; a lot of another day ends in
    // the error below.
    q.setParam("DATA", dataDe(c.p));
    q.Open();
    if (q.IsEmpty())
        throw Erro(Textos::tr("O lote %1 não existe em %2.").arg(lote, c.p.value("date")));
    return q.asString("NUMERO_LOTE");
}

bool codigosBarras(Contexto& c) {
    TClientDataSet ds = ladosPesadosDoDia(c.banco, dataDe(c.p), numeroLote(c));
    if (ds.IsEmpty())
        throw Erro(c.p.isSet("lot") ? Textos::tr("Nenhum lado pesado nessa data e lote.")
                                    : Textos::tr("Nenhum lado pesado nessa data."));
    // All the sides found go to the client in a single call, with its result as the result of the
    // command.
    return c.cliente.SolicitaCodigoBarrasEcotraceMETODO(ds);
}

bool escalaAbate(Contexto& c) {
    TClientDataSet escala = escalaDoDia(c.banco, dataDe(c.p), inteiroDe(c.p, "company"));
    // Built without a date or the database, unlike the schedule above it.
    TClientDataSet notas = notasFiscaisDoDia();
    return c.cliente.EscalaAbateEcotraceMETODO(escala, notas);
}

bool classificacao(Contexto& c) {
    TClientDataSet ds = classificacaoDoDia(c.banco, dataDe(c.p), numeroLote(c));
    if (ds.IsEmpty()) throw Erro(Textos::tr("Nenhum lado pesado nessa data."));
    return c.cliente.EnviaClassificaoAbateEcotraceMETODO(&ds);
}

// One request per lot; a lot that fails all its attempts ends the command.
bool correlacao(Contexto& c) {
    TClientDataSet ds = correlacaoDoDia(c.banco, dataDe(c.p), numeroLote(c));
    if (ds.IsEmpty()) throw Erro(Textos::tr("Nenhum lote abatido nessa data."));
    bool ok = true;
    // The call stands to the left of &&, so a lot that returns false does not keep the following
    // ones from being sent; an exception does. Results of true, false, true leave ok at true,
    // false, false. Each call gets ds positioned on its own lot.
    for (ds.First(); !ds.Eof(); ds.Next())
        ok = c.cliente.EnviaCorrelacionamentoAbateEcotraceMETODO(ds) && ok;
    return ok;
}

bool consultaSequencial(Contexto& c) {
    const QDate dia = dataDe(c.p);
    const int sequencia = inteiroDe(c.p, "sequence");
    const int lado = inteiroDe(c.p, "side");
    QString retorno;
    const bool ok =
        c.cliente.ConsultaSequencialMETODO_IA(dia, QString::number(sequencia), lado, retorno);
    // retorno is filled in by the client and printed only on success.
    if (ok) c.out << "retorno: " << retorno << "\n";
    return ok;
}

bool cancelaPesoMorto(Contexto& c) { return c.cliente.CancelaPesoMortoEcotraceMETODO(); }

bool reenviarPesosDoDia(Contexto& c) {
    const bool simular = c.p.isSet("dry-run");
    const ResultadoReenvio r =
        reenviarPesos(c.cliente, c.banco, dataDe(c.p), simular, [&c](const QString& linha) {
            // Flushed line by line so that progress shows during a long run, even when the output
            // goes to a pipe or a file.
            c.out << linha << "\n" << Qt::flush;
        });
    c.out << resumoReenvio(r, simular) << "\n";
    // Any side that failed makes the whole command fail, however many others went through.
    return r.falharam == 0;
}

// The outbox as plant staff read it: what is still to be sent or failed, oldest first. A failure
// that a later event of the same side settled (a rescue that went through) is not listed; one
// that the station's worker will re-send as a rescue weight says so.
bool pendentes(Contexto& c) {
    // Without --date a null QDate goes to both listar and ladosSemPeso, so the two are asked for
    // the same period.
    const QDate dia = c.p.isSet("date") ? dataDe(c.p) : QDate();
    const QList<EventoSaida> eventos = saida::listar(c.banco, dia);
    std::map<std::tuple<QDate, qint64, int>, qint64> ultimo;
    // Later events overwrite earlier ones, which leaves the last event of each side and therefore
    // depends on listar returning them oldest first. If event 10 failed and event 14 of the same
    // side was sent, the side maps to 14 and the loop below leaves 10 out; had 14 failed too, only
    // 14 would be listed.
    for (const EventoSaida& e : eventos) ultimo[{e.dataAbate, e.sequencia, e.banda}] = e.id;
    std::set<qint64> aReenviar;
    for (const LadoSemPeso& l : ladosSemPeso(c.banco, dia)) aReenviar.insert(l.idEvento);
    ContagemSaida n;
    for (const EventoSaida& e : eventos) {
        if (e.situacao == EventoSaida::kEnviado) continue;
        // Only failures are hidden by a later event; one still waiting to be sent is listed
        // whatever came after it.
        if (e.situacao == EventoSaida::kFalhou &&
            ultimo[{e.dataAbate, e.sequencia, e.banda}] != e.id)
            continue;
        // Sent events have already been skipped, so whatever is not a failure counts as pending.
        e.situacao == EventoSaida::kFalhou ? ++n.falharam : ++n.pendentes;
        // The five texts go in through one arg call, so a percent sign inside one of them is not
        // taken as the place of another.
        c.out << QString("%1 %2 %3 %4 %5 estação %6 tentativas %7")
                     .arg(e.id)
                     .arg(e.situacao, e.tipo, e.dataAbate.toString("yyyy-MM-dd"), e.identificador(),
                          e.estacao)
                     .arg(e.tentativas);
        if (e.tipo != EventoSaida::kCancelamento)
            c.out << " peso " << QString::number(e.peso, 'f', 2);
        if (e.tentativa.isValid()) c.out << " última " << e.tentativa.toString("dd/MM HH:mm:ss");
        // simplified() folds line breaks into spaces, keeping each event on one line.
        if (!e.motivo.isEmpty()) c.out << ": " << e.motivo.simplified();
        if (aReenviar.count(e.id)) c.out << " [reenvio automático]";
        c.out << "\n";
    }
    // The last number is the size of the set, not a third category: an event tagged above is also
    // in one of the first two counts.
    c.out << QString("%1 evento(s) pendente(s), %2 falharam, %3 à espera do reenvio automático.\n")
                 .arg(n.pendentes)
                 .arg(n.falharam)
                 .arg(aReenviar.size());
    // Pending or failed events are information here and do not change the exit code.
    return true;
}

const std::map<QString, std::function<bool(Contexto&)>>& operacoes() {
    // These keys also decide which operation names the command line accepts.
    static const std::map<QString, std::function<bool(Contexto&)>> m = {
        {"escala-abate", escalaAbate},
        {"classificacao", classificacao},
        {"correlacao", correlacao},
        {"codigos-barras", codigosBarras},
        {"consulta-sequencial", consultaSequencial},
        {"cancela-peso-morto", cancelaPesoMorto},
        {"reenviar-pesos", reenviarPesosDoDia},
        {"pendentes", pendentes},
    };
    return m;
}

}  // namespace

// Exit codes: 0 for help or a successful operation, 1 for an operation that returned false or
// threw Erro, 2 for a wrong command line.
int rastreabilidade(const QStringList& argumentos) {
    QTextStream out(stdout), err(stderr);
    if (pedeAjuda(argumentos)) {
        out << ajudaRastreabilidade();
        return 0;
    }
    QCommandLineParser p;
    p.addOptions(opcoesRastreabilidade());
    p.addPositionalArgument("operacao", Textos::tr("A operação."));
    // parse() reports a mistake to the caller, where process() would print its own message and end
    // the program.
    const bool lido = p.parse(argumentos);
    const QStringList posicionais = p.positionalArguments();
    // The size is tested before posicionais[0] is read, so an empty list never gets indexed.
    if (!lido || posicionais.size() != 1 || !operacoes().count(posicionais[0])) {
        QString motivo = p.errorText();
        if (lido && posicionais.isEmpty())
            motivo = Textos::tr("diga uma operação");
        else if (lido && posicionais.size() > 1)
            motivo = Textos::tr("uma operação só, não %1").arg(posicionais.join(' '));
        else if (lido)
            motivo = Textos::tr("operação desconhecida: %1").arg(posicionais[0]);
        err << "pesagem-abate rastreabilidade: " << motivo << "\n" << ajudaRastreabilidade();
        return 2;
    }
    const QString operacao = p.positionalArguments()[0];
    // Kept apart from the block below, where an ErroOpcao would be caught as a plain Erro and give
    // 1 instead of 2.
    try {
        validarOpcoes(operacao, p);
    } catch (const ErroOpcao& e) {
        err << "pesagem-abate rastreabilidade: " << e.mensagem() << "\n" << ajudaRastreabilidade();
        return 2;
    }
    try {
        const db::Configuracao cfg = db::Configuracao::carregar();
        const QString url = p.isSet("database") ? p.value("database") : cfg.urlBanco;
        const int empresa = inteiroDe(p, "company");
        db::TDatabase banco(kAlias);
        banco.configuracao = cfg;
        banco.Params = {"SERVER NAME=" + url, "DEFAULT COMPANY=" + QString::number(empresa)};
        abrirBancoDaPlanta(banco, db::UrlBanco::ler(url));
        // Registers the address of a local, once it is open and before the EcoTrace set-up, which
        // is handed only the alias.
        db::Sessao::padrao().registrar(&banco);
        configurarSessaoEcoTrace(kAlias, empresa);
        TFMXEcoTrace cliente(QString(), 0);
        cliente.CodigoEmpresaAutenticacao = empresa;
        cliente.setDataBaseNameLog(kAlias);
        Contexto c{p, banco, cliente, out};
        // Must be read before the operation runs: it separates the operation's own log records
        // from the older ones.
        const qint64 antes = ultimoLog(banco);
        bool ok = false;
        // Those two speak for themselves, a line per side or event.
        const bool mostraLog = operacao != "reenviar-pesos" && operacao != "pendentes";
        try {
            ok = operacoes().at(operacao)(c);
        } catch (...) {
            // What was sent before the failure is still shown, and the error then goes on to the
            // outer handler.
            if (mostraLog) mostrarLog(c, antes);
            throw;
        }
        if (mostraLog) mostrarLog(c, antes);
        // An operation whose reply is not logged (the dead-animal cancellation) shows it here.
        if (mostraLog && ultimoLog(banco) == antes && !cliente.MSGRetorno().isEmpty())
            out << "resposta: " << cliente.MSGRetorno() << "\n";
        if (operacao != "pendentes") out << (ok ? "ok\n" : "falhou\n");
        return ok ? 0 : 1;
    } catch (const Erro& e) {
        // Puts the log lines out before the error message, since the two streams are buffered
        // separately.
        out.flush();
        err << "pesagem-abate rastreabilidade " << operacao << ": " << e.mensagem() << "\n";
        return 1;
    }
}

}  // namespace pesagem::programa
