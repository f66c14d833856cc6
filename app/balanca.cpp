/*
 * Runs the balanca command, which either shows live what a scale sends or works out the frame
 * layout from its bytes and, when asked, stores it in the station's parameters. The entry function
 * parses and checks the options, hands over to one of the two operations and turns exceptions into
 * exit statuses. Both share the same pieces: one object holds the database session and the
 * parameters, another the scale link built from them, and a common loop runs until time, a
 * condition or a signal ends it. The station object must be opened before the link is built and
 * must outlive it.
 */
#include "balanca.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <memory>

#include "ajuda.h"
#include "banco_planta.h"
#include "captura_balanca.h"
#include "conexao.h"
#include "conexao_balanca.h"
#include "consulta.h"
#include "deteccao_layout.h"
#include "erros.h"
#include "funcoes.h"
#include "interface_usuario.h"
#include "janela_monitor.h"
#include "linhas_monitor.h"
#include "monitor_balanca.h"
#include "parametros_periferico.h"
#include "textos.h"
#include "transacao.h"
#include "url.h"

namespace pesagem::programa {

namespace {

// Set by the signal handlers and polled by the timer in rodarAte(); monitor() reads it once more
// afterwards to choose its exit status. It is atomic because a handler can run at any point of the
// program.
std::atomic<bool> interrompido{false};

// A mistake in the options, as opposed to a failure while working. balanca() catches it ahead of
// its base class Erro and returns 2 instead of 1; with the two catches swapped it would never be
// told apart.
class ErroOpcao : public Erro {
public:
    using Erro::Erro;
};

// A negative number of decimals is taken as 0. 12.34 with one decimal gives "12.3", with a point
// whatever the language.
QString numero(double v, int decimais) { return QString::number(v, 'f', std::max(0, decimais)); }

// The workstation of the command: its database session, its parameter row and its merged record.
struct Estacao {
    // Declared before linha so that it is destroyed after it: the query works on this database.
    db::TDatabase banco{QStringLiteral("Data_Base")};
    int empresa = 1;
    QString nome;
    TParametrizacaoPeriferico parametros;
    std::unique_ptr<db::TQuery> linha;  // its PARAMETRO_BALANCA row, the serial settings' source

