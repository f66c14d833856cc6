// The plant's stations as their heartbeats left them: what IT reads before walking to the line.
#include "estado.h"

#include <QCommandLineParser>
#include <QTextStream>

#include "ajuda.h"
#include "banco_planta.h"
#include "conexao.h"
#include "configuracao.h"
#include "consulta.h"
#include "erros.h"
#include "saida_rastreabilidade.h"
#include "textos.h"
#include "url.h"

namespace pesagem::programa {

namespace {
// A station whose row has not changed for longer than this stopped answering.
constexpr int kSilencioSegundos = 60;

// Turns the state key stored in the heartbeat row into the text shown. A key not listed here is
// printed as it stands, so a new state stays visible, and an empty one becomes "?".
QString situacao(const QString& chave) {
    if (chave == "conectada") return Textos::tr("conectada");
    if (chave == "desconectada") return Textos::tr("DESCONECTADA");
    if (chave == "sem_dados") return Textos::tr("SEM DADOS");
    if (chave == "aguardando") return Textos::tr("aguardando resposta");
    if (chave == "parada") return Textos::tr("parada");
    return chave.isEmpty() ? QStringLiteral("?") : chave;
}

// "10:02:03", with the day in front when it is not the day shown.
QString hora(const QDateTime& t, const QDate& dia) {
    if (!t.isValid()) return QStringLiteral("?");
    return t.date() == dia ? t.toString("HH:mm:ss") : t.toString("yyyy-MM-dd HH:mm:ss");
}

// Whole units, rounded down, changing unit at two of the larger one: 119 gives "119 s", 120 gives
// "2 min", 7199 gives "119 min" and 7200 gives "2 h".
QString duracao(qint64 segundos) {
    if (segundos < 120) return Textos::tr("%1 s").arg(segundos);
    if (segundos < 7200) return Textos::tr("%1 min").arg(segundos / 60);
    return Textos::tr("%1 h").arg(segundos / 3600);
}

// Writes the block of one station from the row q stands on, without moving q, so the caller's loop
// stays in control. Only the traceability queue needs the database again.
void mostrarEstacao(QTextStream& out, db::TDatabase& banco, const db::TQuery& q, const QDate& dia,
                    const QDateTime& agora) {
    const QString estacao = q.asString("estacao");
    out << estacao << "  "
        << Textos::tr("empresa %1, versão %2")
               .arg(q.asString("codigo_empresa"), q.asString("versao"))
        << "\n";
    const QDateTime batimento = q.asDateTime("batimento");
    // Both times follow the database's clock, so a wrong clock on the PC running this command
    // doesn't make a station look silent.
    const qint64 silencio = batimento.secsTo(agora);
    // The closed flag is tested first, because a station that was shut down also stops sending
    // signals and would otherwise be reported as silent. Exactly 60 seconds still counts as
    // running; 61 does not. For a past day, a station that was never closed shows the whole time
    // since its last signal.
    if (q.asInteger("encerrada") == 1)
        out << "  " << Textos::tr("encerrada às %1").arg(hora(batimento, dia)) << "\n";
    else if (silencio > kSilencioSegundos)
        out << "  "
            << Textos::tr("SEM SINAL há %1 (último sinal às %2)")
                   .arg(duracao(silencio), hora(batimento, dia))
            << "\n";
    else
        out << "  "
            << Textos::tr("rodando desde %1, último sinal às %2")
                   .arg(hora(q.asDateTime("inicio"), dia), hora(batimento, dia))
            << "\n";
    out << "  " << Textos::tr("lados no dia: %1").arg(q.asInteger("lados"));
    // A station can be running before it weighs its first side; the details of the last side are
    // then left out and the line has just the count.
    if (!q.isNull("ultima_sequencia"))
        out << "; "
            << Textos::tr("último: lote %1, sequência %2, lado %3, %4 kg às %5")
                   .arg(q.asString("ultimo_lote"), q.asString("ultima_sequencia"),
                        q.asString("ultima_banda"),
                        QString::number(q.asFloat("ultimo_peso"), 'f', 1),
                        hora(q.asDateTime("data_ultimo_lado"), dia));
    out << "\n";
    QStringList ligacoes;
    const QList<QPair<const char*, QString>> nomes = {
        {"balanca", Textos::tr("balança")},
        {"banco", Textos::tr("banco")},
        {"impressora", Textos::tr("impressora")},
        {"rastreabilidade", Textos::tr("rastreabilidade")}};
    // Each key names two columns: "balanca" reads the state from balanca and its start from
    // desde_balanca. A link added to the list needs both columns in estacao_batimento. When the
    // start is null, only the state is shown.
    for (const auto& [chave, nome] : nomes) {
        const QString desde = QString("desde_") + chave;
        ligacoes << (q.isNull(desde) ? Textos::tr("%1: %2").arg(nome, situacao(q.asString(chave)))
                                     : Textos::tr("%1: %2 desde %3")
                                           .arg(nome, situacao(q.asString(chave)),
                                                hora(q.asDateTime(desde), dia)));
    }
    out << "  " << Textos::tr("ligações: %1").arg(ligacoes.join("; ")) << "\n";
    // Counted for the day shown, which with --date may not be today.
    const ContagemSaida saida = saida::contar(banco, estacao, dia);
    out << "  "
        << Textos::tr("fila de rastreabilidade: %1 pendente(s), %2 falharam")
               .arg(saida.pendentes)
               .arg(saida.falharam)
        << "\n";
}
}  // namespace

// Returns 0 when the list or the help was shown, 1 when an Erro stopped the work and 2 when the
// command line is wrong. Silent stations, or none at all, still give 0.
int estado(const QStringList& argumentos) {
    QTextStream out(stdout), err(stderr);
    if (pedeAjuda(argumentos)) {
        out << ajudaEstado();
        return 0;
    }
    QCommandLineParser p;
    p.addOptions(opcoesEstado());
    if (!p.parse(argumentos) || !p.positionalArguments().isEmpty()) {
        // An empty errorText means that parsing went well and the extra words are what is wrong.
        const QString motivo =
            p.errorText().isEmpty()
                ? Textos::tr("argumento a mais: %1").arg(p.positionalArguments().join(' '))
                : p.errorText();
        err << "pesagem-abate estado: " << motivo << "\n" << ajudaEstado();
        return 2;
    }
    // Stays invalid without --date, which is the sign, further down, to take the day from the
    // database.
    QDate dia;
    if (p.isSet("date")) {
        dia = QDate::fromString(p.value("date"), "yyyy-MM-dd");
        if (!dia.isValid()) {
            err << "pesagem-abate estado: " << Textos::tr("--date precisa de uma data AAAA-MM-DD")
                << "\n"
                << ajudaEstado();
            return 2;
        }
    }
    try {
        const db::Configuracao cfg = db::Configuracao::carregar();
        const QString url = p.isSet("database") ? p.value("database") : cfg.urlBanco;
        db::TDatabase banco(QStringLiteral("Estado"));
        banco.configuracao = cfg;
        banco.Params = {"SERVER NAME=" + url};
        abrirBancoDaPlanta(banco, db::UrlBanco::ler(url));
        // The database's clock, which the stations write their rows by.
        db::TQuery relogio(banco, {}, QStringLiteral("SELECT sysdate() AS agora"));
        relogio.Open();
        const QDateTime agora = relogio.asDateTime("agora");
        // The default day comes from the same clock as the rows, so the two agree around midnight
        // even if this PC's clock differs.
        if (!dia.isValid()) dia = agora.date();
        // Ordered by station first, so a station used by more than one company has its blocks next
        // to each other.
        db::TQuery q(banco, {},
                     "SELECT * FROM estacao_batimento WHERE data = :data"
                     " ORDER BY estacao, codigo_empresa");
        q.setParam("data", dia);
        q.Open();
        out << Textos::tr("Estações em %1 (agora %2, %3):")
                   .arg(dia.toString("yyyy-MM-dd"), hora(agora, dia),
                        db::UrlBanco::ler(url).texto())
            << "\n";
        if (q.IsEmpty())
            out << Textos::tr("nenhuma estação pesou nem está rodando neste dia") << "\n";
        for (q.First(); !q.Eof(); q.Next()) {
            out << "\n";
            mostrarEstacao(out, banco, q, dia, agora);
        }
        return 0;
    } catch (const Erro& e) {
        // Sends out the stations already written before the error message, as the two streams have
        // separate buffers.
        out.flush();
        err << "pesagem-abate estado: " << e.mensagem() << "\n";
        return 1;
    }
}

}  // namespace pesagem::programa
