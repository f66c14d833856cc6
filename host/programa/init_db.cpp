/*
 * Creates the plant database or brings its schema up to date, and with --demo adds a demonstration
 * day. The work goes from the harmless to the lasting: parse the options, check every value, check
 * the role's password, make sure the database exists, open it, update the schema, then add the
 * demo data. A command line that can't be parsed returns 2, an Erro from any later step 1, and
 * help or success 0.
 */
#include "init_db.h"

#include <QCommandLineParser>
#include <QDate>
#include <QTextStream>

#include "backend.h"
#include "conexao.h"
#include "consulta.h"
#include "demo.h"
#include "erros.h"
#include "esquema.h"
#include "funcoes.h"
#include "url.h"

namespace pesagem::programa {

int initDb(const QStringList& argumentos) {
    QTextStream out(stdout), err(stderr);
    QCommandLineParser p;
    p.setApplicationDescription(
        "Cria ou atualiza o banco da planta; --demo acrescenta um dia de abate.");
    p.addHelpOption();
    p.addOption({"database",
                 "Endereço do banco (sqlite:CAMINHO ou postgresql://usuario@host:porta/banco).",
                 "URL"});
    p.addOption({"demo", "Acrescenta a planta de demonstração e um dia de abate."});
    p.addOption({"animals", "Animais da sequência de abate do dia (padrão 200).", "N", "200"});
    p.addOption({"seed", "Semente do dia de demonstração (padrão 1).", "S", "1"});
    p.addOption({"date", "Data do abate (padrão: hoje).", "YYYY-MM-DD"});
    p.addOption({"station", "Nome da estação da balança (padrão: o nome desta máquina).", "NOME"});
    p.addOption({"scale-port", "Porta TCP da balança da estação (padrão 4001).", "PORTA", "4001"});
    p.addOption({"printer-port", "Porta TCP da impressora de etiquetas da estação (padrão 9100).", "PORTA",
                 "9100"});
    // parse() only reports a mistake, where process() would end the program itself, so the exit
    // code and the message's prefix stay in this function's hands. It skips the first argument as
    // the program name, which is why main removes only the command word.
    if (!p.parse(argumentos)) {
        err << "pesagem-abate init-db: " << p.errorText() << "\n";
        return 2;
    }
    if (p.isSet("help")) {
        out << p.helpText();
        return 0;
    }
    try {
        db::Configuracao cfg = db::Configuracao::carregar();
        // The option replaces the configured address in this copy of the settings only; nothing is
        // written back.
        if (p.isSet("database")) cfg.urlBanco = p.value("database");
        const db::UrlBanco url = db::UrlBanco::ler(cfg.urlBanco);
        db::OpcoesDemo demo;
        bool ok = true;
        // The demo values are checked even without --demo, so "--animals 0" fails in either case.
        // ok is false for text that is no number and for one too large for the type; the defaults
        // pass the same checks.
        demo.animais = p.value("animals").toInt(&ok);
        if (!ok || demo.animais < 1) throw Erro("--animals precisa de um número inteiro positivo");
        demo.semente = p.value("seed").toUInt(&ok);
        if (!ok) throw Erro("--seed precisa de um número inteiro não negativo");
        demo.portaBalanca = p.value("scale-port").toInt(&ok);
        if (!ok || demo.portaBalanca < 1 || demo.portaBalanca > 65535)
            throw Erro("--scale-port precisa de uma porta entre 1 e 65535");
        const int portaImpressora = p.value("printer-port").toInt(&ok);
        if (!ok || portaImpressora < 1 || portaImpressora > 65535)
            throw Erro("--printer-port precisa de uma porta entre 1 e 65535");
        demo.portaImpressora = "tcp://127.0.0.1:" + QString::number(portaImpressora);
        // Without --date, demo.data keeps the value OpcoesDemo starts with. A date that the
        // calendar lacks, such as 2023-02-30, comes back invalid and is refused.
        if (p.isSet("date")) {
            demo.data = QDate::fromString(p.value("date"), "yyyy-MM-dd");
            if (!demo.data.isValid()) throw Erro("--date precisa de uma data AAAA-MM-DD válida");
        }
        demo.estacao = p.isSet("station") ? maiusculasAscii(p.value("station")) : nomeEstacao();

        // Settings first: nothing is created when one is missing.
        db::backendDe(url).exigirSenhaPapel(cfg.papel, cfg.senhaPapel);
        db::backendDe(url).garantirBanco(url, cfg.senhaBanco);
        db::TDatabase banco("init-db");
        banco.configuracao = cfg;
        banco.Params = {"SERVER NAME=" + url.texto()};
        banco.Open();
        // Read before the update, as it is the only way to tell afterwards what happened: 0 before
        // means created, the same number on both sides means nothing to do, and a change such as 3
        // to 5 means updated.
        const int antes = db::versaoEsquemaBanco(banco);
        db::criarOuAtualizarEsquema(banco, cfg.papel, cfg.senhaPapel);
        const int depois = db::versaoEsquemaBanco(banco);
        out << "Banco " << url.texto() << ": esquema na versão " << depois
            << (antes == depois ? " (já estava)"
                : antes == 0    ? " (criado)"
                                : " (atualizado)")
            << "\n";
        // A day that exists is not generated a second time. Running the command again for the same
        // date can still add a station, for instance with another --station, and garantirEstacao
        // tells whether it did.
        if (p.isSet("demo") && db::existeDiaAbate(banco, demo.data)) {
            out << "O dia de abate de " << demo.data.toString("dd/MM/yyyy") << " já existe";
            if (db::garantirEstacao(banco, demo))
                out << "; estação " << demo.estacao << " acrescentada, balança TCP "
                    << demo.hostBalanca << ":" << demo.portaBalanca << "\n";
            else
                out << ": nada acrescentado\n";
        } else if (p.isSet("demo")) {
            db::criarDemo(banco, demo);
            out << "Dia de abate de demonstração em " << demo.data.toString("dd/MM/yyyy") << ": "
                << demo.animais << " animais, estação " << demo.estacao << ", balança TCP "
                << demo.hostBalanca << ":" << demo.portaBalanca << ", etiquetas em " << demo.portaImpressora
                << "\n";
        }
        return 0;
    } catch (const Erro& e) {
        // Nothing is undone here: when a later step throws, a database already created stays, and
        // the command can be run again on it.
        err << "pesagem-abate init-db: " << e.mensagem() << "\n";
        return 1;
    }
}

}  // namespace pesagem::programa