    // To be called once, before anything else of the station is used. It throws ErroOpcao for a
    // bad company number and Erro when the station has no parameters.
    void abrir(const QCommandLineParser& p) {
        const db::Configuracao cfg = db::Configuracao::carregar();
        // An address typed on the command line takes precedence over the configured one.
        const QString url = p.isSet("database") ? p.value("database") : cfg.urlBanco;
        bool ok = false;
        empresa = p.value("company").toInt(&ok);
        // The option has the default 1, so the conversion fails only on something typed; 0 and
        // negative numbers are refused too.
        if (!ok || empresa < 1) throw ErroOpcao(Textos::tr("--company precisa de um número"));
        // A typed name is put in capitals before the lookup; the machine's own name is used just
        // as nomeEstacao() gives it.
        nome = p.isSet("station") ? p.value("station").toUpper() : nomeEstacao();
        banco.configuracao = cfg;
        banco.Params = {"SERVER NAME=" + url, "DEFAULT COMPANY=" + QString::number(empresa)};
        abrirBancoDaPlanta(banco, db::UrlBanco::ler(url));
        // Has to come before carregar(), which asks for the peripheral parameters without naming a
        // database.
        db::Sessao::padrao().registrar(&banco);
        carregar();
    }
    // Also called again by detectar() after writing, to get the stored values back. It replaces
    // linha, so no Escuta may be alive at that moment: the link holds a plain pointer to the old
    // query.
    void carregar() {
        parametros = carregarParametrosPeriferico(empresa, nome, 0);
        if (!parametros.Parametrizado)
            throw Erro(Textos::tr("A estação %1 não tem parâmetros em PARAMETRO_BALANCA para a "
                                  "empresa %2; diga outra com --station NOME.")
                           .arg(nome)
                           .arg(empresa));
        linha = std::make_unique<db::TQuery>(
            banco, "Q_Parametro_Balanca",
            "SELECT * FROM parametro_balanca WHERE estacao = :ESTACAO AND codigo_empresa = "
            ":CODIGO_EMPRESA");
        linha->setParam("ESTACAO", nome);
        linha->setParam("CODIGO_EMPRESA", empresa);
        linha->Open();
    }
    // Runs before the members are destroyed, so the session does not keep a pointer to a database
    // that is gone.
    ~Estacao() { db::Sessao::padrao().remover(&banco); }
    // Only "S" means serial; any other value is treated as TCP.
    bool serial() const { return parametros.balancaComunicacao == QStringLiteral("S"); }
    QString destino() const {
        return serial() ? linha->asString("PORTA")
                        : parametros.balancaIP + ":" + QString::number(parametros.balancaIpPorta);
    }
};

// Copies the station's parameters into the detector's own type, so that monitor describes the
// configured frame in the same words in which detectar describes its candidates. A field added to
// that description has to be copied here too.
QString descreverConfigurado(const TParametrizacaoPeriferico& p) {
    LayoutDetectado l;
    l.inicio = p.CaracterInicio;
    // An end character of 0 or less is passed on as -1, and a missing frame size as 25.
    l.fim = p.CaracterFim > 0 ? p.CaracterFim : -1;
    l.tamanho = p.TamanhoBuffer > 0 ? p.TamanhoBuffer : 25;
    l.protocolo = p.protocoloCapturaPeso;
    l.posicaoPeso = p.PosicoesInicioPeso;
    l.tamanhoPeso = p.TamanhoString;
    l.decimais = p.NumeroDecimais;
    l.estabilizacao = p.UtilizaEstabilizacaoBalanca;
    l.posicaoEstab = p.PosicoesInicioEstab;
    l.caracterEstab = p.CaracterEstab;
    l.posicaoByteEstab = p.PosicaoByteEstab;
    l.mascaraBitEstab = p.MascaraBitEstab;
    l.bitMovimento = p.BitEstabMovimento;
    l.caracterZero = p.CaracterOsc;
    l.verificacoes = p.QuantidadeVerificacaoPeso;
    l.formaEnvio = p.FormaEnvioPeso;
    l.posicaoSequencia = p.PosicaoInicioIndicadorPesagem;
    l.tamanhoSequencia = p.TamanhoIndicadorPesagem;
    return l.descricao();
}

// The scale's link as the weighing screen opens it, its reads handed to quem.
class Escuta : public ReceptorBalanca {
public:
    // The link receives this object as its receiver and keeps using the station's row, so the
    // Estacao and the user interface must both outlive it. The row is handed over before
    // configurarBalanca(), since the serial settings come from it and not from the merged
    // parameters.
    Escuta(Estacao& e, InterfaceUsuario& ui) : conexao(*this, ui) {
        pausa_leitura = false;
        conexao.definirLinhaEstacao(e.linha.get());
        conexao.configurarBalanca(e.parametros);
    }
    ~Escuta() override { conexao.encerrarTruTest(); }
    void receberLeitura(const LeituraQuadro& leitura) override {
        // aoQuadro may be empty: detectar wants the raw bytes only and never sets it. Calling an
        // empty std::function would throw.
        if (aoQuadro) aoQuadro(leitura);
    }
    // The tool has no weighing that starts or ends, so the answer is constant.
    bool pesando() const override { return true; }

