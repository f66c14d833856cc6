/*
 * Turns the command line into one checked Opcoes, or into an error text and no options at all.
 * lerOpcoes declares the options, parses them, and then fills the frame layout, the weights and
 * the remaining numbers in that order, stopping at the first bad value. An option that is not
 * given leaves the field's initial value alone, so most defaults live in the structures and not
 * here. The small readers return false for a bad value, and their callers choose the message.
 */
#include "opcoes.h"

#include <QCommandLineParser>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>

namespace simulador {

namespace {

bool lerLista(const QString& texto, QList<double>& pesos) {
    // Runs of commas, semicolons and white space all separate, so one reader serves both the
    // option and the file: "250.5, 248.0" gives two weights. A decimal comma separates too:
    // "250,5" is read as 250 and 5.
    const QStringList partes = texto.split(QRegularExpression("[,;\\s]+"), Qt::SkipEmptyParts);
    for (const QString& p : partes) {
        bool ok = false;
        const double v = p.toDouble(&ok);  // C locale: "." decimals
        // The weights before a bad entry stay in pesos; it does no harm because the callers then
        // give up the whole Opcoes.
        if (!ok || v < 0) return false;
        pesos << v;
    }
    // A text with no weight in it is refused like a bad one.
    return !pesos.isEmpty();
}

// The names given here are the ones the readers below look up, so a renamed option must change in
// both places. The defaults in the help are only text: the parser is given none, and a changed
// default must be changed here by hand.
void declarar(QCommandLineParser& p) {
    p.setApplicationDescription(
        "Plays a weighing indicator for the carcass weighing station on a TCP port and/or a "
        "pseudo-terminal. Prints the device and port it serves, the frame layout, and one line "
        "per carcass it presents.");
    p.addHelpOption();
    p.addVersionOption();
    p.addOptions({
        {"tcp", "Listen on TCP port PORT (0 = any free port; default 4001 without --pty).", "PORT"},
        {"host", "Address to listen on (default 127.0.0.1; 0.0.0.0 for every interface).", "ADDR"},
        {"pty", "Create a pseudo-terminal and print its device path."},
        {"format", "generic | repetition | sequence | trutest (default generic).", "FORMAT"},
        {"weights", "Carcass weights in kg, comma separated.", "LIST"},
        {"weights-file", "File with one carcass weight per line.", "FILE"},
        {"random", "Random weights between MIN and MAX kg (default 180:320).", "MIN:MAX"},
        {"seed", "Seed of the random weights (default 1).", "S"},
        {"fps", "Frames per second (default 10).", "N"},
        {"empty", "Seconds of empty scale before each carcass (default 1).", "SECONDS"},
        {"settle", "Seconds of unsettled readings as a carcass arrives (default 1).", "SECONDS"},
        {"hold", "Seconds the settled weight is held (default 2).", "SECONDS"},
        {"cycles", "Carcasses to present (default: the list once; forever for --random).", "N"},
        {"delay",
         "Seconds to wait before presenting starts, counted from the client's arrival with "
         "--wait-client (default 0).",
         "SECONDS"},
        {"wait-client",
         "Start presenting when the first TCP client connects, or when the --pty device is "
         "first opened."},
        {"replay",
         "Send the lines of FILE as raw frames instead (--cycles times); a capture made by "
         "pesagem-abate balanca monitor --capture is played back read by read, at the times "
         "its bytes arrived.",
         "FILE"},
        {"start", "Start character code (default 2, STX).", "CODE"},
        {"length", "Frame length after the start character (default 12).", "N"},
        {"weight-pos", "1-based position of the weight field (default 2).", "N"},
        {"weight-len", "Digits of the weight field (default 6).", "N"},
        {"decimals", "Implied decimals of the weight field (default 1).", "N"},
        {"stable-char", "Stability character (default E).", "C"},
        {"moving-char", "Character sent while the weight moves (default M).", "C"},
        {"stable-pos", "1-based position of the stability character (default 1).", "N"},
        {"seq-pos", "Sequence mode: position of the weighing number (default 1).", "N"},
        {"seq-len", "Sequence mode: digits of the weighing number (default 5).", "N"},
    });
}

// An absent option counts as success and leaves destino as it was, which lets the callers chain
// these calls with &&. destino is written only after the value passes; an upper limit, where there
// is one, is tested by the caller afterwards.
bool inteiro(const QCommandLineParser& p, const QString& nome, int& destino, int minimo) {
    if (!p.isSet(nome)) return true;
    bool ok = false;
    const int v = p.value(nome).toInt(&ok);
    if (!ok || v < minimo) return false;
    destino = v;
    return true;
}

// The same contract as inteiro, for seconds and rates, with "." as the decimal sign whatever the
// locale.
bool real(const QCommandLineParser& p, const QString& nome, double& destino, double minimo) {
    if (!p.isSet(nome)) return true;
    bool ok = false;
    const double v = p.value(nome).toDouble(&ok);
    if (!ok || v < minimo) return false;
    destino = v;
    return true;
}

// The names are case-sensitive, and f keeps its value when the text is none of them.
bool lerFormato(const QString& texto, Formato& f) {
    if (texto == "generic")
        f = Formato::Generico;
    else if (texto == "repetition")
        f = Formato::Repeticao;
    else if (texto == "sequence")
        f = Formato::Sequencia;
    else if (texto == "trutest")
        f = Formato::TruTest;
    else
        return false;
    return true;
}

// --weights and --weights-file add to the same list: given both, the option's weights come first
// and the file's follow.
bool lerPesos(const QCommandLineParser& p, Opcoes& o, QString& erro) {
    if (p.isSet("weights") && !lerLista(p.value("weights"), o.pesos)) {
        erro = "--weights: a comma separated list of weights, such as 250.5,248.0";
        return false;
    }
    if (p.isSet("weights-file")) {
        QFile f(p.value("weights-file"));
        if (!f.open(QIODevice::ReadOnly) || !lerLista(QString::fromUtf8(f.readAll()), o.pesos)) {
            erro = "--weights-file: cannot read weights from " + p.value("weights-file");
            return false;
        }
    }
    if (p.isSet("random")) {
        const QStringList mm = p.value("random").split(':');
        bool ok1 = false, ok2 = false;
        // With any other number of parts neither conversion runs, both flags stay false, and the
        // check below refuses the text. Equal limits pass: 250:250 is a range of one weight.
        if (mm.size() == 2) {
            o.minimo = mm[0].toDouble(&ok1);
            o.maximo = mm[1].toDouble(&ok2);
        }
        if (!ok1 || !ok2 || o.minimo < 0 || o.maximo < o.minimo) {
            erro = "--random: MIN:MAX, such as 200:300";
            return false;
        }
    }
    if (p.isSet("seed")) {
        bool ok = false;
        o.semente = p.value("seed").toUInt(&ok);
        if (!ok) {
            erro = "--seed: a whole number";
            return false;
        }
    }
    return true;
}

bool lerLayout(const QCommandLineParser& p, Layout& l) {
    if (p.isSet("format") && !lerFormato(p.value("format"), l.formato)) return false;
    // Both characters are checked to be exactly one Latin-1 byte before either is read with [0],
    // which needs a text that is not empty.
    for (const char* c : {"stable-char", "moving-char"})
        if (p.isSet(c) && p.value(c).toLatin1().size() != 1) return false;
    if (p.isSet("stable-char")) l.caracterEstavel = p.value("stable-char").toLatin1()[0];
    if (p.isSet("moving-char")) l.caracterMovimento = p.value("moving-char").toLatin1()[0];
    // The order matters: inteiro must store the start code before it is compared with 256, the
    // limit because the frame sends it as a single byte. Positions are 1-based, hence their
    // minimum of 1; decimals may be 0.
    return inteiro(p, "start", l.caracterInicio, 0) && l.caracterInicio < 256 &&
           inteiro(p, "length", l.tamanho, 1) && inteiro(p, "weight-pos", l.posicaoPeso, 1) &&
           inteiro(p, "weight-len", l.tamanhoPeso, 1) && inteiro(p, "decimals", l.decimais, 0) &&
           inteiro(p, "stable-pos", l.posicaoEstab, 1) &&
           inteiro(p, "seq-pos", l.posicaoSequencia, 1) &&
           inteiro(p, "seq-len", l.tamanhoSequencia, 1);
}

}  // namespace

std::optional<Opcoes> lerOpcoes(const QStringList& argumentos, QString& erro) {
    QCommandLineParser p;
    declarar(p);
    // parse, unlike process, returns on an error, so the message reaches the caller through erro.
    if (!p.parse(argumentos)) {
        erro = p.errorText();
        return std::nullopt;
    }
    // showHelp and showVersion end the process. They come before the checks, so --help works even
    // beside an invalid value.
    if (p.isSet("help")) p.showHelp(0);
    if (p.isSet("version")) p.showVersion();
    Opcoes o;
    if (!lerLayout(p, o.layout)) {
        erro = "invalid frame layout option (see --help)";
        return std::nullopt;
    }
    if (!lerPesos(p, o, erro)) return std::nullopt;
    o.pty = p.isSet("pty");
    // The default goes in before --tcp is read: no output option gives 4001, --pty alone gives -1
    // and no TCP, and --pty with --tcp 5000 serves both.
    o.portaTcp = o.pty ? -1 : 4001;
    // The minimum of 0 keeps -1 out of reach of the user: for the port and the cycles it is what
    // an option left out means. The least frame rate, 0.01, refuses zero.
    if (!inteiro(p, "tcp", o.portaTcp, 0) || o.portaTcp > 65535 ||
        !inteiro(p, "cycles", o.ciclos, 0) || !real(p, "fps", o.fps, 0.01) ||
        !real(p, "empty", o.vazio, 0) || !real(p, "settle", o.acomodacao, 0) ||
        !real(p, "hold", o.manter, 0) || !real(p, "delay", o.atraso, 0)) {
        erro = "invalid number in the options (see --help)";
        return std::nullopt;
    }
    o.host = p.isSet("host") ? p.value("host") : QStringLiteral("127.0.0.1");
    // QHostAddress parses addresses and looks up no names, so "localhost" is refused here.
    if (QHostAddress(o.host).isNull()) {
        erro = "--host needs an IP address such as 127.0.0.1 or 0.0.0.0";
        return std::nullopt;
    }
    // Empty when the option is not given, which main takes as no replay.
    o.replay = p.value("replay");
    o.esperarCliente = p.isSet("wait-client") && (o.portaTcp >= 0 || o.pty);
    return o;
}

}  // namespace simulador
