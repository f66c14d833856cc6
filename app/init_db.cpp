/*
 * Creates or updates the plant's database and, with --demo, adds a slaughter day, a workstation
 * and a traceability service to try the station with. initDb checks the options first, then has
 * the backend provide the database, opens it, brings the schema up to date and only then writes
 * demo data. Results go to standard output, warnings and errors to standard error. The exit code
 * is 2 for a wrong command line and 1 for other failures reported as Erro.
 */
#include "init_db.h"

#include <QCommandLineParser>
#include <QDate>
#include <QTextStream>
#include <QUuid>

#include "ajuda.h"
#include "argumentos.h"
#include "backend.h"
#include "banco_planta.h"
#include "conexao.h"
#include "consulta.h"
#include "demo.h"
#include "erros.h"
#include "esquema.h"
#include "funcoes.h"
#include "textos.h"
#include "url.h"

namespace pesagem::programa {

namespace {
// A wrong value on the command line: refused with 2 before anything is touched.
class ErroOpcao : public Erro {
public:
    using Erro::Erro;
};

// The demo's traceability service on loopback. Its password is a setting of whoever runs the
// stand-in service (scripts/run.sh keeps one); without it a random one is registered.
void registrarRastreabilidade(db::TDatabase& banco, int porta, QTextStream& out) {
    db::RastreabilidadeDemo r;
    r.url = QString("http://127.0.0.1:%1").arg(porta);
    r.senha = qEnvironmentVariable("PESAGEM_DEMO_TRACE_PASSWORD");
    // A variable that is set but empty counts as not set.
    const bool aleatoria = r.senha.isEmpty();
    if (aleatoria) r.senha = QUuid::createUuid().toString(QUuid::WithoutBraces);
    db::registrarRastreabilidadeDemo(banco, r);
    // Only says that the password is random and does not print it; a service that has to check it
    // needs the variable set before this runs.
    out << "Rastreabilidade (API ECOTRACE): " << r.url << ", usuário " << r.usuario
        << (aleatoria ? ", senha aleatória (PESAGEM_DEMO_TRACE_PASSWORD não definida)" : "")
        << "\n";
}
}  // namespace

int initDb(const QStringList& argumentos) {
    QTextStream out(stdout), err(stderr);
    if (pedeAjuda(argumentos)) {
        out << ajudaInitDb();
        return 0;
    }
    QCommandLineParser p;
    p.addOptions(opcoesInitDb());
    // parse, unlike process, returns on a wrong option instead of ending the program, so the
    // message and the code stay ours. problemaArgumentos looks only at a line that parsed.
    const QString problema = p.parse(argumentos) ? problemaArgumentos(p) : p.errorText();
    if (!problema.isEmpty()) {
        err << "pesagem-abate init-db: " << problema << "\n" << usoCurto();
        return 2;
    }
    try {
        db::Configuracao cfg = db::Configuracao::carregar();
        // The option replaces the configured database for this run only; cfg is a local copy.
        if (p.isSet("database")) cfg.urlBanco = p.value("database");
        const db::UrlBanco url = db::UrlBanco::ler(cfg.urlBanco);
        db::OpcoesDemo demo;
        bool ok = true;
        // An option not given yields its default from opcoesInitDb, which has to pass the same
        // checks. One declared without a default would be refused here, since an empty text is not
        // a number.
        demo.animais = p.value("animals").toInt(&ok);
        if (!ok || demo.animais < 1)
            throw ErroOpcao(Textos::tr("--animals precisa de um número inteiro positivo"));
        // toUInt refuses -1 as well as anything above 4294967295.
        demo.semente = p.value("seed").toUInt(&ok);
        if (!ok) throw ErroOpcao(Textos::tr("--seed precisa de um número inteiro não negativo"));
        demo.portaBalanca = p.value("scale-port").toInt(&ok);
        if (!ok || demo.portaBalanca < 1 || demo.portaBalanca > 65535)
            throw ErroOpcao(Textos::tr("--scale-port precisa de uma porta entre 1 e 65535"));
        const int portaImpressora = p.value("printer-port").toInt(&ok);
        if (!ok || portaImpressora < 1 || portaImpressora > 65535)
            throw ErroOpcao(Textos::tr("--printer-port precisa de uma porta entre 1 e 65535"));
        demo.portaImpressora = "tcp://127.0.0.1:" + QString::number(portaImpressora);
        if (p.isSet("date")) {
            // Strict about the calendar as well as the form: 30 February is refused. Without
            // --date, demo.data keeps what OpcoesDemo gives it.
            demo.data = QDate::fromString(p.value("date"), "yyyy-MM-dd");
            if (!demo.data.isValid())
                throw ErroOpcao(Textos::tr("--date precisa de uma data AAAA-MM-DD válida"));
        }
        // Only a typed name is put in capitals here, but nomeEstacao()'s answer goes through the
        // same check.
        demo.estacao = p.isSet("station") ? maiusculasAscii(p.value("station")) : nomeEstacao();
        if (const QString problema = problemaNomeEstacao(demo.estacao); !problema.isEmpty())
            throw ErroOpcao("--station: " + problema);
        const int portaRastreabilidade = p.value("trace-port").toInt(&ok);
        if (!ok || portaRastreabilidade < 1 || portaRastreabilidade > 65535)
            throw ErroOpcao(Textos::tr("--trace-port precisa de uma porta entre 1 e 65535"));

        // Settings first: nothing is created when one is missing.
        db::backendDe(url).exigirSenhaPapel(cfg.papel, cfg.senhaPapel);
        // Has to come before Open() below, which connects to this database.
        db::backendDe(url).garantirBanco(url.comAutoridade(cfg.arquivoCABanco), cfg.senhaBanco);
        db::TDatabase banco("init-db");
        banco.configuracao = cfg;
        banco.Params = {"SERVER NAME=" + url.texto()};
        banco.entrarComoPapel = false;  // the database's owner creates the role and grants it
        int antes = 0, depois = 0;
        QStringList avisos;
        try {
            banco.Open();
            // Read before the schema is touched, as the message compares both versions: 0 then 5
            // prints "criado", 3 then 5 "atualizado", 5 then 5 "já estava".
            antes = db::versaoEsquemaBanco(banco);
            avisos = db::criarOuAtualizarEsquema(banco, cfg.papel, cfg.senhaPapel);
            depois = db::versaoEsquemaBanco(banco);
        } catch (const ErroBancoDados& e) {
            // A plant file this user may not write: whose it is and with which permissions.
            const QString porque = causaFalhaPlanta(url, e.mensagem());
            // Thrown as Erro, so the outer handler prints it and returns 1; the cause, when one is
            // found, goes on a second line.
            throw Erro(porque.isEmpty() ? e.mensagem() : e.mensagem() + "\n" + porque);
        }
        for (const QString& aviso : avisos)
            err << "pesagem-abate init-db: " << Textos::tr("aviso: %1").arg(aviso) << "\n";
        out << "Banco " << url.texto() << ": esquema na versão " << depois
            << (antes == depois ? " (já estava)"
                : antes == 0    ? " (criado)"
                                : " (atualizado)")
            << "\n";
        // criarDemo is skipped for a day that exists, so a second run does not add its animals
        // again; only the workstation is seen to.
        if (p.isSet("demo") && db::existeDiaAbate(banco, demo.data)) {
            out << "O dia de abate de " << demo.data.toString("dd/MM/yyyy") << " já existe";
            if (db::garantirEstacao(banco, demo))
                out << "; estação " << demo.estacao << " acrescentada, balança TCP "
                    << demo.hostBalanca << ":" << demo.portaBalanca << "\n";
            else
                out << "\n";
        } else if (p.isSet("demo")) {
            db::criarDemo(banco, demo);
            out << "Dia de abate de demonstração em " << demo.data.toString("dd/MM/yyyy") << ": "
                << demo.animais << " animais, estação " << demo.estacao << ", balança TCP "
                << demo.hostBalanca << ":" << demo.portaBalanca << ", etiquetas em "
                << demo.portaImpressora << "\n";
        }
        // Runs for a new day and an existing one alike. demo holds default ports too, so the isSet
        // flags tell atualizarEstacao which ones were really asked for.
        if (p.isSet("demo")) {
            // A workstation that existed already follows the scale and printer asked for.
            const db::EstacaoAtualizada e =
                db::atualizarEstacao(banco, demo, p.isSet("scale-port"), p.isSet("printer-port"));
            if (e.mudou)
                out << "Estação " << demo.estacao << ": balança TCP " << demo.hostBalanca << ":"
                    << demo.portaBalanca << ", impressoras de classificação em "
                    << demo.portaImpressora << "\n";
            if (!e.mesmaBalanca.isEmpty())
                err << "pesagem-abate init-db: "
                    << Textos::tr(
                           "aviso: a estação %1 lê a mesma balança que %2; cada estação "
                           "precisa da sua (--scale-port)")
                           .arg(demo.estacao, e.mesmaBalanca.join(", "))
                    << "\n";
        }
        // Done on every --demo run, so without the variable each run registers a different
        // password.
        if (p.isSet("demo")) registrarRastreabilidade(banco, portaRastreabilidade, out);
        return 0;
    } catch (const ErroOpcao& e) {
        // ErroOpcao derives from Erro, so its handler must stay first; after the other one, a
        // wrong option would return 1 and show no usage.
        err << "pesagem-abate init-db: " << e.mensagem() << "\n" << usoCurto();
        return 2;
    } catch (const Erro& e) {
        err << "pesagem-abate init-db: " << e.mensagem() << "\n";
        return 1;
    }
}

}  // namespace pesagem::programa
