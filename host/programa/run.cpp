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
#include "idioma.h"
#include "sem_operador.h"
#include "sinais.h"
#include "transacao.h"
#include "url.h"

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
};

// The parsed options against the settings; throws for a value out of range.
Opcoes lerOpcoes(const QCommandLineParser& p, const db::Configuracao& cfg) {
    Opcoes o;
    o.url = p.isSet("database") ? p.value("database") : cfg.urlBanco;
    bool ok = false;
    o.empresa = p.value("company").toInt(&ok);
    if (!ok || o.empresa < 1) throw Erro("--company precisa de um número inteiro positivo");
    o.idioma = p.value("language").toInt(&ok);
    if (!ok || o.idioma < 1 || o.idioma > 3) throw Erro("--language precisa de 1, 2 ou 3");
    o.modal = !p.isSet("non-modal");
    o.semOperador = p.isSet("unattended");
    o.pararApos = p.value("stop-after").toInt(&ok);
    if (!ok || o.pararApos < 0)
        throw Erro("--stop-after precisa de um número inteiro não negativo");
    o.tempoLimite = p.value("time-limit").toInt(&ok);
    if (!ok || o.tempoLimite < 0)
        throw Erro("--time-limit precisa de um número inteiro não negativo");
    if ((o.pararApos || o.tempoLimite) && !o.semOperador)
        throw Erro("--stop-after e --time-limit valem só com --unattended");
    o.captura = p.value("screenshot");
    o.tamanhoCaptura = lerTamanho(p.value("size"));
    if (!o.tamanhoCaptura.isValid()) throw Erro("--size precisa de LARGURAxALTURA, como 1366x768");
    if (!o.captura.isEmpty()) {
        if (p.isSet("database") || o.semOperador)
            throw Erro("--screenshot usa uma planta de demonstração própria, sem operador");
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

int run(int argc, char** argv) {
    QTextStream err(stderr);
    // The options first: help and mistakes need no display and touch nothing.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    args.removeAt(1);
    if (pedeAjuda(args)) {
        QTextStream(stdout) << ajudaRun();
        return 0;
    }
    QCommandLineParser p;
    p.addOptions(opcoesRun());
    if (!p.parse(args)) {
        err << "pesagem-abate run: " << p.errorText() << "\n" << usoCurto();
        return 2;
    }
    // Settings and the options' values before anything else: a wrong value is a wrong command
    // line (2), whatever the display.
    db::Configuracao cfg;
    Opcoes o;
    try {
        cfg = db::Configuracao::carregar();
    } catch (const Erro& e) {
        err << "pesagem-abate run: " << e.mensagem() << "\n";
        return 1;
    }
    try {
        o = lerOpcoes(p, cfg);
    } catch (const Erro& e) {
        err << "pesagem-abate run: " << e.mensagem() << "\n" << usoCurto();
        return 2;
    }
    // A picture of the screen is taken unattended too.
    if (o.semOperador) prepararSemOperador();
    if (!haTela()) {
        err << "pesagem-abate run: não há tela gráfica (DISPLAY e WAYLAND_DISPLAY vazias); a "
               "estação precisa de uma sessão gráfica para mostrar a tela de pesagem.\n";
        return 3;
    }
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
        db::TDatabase banco("Hospedeiro");
        banco.configuracao = cfg;
        banco.Params = {"SERVER NAME=" + o.url, "DEFAULT COMPANY=" + QString::number(o.empresa)};
        abrirBancoDaPlanta(banco, db::UrlBanco::ler(o.url));

        BibliotecaEstacao estacao(BibliotecaEstacao::arquivoPadrao());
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
