#pragma once
// The weighing screen's scale link: opens the serial port or the TCP connection of the
// workstation, cuts what arrives into frames with the parser and hands them to the screen, and
// runs the Tru-Test poller. The screen owns one and gives it the state it shares (ReceptorBalanca)
// and its user interface. On show: definirLinhaEstacao (Q_Parametro_Balanca) and
// configurarBalanca; on start: abrirConexaoBalanca; on stop and close: fecharPortaComunicacao and
// encerrarTruTest.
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
    // Each frame the link hands on, already read by its parser.
    virtual void receberLeitura(const LeituraQuadro& leitura) = 0;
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
    LinkSerial portaSerial_;
    LinkTcp socket_;
    TBalanca parser_;
    TParametrizacaoPeriferico parametros_;
    const db::TQuery* linhaEstacao_ = nullptr;
    std::unique_ptr<TTruTest> truTest_;
    std::function<void(const QByteArray&)> aoReceber_;
    EstadoLigacao estado_{QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "balança")};
    int semDadosMs_ = 5000;  // no frame for this long while weighing is a link problem
    int atrasoInicialMs_ = 1000, atrasoMaximoMs_ = 10000;

public:
    ConexaoBalanca(ReceptorBalanca& receptor, InterfaceUsuario& ui, QObject* pai = nullptr);
    ~ConexaoBalanca() override;

    LinkSerial& portaSerial() { return portaSerial_; }
    LinkTcp& socket() { return socket_; }
    const TBalanca& parser() const { return parser_; }
    const TParametrizacaoPeriferico& parametros() const { return parametros_; }
    // Parameters that name no generic scale routine: kept for the labels, no parser configured.
    void definirParametros(const TParametrizacaoPeriferico& p) { parametros_ = p; }
    // The screen's open query of its PARAMETRO_BALANCA row: source of the serial settings.
    void definirLinhaEstacao(const db::TQuery* linha) { linhaEstacao_ = linha; }
    TTruTest* truTest() const { return truTest_.get(); }
    // Every read as it came from the link, before it is cut into frames (the frame monitor).
    void definirAoReceber(std::function<void(const QByteArray&)> f) { aoReceber_ = std::move(f); }

    // The link's health while weighing runs: connected, no frame for a while, or down since when
    // and why. A link that drops is reopened with a growing delay, doubling between attempts.
    EstadoLigacao& estado() { return estado_; }
    void definirSemDadosMs(int ms) { semDadosMs_ = ms; }
    void definirAtrasos(int inicialMs, int maximoMs) {
        atrasoInicialMs_ = inicialMs;
        atrasoMaximoMs_ = maximoMs;
    }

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
    // A whole frame read with the link's parser, stamped with the time it is handed on.
    LeituraQuadro lerQuadro(const QString& frame);

public slots:
    void ComPortRxChar();
    void ssClientBalancaRead();
    void ssClientBalancaError();

private:
    bool serial() const { return parametros_.balancaComunicacao == QStringLiteral("S"); }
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
