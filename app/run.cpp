// The host's part of running the station: its own session on the plant database, the handshake
// rows, and the library's three entry points in their order.
#include "run.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>
#include <optional>

#include "ajuda.h"
#include "banco_planta.h"
#include "biblioteca_estacao.h"
#include "captura.h"
#include "conexao.h"
#include "consulta.h"
#include "data_module.h"
#include "erros.h"
#include "esquema.h"
#include "execucao_sem_operador.h"
#include "idioma.h"
#include "metrics/endereco_metricas.h"
#include "sinais.h"
#include "textos.h"
#include "transacao.h"
#include "url.h"
#include "versao.h"

namespace pesagem::programa {

namespace {
struct Opcoes {
    QString url;
    int empresa = 1;
    int idioma = 1;
    bool modal = true;
    bool semOperador = false;
    int pararApos = 0;    // unattended: sides to record before closing, 0 for no limit
    int tempoLimite = 0;  // unattended: seconds before giving up, 0 for no limit
    QString captura;      // picture of the screen to write, on a demo plant of its own
    QSize tamanhoCaptura;
    QString metricas;  // --metrics: over the setting metrics/listen
};

// The parsed options against the settings; throws for a value out of range.
Opcoes lerOpcoes(const QCommandLineParser& p, const db::Configuracao& cfg) {
    Opcoes o;
    o.url = p.isSet("database") ? p.value("database") : cfg.urlBanco;
    bool ok = false;
    o.empresa = p.value("company").toInt(&ok);
    if (!ok || o.empresa < 1)
        throw Erro(Textos::tr("--company precisa de um número inteiro positivo"));
    o.idioma = idiomaDoAmbiente();
    if (p.isSet("language")) o.idioma = p.value("language").toInt(&ok);
    if (!ok || o.idioma < 1 || o.idioma > 3)
        throw Erro(Textos::tr("--language precisa de 1, 2 ou 3"));
    o.modal = !p.isSet("non-modal");
    o.semOperador = p.isSet("unattended");
    o.pararApos = p.value("stop-after").toInt(&ok);
    if (!ok || o.pararApos < 0)
        throw Erro(Textos::tr("--stop-after precisa de um número inteiro não negativo"));
    o.tempoLimite = p.value("time-limit").toInt(&ok);
    if (!ok || o.tempoLimite < 0)
        throw Erro(Textos::tr("--time-limit precisa de um número inteiro não negativo"));
    if ((o.pararApos || o.tempoLimite) && !o.semOperador)
        throw Erro(Textos::tr("--stop-after e --time-limit valem só com --unattended"));
    o.captura = p.value("screenshot");
    if (p.isSet("size") && o.captura.isEmpty())
        throw Erro(Textos::tr("--size vale só com --screenshot"));
    if (p.isSet("metrics")) {
        QString erro;
        if (!metricas::EnderecoMetricas::ler(p.value("metrics"), &erro))
            throw Erro(erro.isEmpty() ? Textos::tr("--metrics precisa de PORTA ou ENDEREÇO:PORTA")
                                      : erro);
        o.metricas = p.value("metrics");
    }
    o.tamanhoCaptura = lerTamanho(p.value("size"));
    if (!o.tamanhoCaptura.isValid())
        throw Erro(Textos::tr("--size precisa de LARGURAxALTURA, como 1366x768"));
    if (!o.captura.isEmpty()) {
        if (p.isSet("database") || o.semOperador)
            throw Erro(
                Textos::tr("--screenshot usa uma planta de demonstração própria, sem operador"));
        o.semOperador = true;
        o.pararApos = kLadosCaptura;
        o.tempoLimite = kTempoCaptura;
    }
    return o;
}

// The connection parameters the station reads. The password never goes into the table: the
// library finds it in the installation settings.
void escreverParametros(db::TDatabase& banco, const Opcoes& o) {
    const QList<QPair<QString, QString>> linhas = {{"SERVER NAME", o.url},
                                                   {"DEFAULT COMPANY", QString::number(o.empresa)},
                                                   {"LANGUAGE", QString::number(o.idioma)}};
    db::TQuery q(banco, {},
                 "INSERT INTO telum_session (name, c_value, n_value) VALUES (:name, :valor, :n)");
    int n = 0;
    for (const auto& [nome, valor] : linhas) {
        q.setParam("name", "*BDE*" + nome);
        q.setParam("valor", valor);
        q.setParam("n", ++n);
        q.ExecSQL();
    }
}

bool haJanelaAberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}
}  // namespace

bool haTela() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

