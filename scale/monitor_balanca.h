#pragma once
// What the station reads from the bytes a scale sends, frame by frame: the commissioning tools
// cut and read with the station's own parser, configured as the weighing screen configures it.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTime>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "balanca.h"
#include "parametros_periferico.h"

namespace pesagem {

// The parser's properties from the station parameters, as the screen sets them when it shows.
void configurarParser(TBalanca& parser, const TParametrizacaoPeriferico& p);

// A parser of its own fed with received bytes; the frames the station's link would hand on
// (a serial link drops frames of blanks only) and what the parser read from each.
class LeitorQuadros {
public:
    LeitorQuadros(const TParametrizacaoPeriferico& p, bool serial);
    QList<LeituraQuadro> receber(const QByteArray& bytes);

private:
    TBalanca parser_;
    bool serial_;
};

// One thing the live monitor saw, as each of its views shows it.
struct EventoMonitor {
    enum class Tipo { Bytes, Quadro, Ligacao, Silencio };
    Tipo tipo = Tipo::Bytes;
    QTime hora;                     // the wall clock when it came
    qint64 ms = 0;                  // since the monitor began
    QByteArray bytes;               // Bytes: one read, as received
    LeituraQuadro leitura;          // Quadro: as cut and read
    double quadrosPorSegundo = -1;  // Quadro: over the last two seconds; -1 while only one
    // Quadro: since the frame before (-1 for the first); Silencio: since the last frame, or since
    // the start when none came yet.
    qint64 desde = -1;
    QString ligacao;  // Ligacao: the link's state as its indicator says it
};

// The live monitor's one source: the link's reads and the frames the station's parser cut from
// them, timed and counted once, and handed in order to every view (the terminal's lines, the
// window, the capture file), so that no view counts or reads anything of its own.
class MonitorBalanca {
public:
    explicit MonitorBalanca(int limiteQuadros = 0);

    using Vista = std::function<void(const EventoMonitor&)>;
    void adicionarVista(Vista vista) { vistas_.push_back(std::move(vista)); }
    // Milliseconds since the start; a clock of its own unless a replay gives the capture's.
    std::function<qint64()> relogio;

    void bytesRecebidos(const QByteArray& bytes);
    void quadroLido(const LeituraQuadro& leitura);
    void ligacaoMudou(const QString& descricao);
    // A Silencio event for every two seconds without a frame.
    void verificarSilencio();

    bool bastam() const { return limite_ > 0 && quadros_ >= limite_; }  // the frames asked for
    int quadros() const { return quadros_; }
    // The frames refused so far, in all and by reason.
    int recusados() const { return recusados_; }
    const std::map<MotivoRecusa, int>& recusadosPorMotivo() const { return porMotivo_; }
    qint64 agora() const { return relogio(); }
    qint64 desdeUltimo() const;  // since the last frame, or since the start without any
    bool algumQuadro() const { return ultimo_ >= 0; }

private:
    EventoMonitor novo(EventoMonitor::Tipo tipo) const;
    void entregar(const EventoMonitor& e);

    std::vector<Vista> vistas_;
    QElapsedTimer inicio_;
    int limite_ = 0;
    int quadros_ = 0;
    int recusados_ = 0;
    std::map<MotivoRecusa, int> porMotivo_;
    qint64 ultimo_ = -1;           // when the last frame came
    std::deque<qint64> recentes_;  // the frames of the last two seconds
    qint64 avisos_ = 0;            // silences told since the last frame
};

}  // namespace pesagem