    ConexaoBalanca conexao;
    std::function<void(const LeituraQuadro&)> aoQuadro;
};

// A Tru-Test indicator answers only when asked: with --poll the tool asks as the station's poller
// does, on a TCP link too, so that a new indicator can be captured before it is configured.
void perguntarPeso(const QCommandLineParser& p, QTimer& timer, Estacao& e, Escuta& escuta) {
    // Without --poll the timer is never started and nothing is sent. With it, the period follows
    // the station: a TempoEspera of 200 asks every 200 ms, 5000 is cut to 1000, and 0 gives 50.
    if (!p.isSet("poll")) return;
    // The lambda keeps references to the station and the link, so the timer must not outlive them;
    // both callers declare it after the two. It fires only while an event loop runs, that is,
    // inside rodarAte().
    QObject::connect(&timer, &QTimer::timeout, [&e, &escuta] {
        // The link is tested at each tick, so questions are simply skipped while it is down and
        // resume when it is back.
        if (e.serial() && escuta.conexao.portaSerial().aberto())
            escuta.conexao.portaSerial().escrever("{RW}");
        else if (!e.serial() && escuta.conexao.socket().conectado())
            escuta.conexao.socket().escrever("{RW}");
    });
    // The station's own period (SLEEP); none configured, the indicator is asked every 50 ms.
    timer.start(e.parametros.TempoEspera > 0 ? std::min(e.parametros.TempoEspera, 1000) : 50);
}

// Runs the event loop until the time is up, the frames are in, or a signal says stop.
void rodarAte(double segundos, const std::function<bool()>& basta) {
    // Cleared before the handlers are installed, so that a signal arriving from then on is not
    // lost.
    interrompido = false;
    // The handler does nothing but set the flag, because Qt functions must not be called from a
    // signal handler. The timer below sees the flag and quits the loop from ordinary code.
    auto parar = [](int) { interrompido = true; };
    std::signal(SIGINT, parar);
    std::signal(SIGTERM, parar);
    QElapsedTimer relogio;
    relogio.start();
    QTimer verificar;
    // Checks every 50 ms, so the end can come that much late. segundos of 0 means no time limit.
    // basta() runs at each tick that the first two tests do not already decide, which monitor uses
    // to do periodic work in it.
    QObject::connect(&verificar, &QTimer::timeout, [&] {
        if (interrompido || (segundos > 0 && relogio.elapsed() >= segundos * 1000) || basta())
            QCoreApplication::quit();
    });
    verificar.start(50);
    QCoreApplication::exec();
    // With the default handling back, a second Ctrl+C while the command is closing ends the
    // process at once.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// ---- monitor

// The monitor's lines on the terminal, flushed one by one (the output may be read over ssh).
void terminal(MonitorBalanca& fonte, QTextStream& out, int decimais) {
    fonte.adicionarVista([&out, decimais](const EventoMonitor& e) {
        out << linhaMonitor(e, decimais) << "\n";
        out.flush();
    });
}

// The capture file: each read with its milliseconds since the start.
void gravarCaptura(MonitorBalanca& fonte, QFile& arquivo) {
    fonte.adicionarVista([&arquivo](const EventoMonitor& e) {
        // Frames and link changes are left out: they follow from the bytes, and a capture must
        // hold only what the scale sent.
        if (e.tipo != EventoMonitor::Tipo::Bytes) return;
        // One line for a read: milliseconds, a tab, the escaped bytes. It is flushed each time, so
        // a monitor that is killed leaves the reads received so far in the file.
        arquivo.write(QByteArray::number(e.ms) + '\t' + escaparBytes(e.bytes) + '\n');
        arquivo.flush();
    });
}

// A picture of the window as it ended, where PESAGEM_CAPTURA names a file (as for the screen).
void fotografar(JanelaMonitor& janela, QTextStream& out) {
    const QString arquivo = qEnvironmentVariable("PESAGEM_CAPTURA");
    // A window the user has closed is not visible any more, and no picture is taken of it.
    if (arquivo.isEmpty() || !janela.isVisible()) return;
    // Refreshes the contents and lets Qt handle the pending events before the grab, so that the
    // last lines received are in the picture.
    janela.atualizar();
    QCoreApplication::processEvents();
    if (janela.grab().save(arquivo, "PNG"))
        out << Textos::tr("Imagem da janela gravada em %1").arg(arquivo) << "\n";
}

// Checks the numbers first, before a database or the scale is touched. Then it loads the station,
// writes the capture header, attaches the views and only at the end opens the link. Returns 0 when
// time, frames or the window end it and 130 after a signal; failures leave as exceptions.
int monitor(const QCommandLineParser& p, QTextStream& out) {
    double segundos = 0;
    int limiteQuadros = 0;
    bool ok = true;
    if (p.isSet("seconds")) segundos = p.value("seconds").toDouble(&ok);
    // ok starts as true and is changed only by a conversion, so an absent option passes with its
    // 0.
    if (!ok || segundos < 0)
        throw ErroOpcao(Textos::tr("--seconds precisa de um número de segundos"));
    if (p.isSet("frames")) limiteQuadros = p.value("frames").toInt(&ok);
    if (!ok || limiteQuadros < 0) throw ErroOpcao(Textos::tr("--frames precisa de um número"));
    Estacao e;
    e.abrir(p);
    QFile arquivo;
    if (p.isSet("capture")) {
        arquivo.setFileName(p.value("capture"));
        // An existing file of that name is emptied.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Erro(Textos::tr("Não foi possível gravar a captura %1: %2")
                           .arg(arquivo.fileName(), arquivo.errorString()));
        // The header records where the bytes came from; detectar prints it again when it reads the
        // capture.
        CapturaBalanca cabecalho;
        cabecalho.origem = e.destino();
        arquivo.write(cabecalho.texto());
        arquivo.flush();
    }
    const QString problema = problemaLinkBalanca(e.parametros);
    if (!problema.isEmpty()) throw Erro(problema);
    const QString cabecalho =
        Textos::tr("Estação %1, empresa %2: balança em %3 (%4)")
            .arg(e.nome)
            .arg(e.empresa)
            .arg(e.destino(), e.serial() ? Textos::tr("serial") : Textos::tr("TCP")) +
        "\n" + Textos::tr("Quadro configurado: %1").arg(descreverConfigurado(e.parametros));
    out << cabecalho << "\n";
    if (arquivo.isOpen())
        out << Textos::tr("Gravando os bytes recebidos em %1").arg(arquivo.fileName()) << "\n";
    out.flush();

    // Declared before the window and the link, which both refer to it and are therefore destroyed
    // first.
    MonitorBalanca fonte(limiteQuadros);
    const int decimais = e.parametros.NumeroDecimais;
    std::unique_ptr<JanelaMonitor> janela;
    if (p.isSet("window")) {
        janela = std::make_unique<JanelaMonitor>(fonte, cabecalho, decimais);
        janela->show();
    } else {
        terminal(fonte, out, decimais);
    }
    if (arquivo.isOpen()) gravarCaptura(fonte, arquivo);
    InterfaceUsuarioTexto ui;
    Escuta escuta(e, ui);
    escuta.conexao.definirAoReceber([&](const QByteArray& bytes) { fonte.bytesRecebidos(bytes); });
    escuta.aoQuadro = [&](const LeituraQuadro& l) { fonte.quadroLido(l); };
    QObject::connect(&escuta.conexao.estado(), &EstadoLigacao::mudou,
                     [&] { fonte.ligacaoMudou(escuta.conexao.estado().descricao()); });
    // Opened only now that the views and the three hooks for bytes, frames and link state are
    // attached; opened earlier, the first bytes or the first change of state could pass unseen.
    escuta.conexao.abrirConexaoBalanca();
    QTimer pergunta;
    perguntarPeso(p, pergunta, e, escuta);
    // Closing the window ends the monitor as a stop signal would, without the signal's status.
    rodarAte(segundos, [&] {
        // Silence produces no event of its own, so it has to be looked for at each tick of the
        // loop.
        fonte.verificarSilencio();
        return fonte.bastam() || (janela && !janela->isVisible());
    });
    // Detached before the ports are closed, so that the monitor takes in no more bytes while the
    // link is shut down. Both kinds of port are closed without asking which one the station uses.
    escuta.conexao.definirAoReceber(nullptr);
    escuta.conexao.fecharPortaComunicacao(escuta.conexao.socket());
    escuta.conexao.fecharPortaComunicacao(escuta.conexao.portaSerial());
    if (janela) fotografar(*janela, out);
    out << Textos::tr("%1 quadros em %2 s")
               .arg(fonte.quadros())
               .arg(numero(fonte.agora() / 1000.0, 1))
        << "; " << recusados(fonte) << "\n";
    // 130 is the shell's convention for a program stopped by Ctrl+C, 128 plus signal 2. SIGTERM
    // gives the same value, because the flag does not tell which signal came.
    return interrompido ? 130 : 0;
}

// ---- detectar

// Consecutive readings of the same weight and stability, one line each.
void mostrarLeituras(const LayoutDetectado& l, const CapturaBalanca& c, QTextStream& out,
                     int linhas) {
    // Starts from empty parameters marked as configured and lays the candidate over them, so that
    // the reading shown depends on the layout alone and not on the station's present settings.
    TParametrizacaoPeriferico base;
    base.Parametrizado = true;
    LeitorQuadros leitor(l.aplicadoA(base), false);
    struct Trecho {
        qint64 de = 0, ate = 0;
        bool lido = false;
        double peso = 0;
        bool estavel = false;
        int quadros = 0;
        MotivoRecusa recusa = MotivoRecusa::Nenhum;
    };
    QList<Trecho> trechos;
    // One reader takes all the reads in the order of the capture. A frame gets the time of the
    // read that yielded it.
    for (const LeituraCapturada& r : c.leituras)
        for (const LeituraQuadro& q : leitor.receber(r.bytes)) {
            // Frames that were not read have no meaningful weight or stability, so for them the
            // reason for refusal alone decides whether they join the run. Three stable frames of
            // 250.5 in a row become one line with a count of 3; one unstable frame between them
            // makes three lines.
            if (!trechos.isEmpty() && trechos.last().lido == q.processado &&
                trechos.last().recusa == q.recusa &&
                (!q.processado ||
                 (trechos.last().peso == q.peso && trechos.last().estavel == q.estavel))) {
                trechos.last().ate = r.ms;
                ++trechos.last().quadros;
                continue;
            }
            trechos << Trecho{r.ms, r.ms, q.processado, q.peso, q.estavel, 1, q.recusa};
        }
    int mostrados = 0;
    for (const Trecho& t : trechos) {
        // With 20 runs and a limit of 16, sixteen are printed, and the seventeenth pass writes
        // that 4 more follow and stops.
        if (++mostrados > linhas) {
            out << "      " << Textos::tr("… mais %1 trechos").arg(trechos.size() - linhas) << "\n";
            break;
        }
        out << "      " << numero(t.de / 1000.0, 1).rightJustified(6) << " s  "
            << (t.lido ? (numero(t.peso, l.decimais) + " kg  " +
                          (t.estavel ? Textos::tr("estável") : Textos::tr("instável")))
                : t.recusa != MotivoRecusa::Nenhum
                    ? Textos::tr("recusado: %1").arg(textoMotivoRecusa(t.recusa))
                    : Textos::tr("não lido"))
            << "  " << Textos::tr("(%n quadro(s))", nullptr, t.quadros) << "\n";
    }
}

// The row and column each value goes to: the scale item where it holds the column (or where only
// the item has it), the workstation row otherwise.
struct Alteracao {
    QString tabela, coluna;
    QVariant atual, novo;
};

// Numbers are shown bare and other texts in quotes with control characters made visible, so that a
// space or a control character stored as a parameter can be seen in the list of changes.
QString textoValor(const QVariant& v) {
    if (v.isNull()) return Textos::tr("(nulo)");
    const QString s = v.toString();
    bool numero = false;
    s.toDouble(&numero);
    return numero ? s : "'" + bytesVisiveis(s.toLatin1()) + "'";
}

// Null equals only null. When both sides are numbers they are compared by value, so a stored "1.0"
// equals a new 1 and is not reported or written as a change; otherwise the texts must match
// exactly.
bool iguais(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    bool na = false, nb = false;
    const double x = a.toDouble(&na), y = b.toDouble(&nb);
    return na && nb ? x == y : a.toString() == b.toString();
}

// Works out where each column of the layout would be written and what stands there now, without
// writing anything.
QList<Alteracao> planejar(Estacao& e, const LayoutDetectado& l) {
    const double idItem = db::comoNumero(e.parametros.id_parametro_balanca_item);
    db::TQuery item(e.banco, {},
                    "SELECT * FROM parametro_balanca_item WHERE id_parametro_balanca_item = :ID");
    item.setParam("ID", idItem);
    item.Open();
    QList<Alteracao> r;
    for (const auto& [coluna, valor] : l.colunas()) {
        // A column goes to the scale item when it exists only there or when the item already holds
        // a value for it. If the item's column is null, the workstation row is changed instead.
        // IsEmpty() is tested first because a missing item has no column to look at.
        const bool doItem = colunaSoDoItem(coluna) || (!item.IsEmpty() && !item.isNull(coluna));
        // Thrown while planning, before any update, so a station without a scale item is left
        // unchanged.
        if (doItem && item.IsEmpty())
            throw Erro(
                Textos::tr("A estação %1 não tem balança padrão em PARAMETRO_BALANCA_ITEM, "
                           "e %2 só existe lá: cadastre a balança da estação e aplique de novo.")
                    .arg(e.nome, coluna));
        const db::TQuery& q = doItem ? item : *e.linha;
        r << Alteracao{doItem ? "PARAMETRO_BALANCA_ITEM" : "PARAMETRO_BALANCA", coluna,
                       q.isNull(coluna) ? QVariant() : q.valor(coluna), valor};
    }
    return r;
}

// Both tables are updated in one transaction, and commit() comes only after both have succeeded,
// so the station is not left with half of a layout.
void aplicar(Estacao& e, const QList<Alteracao>& alteracoes) {
    db::Transacao t(e.banco);
    for (const QString tabela : {"PARAMETRO_BALANCA", "PARAMETRO_BALANCA_ITEM"}) {
        // Started anew for each table. A placeholder takes the size of valores before its value is
        // added, so :V0 belongs to valores[0] and :V1 to valores[1], and the binding loop below
        // can number them the same way.
        QStringList sets;
        QList<QVariant> valores;
        for (const Alteracao& a : alteracoes)
            if (a.tabela == tabela && !iguais(a.atual, a.novo)) {
                // The column names come from the detector's fixed list; the values are bound.
                sets << a.coluna.toLower() + " = :V" + QString::number(valores.size());
                valores << a.novo;
            }
        // A table without changes is skipped: an UPDATE with nothing after SET is not valid SQL.
        if (sets.isEmpty()) continue;
        const bool item = tabela == QStringLiteral("PARAMETRO_BALANCA_ITEM");
        db::TQuery u(e.banco, {},
                     "UPDATE " + tabela.toLower() + " SET " + sets.join(", ") + " WHERE " +
                         (item ? "id_parametro_balanca_item" : "id_parametro_balanca") + " = :ID");
        for (int i = 0; i < valores.size(); ++i) u.setParam("V" + QString::number(i), valores[i]);
        u.setParam("ID", db::comoNumero(item ? e.parametros.id_parametro_balanca_item
                                             : e.parametros.id_parametro_balanca));
        u.ExecSQL();
    }
    t.commit();
}

// Checks the options, gets the bytes from a file or from the link, lists the candidates and, with
// --apply, stores the chosen one. Returns 0 when the choice is decided and 1 when no layout fits
// or something is still missing from it.
int detectar(const QCommandLineParser& p, QTextStream& out) {
    OpcoesDeteccao o;
    bool ok = true;
    if (p.isSet("known-weight")) {
        o.pesoConhecido = p.value("known-weight").toDouble(&ok);
        if (!ok || *o.pesoConhecido <= 0)
            throw ErroOpcao(Textos::tr("--known-weight precisa do peso em kg, como 250.5"));
    }
    int escolha = 1;
    if (p.isSet("choice")) escolha = p.value("choice").toInt(&ok);
    if (!ok || escolha < 1)
        throw ErroOpcao(Textos::tr("--choice precisa do número de um candidato"));
    // The two sides are equal when both options are given or neither is; both cases are refused.
    if (p.isSet("capture") == p.isSet("listen"))
        throw ErroOpcao(Textos::tr("diga --capture ARQUIVO ou --listen SEGUNDOS (um dos dois)"));
    double escutar = 0;
    if (p.isSet("listen")) escutar = p.value("listen").toDouble(&ok);
    if (!ok || (p.isSet("listen") && escutar <= 0))
        throw ErroOpcao(Textos::tr("--listen precisa de um número de segundos"));

    CapturaBalanca c;
    if (p.isSet("capture")) c = CapturaBalanca::ler(p.value("capture"));
    std::unique_ptr<Estacao> e;
    // Analysing a capture file without writing needs no station, so it works without any database.
    if (p.isSet("listen") || p.isSet("apply")) {
        e = std::make_unique<Estacao>();
        e->abrir(p);
    }
    if (p.isSet("listen")) {
        const QString problema = problemaLinkBalanca(e->parametros);
        if (!problema.isEmpty()) throw Erro(problema);
        out << Textos::tr("Escutando %1 por %2 s…").arg(e->destino(), numero(escutar, 1)) << "\n";
        out.flush();
        InterfaceUsuarioTexto ui;
        // Lives only in this block. It has to be gone before carregar() is called further down,
        // which replaces the row the link points to.
        Escuta escuta(*e, ui);
        QElapsedTimer inicio;
        inicio.start();
        c.origem = e->destino();
        // Only raw reads with their times are kept. What the station would make of them does not
        // matter here, since its configured layout may be the wrong one.
        escuta.conexao.definirAoReceber([&](const QByteArray& b) {
            c.leituras << LeituraCapturada{inicio.elapsed(), b};
        });
        escuta.conexao.abrirConexaoBalanca();
        QTimer pergunta;
        perguntarPeso(p, pergunta, *e, escuta);
        // No condition ends the listening but the time or a signal. After Ctrl+C the bytes
        // received so far are still analysed.
        rodarAte(escutar, [] { return false; });
        escuta.conexao.definirAoReceber(nullptr);
    }
    const QByteArray bytes = c.bytes();
    // Time between the first and the last read, so a single read gives 0.
    const qint64 duracao = c.leituras.isEmpty() ? 0 : c.leituras.last().ms - c.leituras.first().ms;
    out << Textos::tr("Captura de %1: %2 bytes em %3 leituras, %4 s")
               .arg(c.origem.isEmpty() ? Textos::tr("origem desconhecida") : c.origem)
               .arg(bytes.size())
               .arg(c.leituras.size())
               .arg(numero(duracao / 1000.0, 1))
        << "\n";
    const std::vector<LayoutDetectado> candidatos = detectarLayouts(bytes, o);
    if (candidatos.empty()) {
        out << Textos::tr("Nenhum leiaute de quadro explica estes bytes.") << "\n";
        QTextStream(stderr) << "pesagem-abate balanca detectar: "
                            << (bytes.isEmpty()
                                    ? Textos::tr(
                                          "a captura está vazia: confira a ligação com balanca "
                                          "monitor (um indicador Tru-Test só responde quando "
                                          "perguntado: capture com --poll) e capture de novo")
                                    : Textos::tr("nada se repete como quadros de tamanho fixo: "
                                                 "capture por mais tempo, com uma carcaça entrando "
                                                 "e saindo da balança"))
                            << "\n";
        return 1;
    }
    out << Textos::tr("Candidatos, o melhor primeiro:") << "\n";
    // The ones close to the best; a far worse reading of the same bytes only distracts.
    int mostrar = 0;
    // Shows at most five, and only those within 0.6 of the best score: with a best of 3.0,
    // candidates from 2.4 up. This relies on the list being sorted from best to worst.
    while (mostrar < int(candidatos.size()) && mostrar < 5 &&
           candidatos[size_t(mostrar)].pontuacao >= candidatos.front().pontuacao - 0.6)
        ++mostrar;
    // The list is lengthened to reach the chosen candidate, but not beyond the last one. With 3
    // close candidates out of 10 and --choice 7, seven are shown.
    mostrar = std::min<int>(int(candidatos.size()), std::max(mostrar, escolha));
    for (int i = 0; i < mostrar; ++i) {
        const LayoutDetectado& l = candidatos[size_t(i)];
        out << QString("%1. ").arg(i + 1).rightJustified(4) << l.descricao() << "\n"
            << "      "
            << Textos::tr("pontuação %1; a estação lê %2 de %3 quadros")
                   .arg(numero(l.pontuacao, 2))
                   .arg(l.lidos)
                   .arg(l.quadros)
            << "\n";
        for (const QString& f : l.falta) out << "      " << Textos::tr("falta: %1").arg(f) << "\n";
        mostrarLeituras(l, c, out, i == escolha - 1 ? 16 : 4);
    }
    // Checked after the list is printed, so the user sees which numbers can be chosen. It must
    // stay ahead of the indexing below.
    if (escolha > int(candidatos.size()))
        throw ErroOpcao(
            Textos::tr("--choice %1: há só %2 candidatos").arg(escolha).arg(candidatos.size()));
    const LayoutDetectado& escolhido = candidatos[size_t(escolha - 1)];
    if (!p.isSet("apply")) {
        out << Textos::tr(
                   "Para gravar o candidato %1 nos parâmetros da estação: repita com --apply.")
                   .arg(escolha)
            << "\n";
        // The status tells a script whether the choice is complete, even though nothing is
        // written.
        return escolhido.falta.isEmpty() ? 0 : 1;
    }
    // A layout with something still undecided is not stored; the missing points go to the error
    // output.
    if (!escolhido.falta.isEmpty()) {
        QTextStream err(stderr);
        err << "pesagem-abate balanca detectar: "
            << Textos::tr("o candidato %1 não está decidido; nada foi gravado:").arg(escolha)
            << "\n";
        for (const QString& f : escolhido.falta) err << "  " << f << "\n";
        return 1;
    }
    // The plan is complete and printed, old value beside new, before the first write.
    const QList<Alteracao> alteracoes = planejar(*e, escolhido);
    out << Textos::tr("Parâmetros da estação %1, empresa %2:").arg(e->nome).arg(e->empresa) << "\n";
    int mudam = 0;
    for (const Alteracao& a : alteracoes) {
        const bool igual = iguais(a.atual, a.novo);
        if (!igual) ++mudam;
        out << "  " << (a.tabela + "." + a.coluna).leftJustified(51) << textoValor(a.atual)
            << (igual ? Textos::tr("  (igual)") : "  →  " + textoValor(a.novo)) << "\n";
    }
    // No transaction is opened when each column already has the wanted value.
    if (mudam == 0) {
        out << Textos::tr("Nada a mudar: a estação já lê este leiaute.") << "\n";
        return 0;
    }
    aplicar(*e, alteracoes);
    // Reads the parameters back from the database, so the check that follows decodes the same
    // bytes with what is really stored, merged from both tables, and not with the candidate held
    // in memory.
    e->carregar();
    LeitorQuadros leitor(e->parametros, false);
    const QList<LeituraQuadro> lidas = leitor.receber(bytes);
    const auto lidos = std::count_if(lidas.begin(), lidas.end(),
                                     [](const LeituraQuadro& q) { return q.processado; });
    out << Textos::tr(
               "Gravado (%n coluna(s)). Com os parâmetros gravados a estação lê %1 de %2 quadros "
               "da captura.",
               nullptr, mudam)
               .arg(lidos)
               .arg(lidas.size())
        << "\n";
    return 0;
}

}  // namespace

// Returns the exit status: 0 done, 1 failed or undecided, 2 for a wrong command line, and 130 for
// a monitor stopped by a signal. Help is looked for before parsing, so it is given even without an
// operation.
int balanca(const QStringList& argumentos) {
    QTextStream out(stdout), err(stderr);
    if (pedeAjuda(argumentos)) {
        out << ajudaBalanca();
        return 0;
    }
    QCommandLineParser p;
    p.addOptions(opcoesBalanca());
    // This only declares the argument to the parser, which does not enforce it; the number of
    // arguments and the name are checked below.
    p.addPositionalArgument("operacao", {});
    const QStringList aceitas = {"monitor", "detectar"};
    QString motivo;
    // parse() takes the first element as the program name, so argumentos must begin with one.
    if (!p.parse(argumentos))
        motivo = p.errorText();
    else if (p.positionalArguments().size() != 1 || !aceitas.contains(p.positionalArguments()[0]))
        motivo = Textos::tr("diga monitor ou detectar");
    const QString operacao = motivo.isEmpty() ? p.positionalArguments()[0] : QString();
    if (motivo.isEmpty()) {
        const QStringList soMonitor = {"seconds", "frames", "window"},
                          soDetectar = {"listen", "known-weight", "choice", "apply"};
        // A question can be sent only to a live link, so --poll has no use when the bytes come
        // from a file.
        if (operacao == "detectar" && p.isSet("poll") && !p.isSet("listen"))
            motivo = Textos::tr("--poll vale com monitor ou com detectar --listen");
        // Options in neither list, such as capture and station, are valid for both operations.
        // When several do not fit, the last one found is reported.
        for (const QString& n : p.optionNames())
            if ((operacao == "monitor" && soDetectar.contains(n)) ||
                (operacao == "detectar" && soMonitor.contains(n)))
                motivo = Textos::tr("--%1 não vale para %2").arg(n, operacao);
    }
    if (!motivo.isEmpty()) {
        err << "pesagem-abate balanca: " << motivo << "\n" << ajudaBalanca();
        return 2;
    }
    try {
        return operacao == "monitor" ? monitor(p, out) : detectar(p, out);
    } catch (const ErroOpcao& e) {
        // The normal output is buffered separately; flushing it first keeps the error message
        // after the lines that led to it.
        out.flush();
        err << "pesagem-abate balanca " << operacao << ": " << e.mensagem() << "\n";
        return 2;
    } catch (const Erro& e) {
        out.flush();
        err << "pesagem-abate balanca " << operacao << ": " << e.mensagem() << "\n";
        return 1;
    }
}

}  // namespace pesagem::programa