namespace {
// The language of the program's own lines: --language when it is a valid number, else the
// environment's; read before the options are, so that their errors are in it too.
int idiomaPedido(const QStringList& args) {
    for (int i = 1; i < args.size(); ++i) {
        QString valor;
        if (args[i] == QLatin1String("--language") && i + 1 < args.size()) valor = args[i + 1];
        if (args[i].startsWith(QLatin1String("--language="))) valor = args[i].mid(11);
        const int n = valor.toInt();
        if (n >= 1 && n <= 3) return n;
    }
    return idiomaDoAmbiente();
}

struct Preparacao {
    db::Configuracao cfg;
    Opcoes o;
    int saida = -1;  // the exit code when the run ends here
};

// The options, the settings and the display, under an application object of their own that is
// gone before the station's: help and mistakes need no display and touch nothing.
Preparacao preparar(int& argc, char** argv) {
    const QCoreApplication nucleo(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeAt(1);
    const TraducaoInstalada traducao(idiomaPedido(args));
    QTextStream err(stderr);
    Preparacao r;
    if (pedeAjuda(args)) {
        QTextStream(stdout) << ajudaRun();
        r.saida = 0;
        return r;
    }
    QCommandLineParser p;
    p.addOptions(opcoesRun());
    if (!p.parse(args)) {
        err << "pesagem-abate run: " << p.errorText() << "\n" << usoCurto();
        r.saida = 2;
        return r;
    }
    // Settings and the options' values before anything else: a wrong value is a wrong command
    // line (2), whatever the display.
    try {
        r.cfg = db::Configuracao::carregar();
    } catch (const Erro& e) {
        err << "pesagem-abate run: " << e.mensagem() << "\n";
        r.saida = 1;
        return r;
    }
    // A misspelt key is a setting that silently keeps its default.
    for (const QString& linha : r.cfg.desconhecidas)
        err << "pesagem-abate run: " << Textos::tr("aviso: %1").arg(linha) << "\n";
    try {
        r.o = lerOpcoes(p, r.cfg);
    } catch (const Erro& e) {
        err << "pesagem-abate run: " << e.mensagem() << "\n" << usoCurto();
        r.saida = 2;
        return r;
    }
    // A picture of the screen is taken unattended too.
    if (r.o.semOperador) prepararSemOperador();
    if (!haTela()) {
        err << "pesagem-abate run: "
            << Textos::tr(
                   "não há tela gráfica (DISPLAY e WAYLAND_DISPLAY vazias); a estação "
                   "precisa de uma sessão gráfica para mostrar a tela de pesagem, ou de "
                   "--unattended para pesar sem operador.")
            << "\n";
        r.saida = 3;
    }
    return r;
}
}  // namespace

int run(int argc, char** argv) {
    const Preparacao preparacao = preparar(argc, argv);
    if (preparacao.saida >= 0) return preparacao.saida;
    const db::Configuracao& cfg = preparacao.cfg;
    Opcoes o = preparacao.o;
    QTextStream err(stderr);
    QApplication app(argc, argv);
    // From here on, whatever happens, the time limit holds, and a signal stops the station.
    TempoLimite limite(o.tempoLimite);
    ParadaPorSinal parada;
    try {
        const TraducaoInstalada traducao(o.idioma);  // the host's own lines
        std::optional<PlantaCaptura> planta;
        if (!o.captura.isEmpty()) {
            planta.emplace();
            o.url = planta->url();
            pedirCaptura(o.captura, o.tamanhoCaptura);
        }
        // The library reads the endpoint's address from the settings, the environment over them.
        if (!o.metricas.isEmpty()) qputenv("PESAGEM_METRICS", o.metricas.toUtf8());
        db::TDatabase banco("Hospedeiro");
        banco.configuracao = cfg;
        banco.Params = {"SERVER NAME=" + o.url, "DEFAULT COMPANY=" + QString::number(o.empresa)};
        abrirBancoDaPlanta(banco, db::UrlBanco::ler(o.url));

        BibliotecaEstacao estacao(BibliotecaEstacao::arquivoPadrao());
        // What runs, for the journal: a station left on an old program after an upgrade shows.
        QTextStream(stdout) << "pesagem-abate " PESAGEM_VERSAO ", "
                            << Textos::tr("biblioteca %1 (%2), banco %3")
                                   .arg(app.property("pesagem.versaoBiblioteca").toString(),
                                        estacao.arquivo(), db::UrlBanco::ler(o.url).texto())
                            << Qt::endl;
        db::criarTabelaSessao(banco);
        {
            // The rows live only in this session's own table and transaction, which is then
            // rolled back: other stations never see them, and none is ever left behind, even
            // when the library could not read them.
            db::Transacao handshake(banco);
            escreverParametros(banco, o);
            estacao.DBSync(0, &banco.conexao(), 0);
        }
        Vigia vigia(o.pararApos);
        estacao.Ex_F_PesagemAbateNovo(0, o.modal ? 1 : 0);
        int codigo = 0;
        // Until the screen is closed (the last window closing ends the loop); a screen that did
        // not open leaves nothing to wait for.
        if (!o.modal && haJanelaAberta()) codigo = app.exec();
        estacao.LibExit();
        const int resultado = o.semOperador ? vigia.resultado(limite.esgotado()) : codigo;
        if (parada.sinal()) return parada.codigoSaida();
        // Without the picture the screen said why; the run did not do what was asked.
        if (!o.captura.isEmpty() && !QFileInfo(o.captura).isFile()) return 1;
        return resultado;
    } catch (const Erro& e) {
        err << "pesagem-abate run: " << e.mensagem() << "\n";
        if (parada.sinal()) return parada.codigoSaida();
        return limite.esgotado() ? 4 : 1;
    }
}

}  // namespace pesagem::programa
