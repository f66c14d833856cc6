#pragma once
// The weighing screen's scale link: opens the serial port or the TCP connection of the
// workstation, cuts what arrives into frames with the parser and hands them to the screen, and
// runs the Tru-Test poller. The screen owns one and gives it the state it shares (ReceptorBalanca)
// and its user interface. On show: Q_Parametro_Balanca and configurarBalanca; on start:
// abrirConexaoBalanca; on stop and close: fecharPortaComunicacao(ComPort) and encerrarTruTest.
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

#include "balanca.h"
#include "estado_ligacao.h"
#include "link_balanca.h"
#include "parametros_periferico.h"
#include "tru_test.h"

namespace pesagem {

class InterfaceUsuario;
namespace db {
class TQuery;
}

// The screen's side of the link.
class ReceptorBalanca {
public:
    virtual ~ReceptorBalanca() = default;
    bool pausa_leitura = true;                // while true no frame is dispatched
    int vIgnorarInteracoesBufferBalanca = 5;  // serial frames are dispatched only above 4
    QStringList stringbalanca, stringbalancaLog;
    virtual void despacharStringBalanca(const QString& frame) = 0;
    // Weighing is running: the link is kept open, and reopened when it drops.
    virtual bool pesando() const = 0;
};

// Every dispatched frame, and the non-empty ones for the scale log; each list keeps only the
// newest frames the scale log can hold.
void registrarStringBalanca(ReceptorBalanca& receptor, const QString& frame);

// Every whole frame the parser can cut from what was received, oldest first.
QStringList cortarQuadros(TBalanca& parser, const QString& recebido);

// The serial settings of the workstation's own PARAMETRO_BALANCA row.
struct ConfiguracaoSerial {
    QVariant PORTA, BITS_SEGUNDOS, BITS_DADOS, BITS_PARADA, PARIDADE, CONTROLE_FLUXO;
    static ConfiguracaoSerial daLinha(const db::TQuery& linhaParametroBalanca);
};

extern const QString kTituloAdvertencia;  // ".:: Advertência ::."

class ConexaoBalanca : public QObject {
    Q_OBJECT
public:
    ConexaoBalanca(ReceptorBalanca& receptor, InterfaceUsuario& ui, QObject* pai = nullptr);
    ~ConexaoBalanca() override;

    LinkSerial ComPort;
    LinkTcp ssClientBalanca;
    TBalanca objBalanca;
    TParametrizacaoPeriferico parametroPeriferico;
    // The screen's open query of its PARAMETRO_BALANCA row: source of the serial settings.
    const db::TQuery* Q_Parametro_Balanca = nullptr;
    std::unique_ptr<TTruTest> oTruTest;
    // Every read as it came from the link, before it is cut into frames (the frame monitor).
    std::function<void(const QByteArray&)> aoReceber;

    // The link's health while weighing runs: connected, no frame for a while, or down since when
    // and why. A link that drops is reopened with a growing delay.
    EstadoLigacao estado{QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "balança")};
    int semDadosMs = 5000;  // no frame for this long while weighing is a link problem
    int atrasoInicialMs = 1000, atrasoMaximoMs = 10000;  // between attempts, doubling

    // The settings last applied to the serial port; nothing reads them.
    qint32 BaudRate = QSerialPort::Baud9600;
    QSerialPort::DataBits DataBits = QSerialPort::Data8;
    QSerialPort::StopBits StopBits = QSerialPort::OneStop;
    QSerialPort::Parity Parity = QSerialPort::NoParity;
    QSerialPort::FlowControl FlowControl = QSerialPort::NoFlowControl;

    // Takes the station parameters into the parser; starts the poller for the Tru-Test protocol.
    void configurarBalanca(const TParametrizacaoPeriferico& parametros);
    void encerrarTruTest();  // terminate, wait, free

    void abrirConexaoBalanca();
    // The station is closing: both links closed, never watched nor reopened again.
    void encerrar();
    void abrirPortaComunicacao(LinkTcp& socket, const TParametrizacaoPeriferico& p);
    void verificarConexaoSocket(LinkTcp& socket);
    static void fecharPortaComunicacao(LinkBalanca& componente);
    static bool portaSerialExiste(const QString& nome);
    void aplicarConfiguracaoSerial(const ConfiguracaoSerial& c);

public slots:
    void ComPortRxChar();
    void ssClientBalancaRead();
    void ssClientBalancaError();

private:
    bool serial() const { return parametroPeriferico.balancaComunicacao == QStringLiteral("S"); }
    bool abrirSerial();
    void receber(LinkBalanca& link, bool serial);
    void entregar(const QString& frame, bool serial);
    void ligou();
    void caiu(const QString& motivo);
    void reconectar();
    void verificar();
    void atualizarEstado();
    QString destinoLigacao() const;

    ReceptorBalanca& receptor_;
    InterfaceUsuario& ui_;
    bool monitorando_ = false;  // weighing asked for the link: it is watched and reopened
    bool encerrada_ = false;
    bool abrindo_ = false;
    bool recebendo_ = false;
    int geracao_ = 0;  // each opening; what an older opening held is not handed on
    int atrasoMs_ = 0;
    QString ultimoErro_;
    QElapsedTimer ultimaAtividade_;  // the last frame, or the opening
    QElapsedTimer conectadoHa_;
    QTimer reconexao_, verificacao_;
};

}  // namespace pesagem
