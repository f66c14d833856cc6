/*
 * Prepares an unattended run on a throwaway plant: a temporary folder holds a SQLite database
 * filled with demo data, while a child process plays the scale over TCP. The child must be up
 * first, because the port it prints is written into the demo data. The request for the picture
 * travels apart from this, in two environment variables.
 */
#include "captura.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "conexao.h"
#include "demo.h"
#include "erros.h"
#include "esquema.h"
#include "funcoes.h"
#include "textos.h"

namespace pesagem::programa {

namespace {
// Carcasses the simulator presents: quick cycles, settled long enough to be read.
const QStringList kSimulador = {"--tcp",
                                "0",
                                "--wait-client",
                                "--weights",
                                "251.5,247.0,262.5,258.0,239.5,244.0,270.5,266.0",
                                "--fps",
                                "20",
                                "--empty",
                                "0.4",
                                "--settle",
                                "0.4",
                                "--hold",
                                "0.6"};

// The port the simulator listens on, from its "tcp N" line; 0 when it does not say.
int portaDoSimulador(QProcess& p) {
    // At most 100 waits of 100 ms, about ten seconds. Buffered lines are read before the state is
    // tested, so a port printed just before the child exits is still found.
    for (int i = 0; i < 100; ++i) {
        while (p.canReadLine()) {
            const QString linha = QString::fromUtf8(p.readLine()).trimmed();
            if (linha.startsWith("tcp ")) return linha.mid(4).toInt();
        }
        if (p.state() == QProcess::NotRunning) return 0;
        p.waitForReadyRead(100);
    }
    return 0;
}
}  // namespace

QSize lerTamanho(const QString& texto) {
    // Five digits at most keep toInt within range. 1280x720 is accepted; 320x200 matches the
    // pattern but is too low and gives the invalid size.
    const auto m = QRegularExpression("^(\\d{3,5})x(\\d{3,5})$").match(texto);
    if (!m.hasMatch()) return {};
    const QSize t(m.captured(1).toInt(), m.captured(2).toInt());
    return t.width() >= 320 && t.height() >= 240 ? t : QSize();
}

// If this throws, the members still clean up: QProcess kills its child, then QTemporaryDir removes
// the folder.
PlantaCaptura::PlantaCaptura() {
    if (!pasta_.isValid())
        throw Erro(Textos::tr("Não foi possível criar a pasta temporária da captura"));
    // Error output stays out of the lines searched for the port.
    simulador_.setProcessChannelMode(QProcess::SeparateChannels);
    simulador_.start(QCoreApplication::applicationDirPath() + "/pesagem-abate-simulador-balanca",
                     kSimulador);
    const int porta = simulador_.waitForStarted(5000) ? portaDoSimulador(simulador_) : 0;
    if (porta <= 0)
        throw Erro(
            Textos::tr("O simulador de balança não iniciou: %1").arg(simulador_.errorString()));

    url_ = "sqlite:" + pasta_.filePath("planta.db");
    db::OpcoesDemo demo;
    demo.estacao = nomeEstacao();
    demo.portaBalanca = porta;
    // The labels of the sides go to a file of the plant's folder: no printer needed.
    demo.portaImpressora = pasta_.filePath("etiquetas.prn");
    const db::Configuracao cfg = db::Configuracao::carregar();
    db::TDatabase banco("captura");
    banco.configuracao = cfg;
    banco.Params = {"SERVER NAME=" + url_};
    banco.Open();
    db::criarOuAtualizarEsquema(banco, cfg.papel, cfg.senhaPapel);
    db::criarDemo(banco, demo);
    banco.Close();
}

PlantaCaptura::~PlantaCaptura() {
    // The wait, three seconds at most, lets the child end before the folder is removed.
    simulador_.kill();
    simulador_.waitForFinished(3000);
}

// The size is written in the form lerTamanho reads, such as 1280x720. Both variables must be set
// before the screen looks for them.
void pedirCaptura(const QString& arquivo, const QSize& tamanho) {
    qputenv("PESAGEM_CAPTURA", arquivo.toLocal8Bit());
    qputenv("PESAGEM_CAPTURA_TAMANHO",
            QString("%1x%2").arg(tamanho.width()).arg(tamanho.height()).toLatin1());
}

}  // namespace pesagem::programa
